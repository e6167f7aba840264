/*
 * Checks how a chart axis gets its range, step and labels, from the data or from the user.
 * ComputeAutoScale proposes ends, a step and a figure for the minor ticks, and TRAxis keeps these
 * beside the user's own values. For each of them a flag decides which one applies, and the
 * computed one also steps in where the user's cannot be drawn. FormatAxisLabel writes the tick
 * values, and the scale record carries the settings between a study and the left and bottom axes.
 */
#include "QStringPrinter.h"
#include "charts/AutoScale.h"
#include "charts/AxisLabels.h"
#include "charts/ChartScaleRecord.h"
#include "charts/TRAxis.h"
#include "charts/TRGraph.h"
#include "model/StudyRecords.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace lomira {
namespace {

// The data range comes first, then the expected ends, step and figure. The figure is what
// MinorCountForFigure later turns into a number of minor ticks.
struct ScaleCase {
    double dataMin;
    double dataMax;
    double min;
    double max;
    double step;
    int minorFigure;
};

class AutoScaleCases : public testing::TestWithParam<ScaleCase> {};

TEST_P(AutoScaleCases, GivesNiceEndsAndStep) {
    const ScaleCase c = GetParam();
    const AutoScaleResult r = ComputeAutoScale(c.dataMin, c.dataMax);
    // Ends and steps such as 4.8 and 0.2 have no exact binary form, so they are compared with a
    // tolerance.
    EXPECT_NEAR(r.min, c.min, 1e-12);
    EXPECT_NEAR(r.max, c.max, 1e-12);
    EXPECT_NEAR(r.step, c.step, 1e-12);
    EXPECT_EQ(r.minorFigure, c.minorFigure);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, AutoScaleCases,
    testing::Values(
        // 0 … 10 widens to 0.101 … 10.1 (an end at 0 moves inwards): step 2, 0 … 12.
        ScaleCase{0, 10, 0, 12, 2, 3},
        // 3 … 7.9 widens to 2.95051 … 7.949: k = 50, step 0.5, 2.5 … 8.
        ScaleCase{3, 7.9, 2.5, 8, 0.5, 5},
        // The ends given the wrong way round are swapped.
        ScaleCase{10, 0, 0, 12, 2, 3},
        // A single value 5 becomes 4.95 … 5.05 before widening.
        ScaleCase{5, 5, 4.8, 5.2, 0.2, 3},
        // All zero: the maximum becomes 1.
        ScaleCase{0, 0, 0, 1.2, 0.2, 3},
        // Negative data: the maximum moves down, the minimum up, both ends still enclose them.
        ScaleCase{-10, -2, -10, 0, 2, 3},
        // A range below 1: its decade is truncated towards zero, so 0.0061 takes
        // the base of 0.61 (k = 6) in hundredths: step 0.002.
        ScaleCase{0.012, 0.018, 0.01, 0.02, 0.002, 3}));

TEST(AutoScale, MinorCountFollowsTheFigure) {
    EXPECT_EQ(MinorCountForFigure(1), 9);
    // The data 3 … 7.9 give figure 5, so an axis scaled to them gets three minor ticks, as the
    // test of ApplyAutoScale below expects.
    EXPECT_EQ(MinorCountForFigure(3), 4);
    EXPECT_EQ(MinorCountForFigure(5), 3);
    EXPECT_EQ(MinorCountForFigure(11), 1);
}

TEST(AutoScale, NonFiniteDataGiveAUsableScale) {
    // No particular range is expected for infinite data, only one whose step passes the rule that
    // limits the number of ticks.
    const AutoScaleResult r = ComputeAutoScale(0, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(TRAxis::UsableStep(r.step, r.min, r.max));
}

// koma is the number of decimals, and -1 leaves the choice to the general format.
struct LabelCase {
    double value;
    int koma;
    const char* text;
};

class AxisLabelCases : public testing::TestWithParam<LabelCase> {};

TEST_P(AxisLabelCases, WriteTheValue) {
    const LabelCase c = GetParam();
    EXPECT_EQ(FormatAxisLabel(c.value, c.koma, QLatin1Char(',')), QString::fromUtf8(c.text));
}

// With koma at -1 an ordinary number keeps four significant figures: 0.123456 gives 0,1235 and
// 1234.5678 gives 1235. Very large values go to the exponent form even when decimals are asked
// for. A remainder such as 1e-17, left by adding up steps, is written as a bare 0, and so is zero
// itself with one decimal.
INSTANTIATE_TEST_SUITE_P(Examples, AxisLabelCases,
                         testing::Values(
                             // Two decimals cannot show 0.004: the general format takes over.
                             LabelCase{0.004, 2, "0,004"}, LabelCase{0.5, 2, "0,50"},
                             LabelCase{2, 2, "2,00"}, LabelCase{12, 0, "12"},
                             LabelCase{1e-17, 3, "0"}, LabelCase{-1e-17, -1, "0"},
                             LabelCase{1.23456e12, 2, "1,2346E12"},
                             LabelCase{-1.23456e12, -1, "-1,2346E12"}, LabelCase{12, -1, "12"},
                             LabelCase{2.5, -1, "2,5"}, LabelCase{0.123456, -1, "0,1235"},
                             LabelCase{1234.5678, -1, "1235"}, LabelCase{-0.25, -1, "-0,25"},
                             LabelCase{2.5e-11, -1, "2,500E-11"}, LabelCase{0, 1, "0"}));

TEST(AxisLabels, UseTheGivenSeparator) {
    EXPECT_EQ(FormatAxisLabel(0.5, 2, QLatin1Char('.')), QStringLiteral("0.50"));
    EXPECT_EQ(FormatChartGeneral(2.5e-11, QLatin1Char('.')), QStringLiteral("2.500E-11"));
    EXPECT_EQ(FormatChartGeneral(0, QLatin1Char('.')), QStringLiteral("0"));
}

// Sets only the computed values, 0 … 10 with step 2. The automatic flags keep their defaults, so
// each test turns off just those it needs.
TRAxis axisFromZeroToTen() {
    TRAxis axis;
    axis.AutoMin = 0;
    axis.AutoMax = 10;
    axis.AutoIncrement = 2;
    return axis;
}

TEST(AxisScale, UserValuesApplyOnlyWhereTheFlagsSaySo) {
    TRAxis axis = axisFromZeroToTen();
    // Only the minimum is now the user's. Stop is set to 9 as well but has no effect until AutMax
    // is cleared too.
    axis.AutMin = false;
    axis.Start = 1;
    axis.Stop = 9;
    EXPECT_EQ(axis.Min(), 1);
    EXPECT_EQ(axis.Max(), 10);
    axis.AutMax = false;
    EXPECT_EQ(axis.Max(), 9);
    // Stop not above Start: the computed range stands for both.
    axis.Stop = 1;
    EXPECT_EQ(axis.Min(), 0);
    EXPECT_EQ(axis.Max(), 10);
    // Until here the fallback was only in what Min and Max return. Normalize writes the range in
    // force into Start and Stop, so the unusable pair 1 and 1 is gone.
    axis.Normalize();
    EXPECT_EQ(axis.Start, 0);
    EXPECT_EQ(axis.Stop, 10);
}

// The step the user enters and the one the axis should then use, where 2 is the computed step.
struct StepCase {
    double increment;
    double step;
};

class UserStepCases : public testing::TestWithParam<StepCase> {};

// A user step that is not positive, not a number or would need thousands of
// ticks is replaced by the computed step.
TEST_P(UserStepCases, UnusableStepsGiveTheComputedOne) {
    TRAxis axis = axisFromZeroToTen();
    axis.AutIncr = false;
    axis.Increment = GetParam().increment;
    EXPECT_EQ(axis.Step(), GetParam().step);
}

// The range is 10 long, so 10 / kMaxAxisTicks needs exactly the greatest number of ticks and is
// still taken, while one tick more falls back to 2. NaN and infinity need rows of their own
// because a plain comparison with zero does not catch both.
INSTANTIATE_TEST_SUITE_P(Steps, UserStepCases,
                         testing::Values(StepCase{0.5, 0.5}, StepCase{0, 2}, StepCase{-1, 2},
                                         StepCase{1e-9, 2},
                                         StepCase{10.0 / kMaxAxisTicks, 10.0 / kMaxAxisTicks},
                                         StepCase{10.0 / (kMaxAxisTicks + 1), 2},
                                         StepCase{std::numeric_limits<double>::quiet_NaN(), 2},
                                         StepCase{std::numeric_limits<double>::infinity(), 2}));

TEST(AxisScale, NoUsableStepAtAllGivesNone) {
    TRAxis axis = axisFromZeroToTen();
    // With the computed step at 0 as well there is nothing to fall back on. Step then answers 0
    // for "none", and Normalize puts that in place of the user's -3.
    axis.AutoIncrement = 0;
    axis.AutIncr = false;
    axis.Increment = -3;
    EXPECT_EQ(axis.Step(), 0);
    axis.Normalize();
    EXPECT_EQ(axis.Increment, 0);
}

TEST(AxisScale, AutomaticScaleSetsMinorTicksAndTheUserStep) {
    TRAxis axis;
    // A count of 0 leaves the choice to the automatic scale, which sets 3 here. The second axis
    // below starts with 2 and keeps it.
    axis.MinorCount = 0;
    axis.ApplyAutoScale(3, 7.9);
    // These values are exact in binary, so plain equality will do. Start, Stop and Increment
    // follow the computed values because the axis is automatic, which gives the user a sensible
    // start when a flag is cleared.
    EXPECT_EQ(axis.AutoMin, 2.5);
    EXPECT_EQ(axis.AutoMax, 8);
    EXPECT_EQ(axis.AutoIncrement, 0.5);
    EXPECT_EQ(axis.Increment, 0.5);
    EXPECT_EQ(axis.MinorCount, 3);
    EXPECT_EQ(axis.Start, 2.5);
    EXPECT_EQ(axis.Stop, 8);
    // A minor count of the user stays.
    TRAxis kept;
    kept.MinorCount = 2;
    kept.ApplyAutoScale(3, 7.9);
    EXPECT_EQ(kept.MinorCount, 2);
}

TEST(AxisScale, RangeNarrowerThanOneStepHalvesTheSteps) {
    TRAxis axis;
    // The user's range 0 … 1 is shorter than the step of 2 that the data 0 … 10 give, so no second
    // tick would fit. Halving once gives 1, which fits.
    axis.AutMin = false;
    axis.AutMax = false;
    axis.Start = 0;
    axis.Stop = 1;
    axis.ApplyAutoScale(0, 10);
    EXPECT_EQ(axis.AutoIncrement, 1);
    EXPECT_EQ(axis.Increment, 1);
}

TEST(ChartScaleRecord, AppliesAndStoresTheLeftAndBottomAxes) {
    TRGraph chart;
    TSkalaWykresu scale;
    // The fields begin with start, stop, step and decimals. The four flags are automatic minimum,
    // maximum, step and decimals, and the minor count comes last. The two axes get different flags
    // so that a mix-up of fields or axes shows.
    scale.y = TSkalaOsi{1, 9, 0.5, 2, 3, false, true, false, false, 4};
    scale.x = TSkalaOsi{-5, 5, 2.5, 1, 1, true, false, false, true, -1};
    ApplyChartScale(scale, chart);
    const TRAxis& y = chart.Axis[axLeft];
    EXPECT_EQ(y.Start, 1);
    EXPECT_EQ(y.Stop, 9);
    EXPECT_EQ(y.Increment, 0.5);
    EXPECT_EQ(y.Labels.koma, 2);
    EXPECT_FALSE(y.AutMin);
    EXPECT_TRUE(y.AutMax);
    EXPECT_FALSE(y.AutIncr);
    EXPECT_EQ(y.MinorCount, 4);
    const TRAxis& x = chart.Axis[axBottom];
    // Automatic decimals on x, and a negative minor count becomes 1.
    EXPECT_EQ(x.Labels.koma, -1);
    EXPECT_EQ(x.MinorCount, 1);
    EXPECT_FALSE(x.AutMax);

    // Storing is not an exact inverse: the x axis was given 1 decimal together with the automatic
    // flag, and it comes back as automatic with -1.
    TSkalaWykresu stored;
    StoreChartScale(chart, stored);
    EXPECT_EQ(stored.y.Start, 1);
    EXPECT_EQ(stored.y.Stop, 9);
    EXPECT_EQ(stored.y.Increment, 0.5);
    EXPECT_EQ(stored.y.koma, 2);
    EXPECT_FALSE(stored.y.AutKoma);
    EXPECT_EQ(stored.y.MinorCount, 4);
    EXPECT_EQ(stored.x.Start, -5);
    EXPECT_EQ(stored.x.Increment, 2.5);
    EXPECT_TRUE(stored.x.AutKoma);
    EXPECT_EQ(stored.x.koma, -1);
}

// A step of 0 or less kept with a study leaves the axis with its computed step.
TEST(ChartScaleRecord, StoredStepsThatCannotBeDrawnAreNotTaken) {
    // NaN is in the list because comparisons with it are false, so a check for "0 or less" alone
    // would let it through.
    for (const double increment : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
        TRGraph chart;
        TSkalaWykresu scale;
        scale.y.Increment = increment;
        scale.y.AutIncr = false;
        ApplyChartScale(scale, chart);
        // The record asks for the user's step, but the flag goes back to automatic, so that the
        // next scaling can supply 2.
        EXPECT_TRUE(chart.Axis[axLeft].AutIncr) << increment;
        EXPECT_EQ(chart.Axis[axLeft].Increment, 0) << increment;
        chart.Axis[axLeft].ApplyAutoScale(0, 10);
        EXPECT_EQ(chart.Axis[axLeft].Step(), 2) << increment;
    }
}

} // namespace
} // namespace lomira
