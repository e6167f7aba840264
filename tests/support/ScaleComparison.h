#pragma once

#include "model/StudyRecords.h"

#include <gtest/gtest.h>

namespace lomira::test {

// The members of an axis scale that every store keeps. Whether the label
// decimals are automatic is left out: the database does not keep it but
// derives it from the decimals, so only the exchange formats compare it.
inline void expectSameScale(const TSkalaOsi& a, const TSkalaOsi& b) {
    EXPECT_EQ(a.Start, b.Start);
    EXPECT_EQ(a.Stop, b.Stop);
    EXPECT_EQ(a.Increment, b.Increment);
    EXPECT_EQ(a.koma, b.koma);
    EXPECT_EQ(a.czest, b.czest);
    EXPECT_EQ(a.AutMin, b.AutMin);
    EXPECT_EQ(a.AutMax, b.AutMax);
    EXPECT_EQ(a.AutIncr, b.AutIncr);
    EXPECT_EQ(a.MinorCount, b.MinorCount);
}

} // namespace lomira::test
