/*
 * Checks the tabulated control chart factors by subgroup size, against selected table values,
 * against the formulas that tie them together and at the ends of the table.
 */
#include "cards/ChartFactors.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace lomira;

TEST(ChartFactors, C4AgreesWithItsGammaFunctionDefinition) {
    for (int n = 2; n <= 25; ++n) {
        // The logarithms of the gamma function are subtracted before exp. For n = 2 this gives
        // 0.79788, tabulated as 0.7979, so the tolerance is half a unit of the fourth decimal.
        const double exact =
            std::sqrt(2.0 / (n - 1)) * std::exp(std::lgamma(n / 2.0) - std::lgamma((n - 1) / 2.0));
        EXPECT_NEAR(c4(n), exact, 0.5e-4 + 1e-12) << n;
    }
}

TEST(ChartFactors, RangeFactorsAreThePublishedOnes) {
    struct Case {
        int n;
        double d1, d2, d3, d4;
    };
    // The sizes cover both ends and the step between 6 and 7, where D1 and D3 stop being 0.
    const Case cases[] = {{2, 0, 3.686, 0, 3.267},          {5, 0, 4.918, 0, 2.114},
                          {6, 0, 5.078, 0, 2.004},          {7, 0.204, 5.204, 0.076, 1.924},
                          {10, 0.687, 5.469, 0.223, 1.777}, {25, 1.806, 6.056, 0.459, 1.541}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(D1(c.n), c.d1) << c.n;
        EXPECT_DOUBLE_EQ(D2(c.n), c.d2) << c.n;
        EXPECT_DOUBLE_EQ(D3(c.n), c.d3) << c.n;
        EXPECT_DOUBLE_EQ(D4(c.n), c.d4) << c.n;
    }
    // D3 and D4 lie symmetrically around 1, and D1 + D2 = 2 d2, the mean range of a sigma.
    const double d2[] = {2.704, 2.847, 2.970, 3.078, 3.173, 3.258, 3.336, 3.407, 3.472, 3.532,
                         3.588, 3.640, 3.689, 3.735, 3.778, 3.819, 3.858, 3.895, 3.931};
    // Below 7 the lower factors are held at 0 and the symmetry fails: D3(2) + D4(2) is 3.267. The
    // d2 list starts at n = 7, hence the index n - 7.
    for (int n = 7; n <= 25; ++n) {
        EXPECT_NEAR(D3(n) + D4(n), 2, 0.0011) << n;
        EXPECT_NEAR(D1(n) + D2(n), 2 * d2[n - 7], 0.0011) << n;
    }
}

TEST(ChartFactors, SubgroupSizesOutsideTheTableTakeItsEnds) {
    EXPECT_DOUBLE_EQ(D4(1), D4(2));
    EXPECT_DOUBLE_EQ(c4(0), c4(2));
    EXPECT_DOUBLE_EQ(D2(40), D2(25));
    EXPECT_DOUBLE_EQ(c4(26), 0.9896);
}

TEST(ChartFactors, TheRCardWarningFactorIsNotTheD3OfDuplicates) {
    EXPECT_NEAR(MnoznikOstrzegawczyKartyR(), 2.5074, 1e-4);
    // Using D3 in place of the warning factor would put the line at 0 for duplicates.
    EXPECT_DOUBLE_EQ(D3(2), 0);
}
