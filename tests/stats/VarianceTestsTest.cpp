/*
 * Checks the variance ratio and the two-mean t statistic against values worked out by hand. Both
 * functions return a Result and also write through reference arguments: the degrees of freedom for
 * one, the common mean for the other.
 */
#include "stats/VarianceTests.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

TEST(FRatio, LargerVarianceOnTopKeepsTheDegreesOfFreedom) {
    int nu1 = 4, nu2 = 9;
    const Result<double> F = FRatio(nu1, nu2, 4.0, 1.0);
    ASSERT_TRUE(F.ok());
    EXPECT_DOUBLE_EQ(*F, 4.0);
    EXPECT_EQ(nu1, 4);
    EXPECT_EQ(nu2, 9);
}

// The larger variance goes on top, 2.0 / 0.5 = 4, and the degrees of freedom must move with their
// variances.
TEST(FRatio, SmallerFirstVarianceSwapsTheDegreesOfFreedom) {
    int nu1 = 4, nu2 = 9;
    const Result<double> F = FRatio(nu1, nu2, 0.5, 2.0);
    ASSERT_TRUE(F.ok());
    EXPECT_DOUBLE_EQ(*F, 4.0);
    EXPECT_EQ(nu1, 9);
    EXPECT_EQ(nu2, 4);
}

TEST(FRatio, ZeroVarianceIsADivisionByZero) {
    // Zero fails in either position, and so does a negative variance. The pair {0, 3} would call
    // for a swap, yet the degrees of freedom must stay untouched on failure.
    const std::pair<double, double> cases[] = {{3.0, 0.0}, {0.0, 3.0}, {0.0, 0.0}, {2.0, -1.0}};
    for (const auto& [v1, v2] : cases) {
        int nu1 = 4, nu2 = 9;
        const Result<double> F = FRatio(nu1, nu2, v1, v2);
        EXPECT_FALSE(F.ok());
        EXPECT_EQ(F.error(), QStringLiteral("dzielenie przez zero"));
        EXPECT_EQ(nu1, 4);
        EXPECT_EQ(nu2, 9);
    }
}

TEST(TDwochSrednich, PooledVarianceStatisticAndCommonMean) {
    double mean = 0;
    // The pooled variance is (4*1 + 4*1) / 8 = 1, so t = 2 / sqrt(1/5 + 1/5) = sqrt(10), positive
    // although the first mean is smaller.
    const Result<double> t = TDwochSrednich(5, 5, mean, 10, 12, 1, 1);
    ASSERT_TRUE(t.ok());
    EXPECT_NEAR(t.value(), std::sqrt(10.0), 1e-12);
    EXPECT_DOUBLE_EQ(mean, 11);

    const Result<double> unequal = TDwochSrednich(4, 6, mean, 2.0, 1.0, 0.5, 0.25);
    ASSERT_TRUE(unequal.ok());
    // sqrt(4*6*8/10) * 1 / sqrt(3*0.5 + 5*0.25)
    EXPECT_NEAR(unequal.value(), std::sqrt(19.2) / std::sqrt(2.75), 1e-12);
    // The mean is weighted by the sample sizes: (4*2 + 6*1) / 10 = 1.4.
    EXPECT_DOUBLE_EQ(mean, 1.4);
}

TEST(TDwochSrednich, NoSpreadOrTooFewValuesFail) {
    double mean = 0;
    EXPECT_EQ(TDwochSrednich(1, 1, mean, 1, 2, 0, 0).error(),
              QStringLiteral("dzielenie przez zero"));
    EXPECT_FALSE(TDwochSrednich(5, 5, mean, 1, 2, 0, 0).ok());
}

} // namespace
