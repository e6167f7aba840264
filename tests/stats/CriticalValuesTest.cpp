/*
 * Compares the lookups of critical values for the Student, Fisher, Dixon and Grubbs tests with
 * reference numbers held in the file. Besides single values, the tests walk along the tables to
 * check that neighbours are in order, and they pin what each lookup gives outside its table, which
 * differs: normal values for Student, -1 for Fisher, 0 for Grubbs and for Dixon below three
 * values. Tolerances follow the precision each table is stored with, so a change of rounding shows
 * up here.
 */
#include "stats/DixonTable.h"
#include "stats/FisherF.h"
#include "stats/GrubbsTable.h"
#include "stats/StudentT.h"

#include <gtest/gtest.h>

using namespace lomira;

namespace {

// Reference quantiles computed independently (incomplete beta function with
// 30-digit arithmetic), not with the library that builds the tables.
struct TRow {
    int nu;
    double t95;
    double t99;
};

constexpr TRow kStudent[] = {
    {1, 12.70620474, 63.65674116},  {2, 4.30265273, 9.924843201},    {3, 3.182446305, 5.84090931},
    {4, 2.776445105, 4.604094871},  {5, 2.570581836, 4.032142984},   {6, 2.446911851, 3.707428021},
    {7, 2.364624252, 3.499483297},  {8, 2.306004135, 3.355387331},   {9, 2.262157163, 3.249835542},
    {10, 2.228138852, 3.169272673}, {15, 2.131449546, 2.946712883},  {20, 2.085963447, 2.84533971},
    {25, 2.059538553, 2.787435814}, {30, 2.042272456, 2.749995654},  {40, 2.02107539, 2.704459267},
    {60, 2.000297822, 2.660283029}, {120, 1.979930405, 2.617421145}, {255, 1.96931057, 2.595246485},
};

TEST(StudentT, EqualsTheQuantileToFourDecimals) {
    for (const TRow& row : kStudent) {
        // Half a unit of the fourth decimal is the most that rounding can move a value:
        // 12.70620474 is stored as 12.7062. The added 1e-12 absorbs floating-point error in the
        // subtraction.
        EXPECT_NEAR(TKryt95(row.nu), row.t95, 0.5e-4 + 1e-12) << row.nu;
        EXPECT_NEAR(TKryt99(row.nu), row.t99, 0.5e-4 + 1e-12) << row.nu;
        EXPECT_DOUBLE_EQ(TKrytT(Tprawd_testu::p95, row.nu), TKryt95(row.nu));
        EXPECT_DOUBLE_EQ(TKrytT(Tprawd_testu::p99, row.nu), TKryt99(row.nu));
    }
}

TEST(StudentT, NeverGrowsWithTheDegreesOfFreedom) {
    for (int nu = 2; nu <= 255; ++nu) {
        // Equality is allowed because of the rounding: near 255 neighbouring 95% quantiles differ
        // by only about 0.00004, less than one unit of the fourth decimal.
        EXPECT_LE(TKryt95(nu), TKryt95(nu - 1)) << nu;
        EXPECT_LE(TKryt99(nu), TKryt99(nu - 1)) << nu;
        EXPECT_GT(TKryt99(nu), TKryt95(nu)) << nu;
    }
}

TEST(StudentT, OutsideTheTableGivesTheNormalValues) {
    // Zero and negative degrees are treated like those above 255 and give no error, so a caller
    // cannot tell them apart by the result.
    for (int nu : {0, -1, 256, 1000}) {
        EXPECT_DOUBLE_EQ(TKryt95(nu), 1.96) << nu;
        EXPECT_DOUBLE_EQ(TKryt99(nu), 2.58) << nu;
    }
}

struct FRow {
    // Degrees of freedom of the numerator; nu2 are those of the denominator. The order matters:
    // (5, 10) gives 3.33 and (10, 5) gives 4.74.
    int nu1;
    int nu2;
    double f95;
    double f99;
};

constexpr FRow kFisher[] = {
    {1, 1, 161.4476388, 4052.180695},     {2, 1, 199.5, 4999.5},
    {1, 2, 18.51282051, 98.50251256},     {10, 10, 2.978237016, 4.849146802},
    {255, 255, 1.229237525, 1.339324635}, {5, 10, 3.32583453, 5.636326188},
    {10, 5, 4.73506307, 10.05101722},     {3, 20, 3.098391212, 4.938193382},
    {20, 20, 2.124155213, 2.937735277},   {1, 120, 3.920124409, 6.850893451},
    {4, 30, 2.689627574, 4.017876837},    {2, 20, 3.492828477, 5.848931925},
    {1, 30, 4.170876786, 7.562476095},    {255, 1, 253.8143185, 6353.392599},
    {1, 255, 3.878184121, 6.735304317},   {100, 7, 3.274884663, 5.7546573},
};

TEST(FisherF, EqualsTheQuantileToTheStoredPrecision) {
    for (const FRow& row : kFisher) {
        // The 95% values are kept in hundredths, so 2.978237 becomes 2.98 and may be off by half a
        // hundredth. The 99% values keep about seven digits, hence a relative tolerance: some
        // 0.0004 for 4052.18.
        EXPECT_NEAR(FKryt95(row.nu1, row.nu2).value(), row.f95, 0.005 + 1e-9)
            << row.nu1 << "," << row.nu2;
        EXPECT_NEAR(FKryt99(row.nu1, row.nu2).value(), row.f99, row.f99 * 1e-7)
            << row.nu1 << "," << row.nu2;
    }
    EXPECT_DOUBLE_EQ(FKryt(Tprawd_testu::p95, 10, 10).value(), 2.98);
    EXPECT_DOUBLE_EQ(FKryt(Tprawd_testu::p95, 255, 255).value(), 1.23);
    EXPECT_NEAR(FKryt(Tprawd_testu::p99, 10, 10).value(), 4.85, 0.005);
}

TEST(FisherF, DecreasesWithTheDenominatorDegreesOfFreedom) {
    for (int nu1 : {1, 2, 7, 60, 255}) {
        for (int nu2 = 2; nu2 <= 255; ++nu2) {
            // Hundredths repeat along a row: with nu1 = 1 the value only falls from 3.92 to 3.88
            // between 120 and 255. The 99% values have enough digits for a strict comparison.
            EXPECT_LE(FKryt95(nu1, nu2).value(), FKryt95(nu1, nu2 - 1).value());
            EXPECT_LT(FKryt99(nu1, nu2).value(), FKryt99(nu1, nu2 - 1).value());
        }
    }
}

TEST(FisherF, OutsideTheTableGivesMinusOne) {
    // One index out of range is enough. The result still counts as successful and holds -1, so
    // callers have to check the number as well as the status.
    for (const auto& [nu1, nu2] : {std::pair{3, 300}, {0, 5}, {5, 0}, {256, 1}, {-1, -1}}) {
        EXPECT_EQ(FKryt95(nu1, nu2).value(), -1.0);
        EXPECT_EQ(FKryt99(nu1, nu2).value(), -1.0);
    }
}

TEST(FisherF, BeyondTheTableTheQuantileInTheTablesPrecision) {
    struct Row {
        int nu1;
        int nu2;
        double f95;
        double f99;
    };
    // The row 3, 300 gives -1 in the test above, while here the quantile is computed. 256, 255
    // lies a single step outside the table.
    for (const Row& row : {Row{3, 300, 2.63, 3.8475305452}, Row{1, 1000, 3.85, 6.6602948116},
                           Row{300, 300, 1.21, 1.3089851424}, Row{256, 255, 1.23, 1.3389911777},
                           Row{10000, 10000, 1.03, 1.0476297370}}) {
        // Matches the rounded number, so a computed 95% value has to be rounded to hundredths like
        // a stored one.
        EXPECT_DOUBLE_EQ(FKrytAnyDegrees(Tprawd_testu::p95, row.nu1, row.nu2).value(), row.f95)
            << row.nu1 << "," << row.nu2;
        EXPECT_NEAR(FKrytAnyDegrees(Tprawd_testu::p99, row.nu1, row.nu2).value(), row.f99,
                    row.f99 * 1e-7)
            << row.nu1 << "," << row.nu2;
    }
}

TEST(FisherF, AnyDegreesIsTheTableWithinIt) {
    for (const auto& [nu1, nu2] : {std::pair{1, 1}, {19, 14}, {255, 255}}) {
        // Exact equality: within the table the stored number itself must come back, not a fresh
        // computation.
        EXPECT_EQ(FKrytAnyDegrees(Tprawd_testu::p95, nu1, nu2).value(), FKryt95(nu1, nu2).value());
        EXPECT_EQ(FKrytAnyDegrees(Tprawd_testu::p99, nu1, nu2).value(), FKryt99(nu1, nu2).value());
    }
    // Zero degrees have no quantile, so going beyond the table with the other index does not help.
    EXPECT_EQ(FKrytAnyDegrees(Tprawd_testu::p95, 0, 300).value(), -1.0);
}

TEST(FisherF, UnreadableTableFailsWithoutTellingAnyone) {
    // Building the table from a path that does not exist raises nothing; the failure appears when
    // a value is asked for, as an error text in the result.
    const FTable missing(QStringLiteral(":/no/such/table"), FTable::Encoding::Hundredths);
    const Result<double> value = missing.value(2, 3);
    EXPECT_FALSE(value.ok());
    EXPECT_EQ(value.error(), QStringLiteral("Test F nie będzie przeprowadzany"));
}

TEST(CriticalLabels, NameTheDegreesOfFreedomAndTheLevel) {
    EXPECT_EQ(TKrytLabel(Tprawd_testu::p95, 10), QStringLiteral("&*(10; 0,95)&"));
    EXPECT_EQ(TKrytLabel(Tprawd_testu::p99, 3), QStringLiteral("&*(3; 0,99)&"));
    // The two degrees are joined by a comma without a space, the level follows a semicolon, and
    // its decimal sign is a comma as well.
    EXPECT_EQ(FKrytLabel(Tprawd_testu::p95, 3, 12), QStringLiteral("&*(3,12; 0,95)&"));
    EXPECT_EQ(FKrytLabel(Tprawd_testu::p99, 1, 255), QStringLiteral("&*(1,255; 0,99)&"));
}

TEST(DixonQKryt, FollowsTheTable) {
    // The values do not simply fall with n: they rise from 0.569 to 0.608 between 7 and 8, and
    // from 0.479 to 0.611 between 12 and 13, so a check for order would be wrong here. From 40 on
    // the value stays at 0.371, and below 3 it is 0.
    const std::pair<int, double> rows[] = {{3, 0.970},  {4, 0.829},   {7, 0.569},  {8, 0.608},
                                           {9, 0.564},  {12, 0.479},  {13, 0.611}, {39, 0.374},
                                           {40, 0.371}, {255, 0.371}, {2, 0.0},    {0, 0.0}};
    for (const auto& [n, q] : rows)
        EXPECT_DOUBLE_EQ(DixonQKryt(n), q) << n;
}

// Published one-sided single-outlier values (ASTM E178), independent of the
// form the tables are computed from, as the lookup rounds them.
struct GRow {
    int n;
    double a;
    double b;
};

constexpr GRow kGrubbsSingle[] = {
    {3, 1.15, 1.15},  {4, 1.46, 1.49},  {5, 1.67, 1.75},  {10, 2.18, 2.41}, {11, 2.23, 2.48},
    {12, 2.29, 2.55}, {14, 2.37, 2.66}, {16, 2.44, 2.75}, {20, 2.56, 2.88}, {25, 2.66, 3.01},
    {30, 2.75, 3.10}, {40, 2.87, 3.24}, {50, 2.96, 3.34}, {60, 2.96, 3.34}, {200, 2.96, 3.34},
};

TEST(GrubbsKryt, SingleOutlierColumnFollowsThePublishedValues) {
    for (const GRow& row : kGrubbsSingle) {
        // The last argument picks the column, 1 being the one for a single outlier.
        EXPECT_DOUBLE_EQ(GrubbsKryt(Tprawd_testu::p95, row.n, 1), row.a) << row.n;
        EXPECT_DOUBLE_EQ(GrubbsKryt(Tprawd_testu::p99, row.n, 1), row.b) << row.n;
    }
}

TEST(GrubbsKryt, ColumnsAreRoundedAndMonotone) {
    EXPECT_DOUBLE_EQ(GrubbsKryt(Tprawd_testu::p95, 4, 2), 2.43);
    // Column 3 is kept to thousandths, while columns 1 and 2 are kept to hundredths.
    EXPECT_DOUBLE_EQ(GrubbsKryt(Tprawd_testu::p95, 4, 3), 0.999);
    EXPECT_DOUBLE_EQ(GrubbsKryt(Tprawd_testu::p95, 26, 2), 4.75);
    EXPECT_DOUBLE_EQ(GrubbsKryt(Tprawd_testu::p95, 16, 3), 0.606);
    EXPECT_DOUBLE_EQ(GrubbsKryt(Tprawd_testu::p99, 16, 2), 4.47);
    EXPECT_DOUBLE_EQ(GrubbsKryt(Tprawd_testu::p99, 50, 3), 0.333);
    for (const Tprawd_testu level : {Tprawd_testu::p95, Tprawd_testu::p99}) {
        for (int n = 4; n <= 50; ++n) {
            EXPECT_GE(GrubbsKryt(level, n, 1), GrubbsKryt(level, n - 1, 1)) << n;
            EXPECT_GE(GrubbsKryt(level, n, 2), GrubbsKryt(level, n - 1, 2)) << n;
            // Column 3 falls as n grows, unlike the other two. It has no value for n = 3 and gives
            // 0 there, so comparing 0.999 at n = 4 with it would fail.
            if (n > 4) {
                EXPECT_LE(GrubbsKryt(level, n, 3), GrubbsKryt(level, n - 1, 3)) << n;
            }
        }
    }
}

TEST(GrubbsKryt, NoValueOutsideTheTable) {
    EXPECT_EQ(GrubbsKryt(Tprawd_testu::p95, 2, 1), 0.0);
    EXPECT_EQ(GrubbsKryt(Tprawd_testu::p95, 10, 0), 0.0);
    EXPECT_EQ(GrubbsKryt(Tprawd_testu::p95, 10, 4), 0.0);
    // Column 3 needs at least four values, though n = 3 is valid for column 1.
    EXPECT_EQ(GrubbsKryt(Tprawd_testu::p95, 3, 3), 0.0);
}

} // namespace
