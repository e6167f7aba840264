#pragma once

#include "model/TLomiraV.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace lomira::test {

// Five levels X = 1..5 of three readings on a straight line with some scatter.
inline const std::vector<std::vector<double>> kPiecPoziomowPoTrzy = {{0.101, 0.105, 0.098},
                                                                     {0.198, 0.203, 0.207},
                                                                     {0.305, 0.299, 0.310},
                                                                     {0.402, 0.396, 0.405},
                                                                     {0.497, 0.510, 0.503}};

// The levels X = 1, 2, ... of a curve with the readings given (the same number for every
// level), the Y of each the mean of its readings, as the data entry keeps it.
inline void FillCurveReadings(TLomiraV& s, const std::vector<std::vector<double>>& odczyty) {
    s.Setile_powt(odczyty.empty() ? 1 : static_cast<int>(odczyty.front().size()));
    s.Setile(static_cast<int>(odczyty.size()));
    for (int i = 1; i <= s.ile(); ++i) {
        const std::vector<double>& level = odczyty.at(static_cast<std::size_t>(i - 1));
        s.Punkt(i).wart_x = i;
        std::copy(level.begin(), level.end(), s.Punkt(i).odczyty.begin() + 1);
        s.Punkt(i).wart_y = s.SredniY(i);
    }
}

} // namespace lomira::test
