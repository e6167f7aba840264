/*
 * Checks the rows of the regression report: which ones appear, in what order, with what value and
 * with what text. A fit and the facts about the curve go into StatisticsRows together with the
 * options, and the rows are then looked up by key. The rows depend on the formula, on the sign of
 * the slope and on the number of levels as well as on the options.
 */
#include "calc/RegressionStatistics.h"

#include "PointsRegression.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace lomira {
namespace {

using test::PointsRegression;

// Five points close to a line, with a mean X of 3 and a mean Y of 6.02; the values worked out by
// hand below rest on them.
const std::vector<double> kX{1, 2, 3, 4, 5};
const std::vector<double> kY{2.1, 3.9, 6.2, 7.8, 10.1};

// EXPECT and not ASSERT, because a gtest ASSERT can stand only in a function returning void. A
// failed fit is reported and still returned.
PointsRegression Fitted(TWariantWzoru w, std::vector<double> xs = kX, std::vector<double> ys = kY) {
    PointsRegression fit(std::move(xs), std::move(ys), w);
    EXPECT_TRUE(fit.Oblicz()) << fit.errorstr.toStdString();
    return fit;
}

// The default of five levels matches kX; a test with other points has to pass its own number.
CurveFacts Facts(int levels = 5) {
    CurveFacts facts;
    facts.levels = levels;
    facts.xDecimals = 2;
    return facts;
}

RegressionReportOptions AllOptions() {
    // The flags are given by position, so their order must follow the fields of the struct. A
    // field added later would keep its default until it is listed here.
    return {true, true, true, true, true, true, true, true};
}

QStringList Keys(const std::vector<StatisticsRow>& rows) {
    QStringList keys;
    for (const StatisticsRow& row : rows)
        keys << row.key;
    return keys;
}

// Returns a reference into the vector passed, so the vector must outlive it. A caller that passes
// a temporary has to copy the row in the same expression.
const StatisticsRow& Row(const std::vector<StatisticsRow>& rows, const QString& key) {
    for (const StatisticsRow& row : rows) {
        if (row.key == key)
            return row;
    }
    // Static, so that the reference stays valid after a failed search.
    static const StatisticsRow none;
    ADD_FAILURE() << "no row " << key.toStdString();
    return none;
}

TEST(RegressionStatistics, StraightLineWithDefaultOptionsAgreesWithHandComputedValues) {
    const PointsRegression fit = Fitted(kLiniowa);
    const auto rows = StatisticsRows(fit, Facts(), RegressionReportOptions{});
    EXPECT_EQ(Keys(rows),
              QStringList({"b", "a", "RSS", "RSD", "Vm", "CI_b", "t_b", "CI_a", "t_a", "DL", "r"}));
    // Least squares by hand: Sxx = 10, Sxy = 19,9, residuals 0,06 -0,13 0,18 -0,21 0,10.
    const struct {
        const char* key;
        double value;
        const char* text;
    } expected[] = {
        {"b", 1.99, "1,99"},
        {"a", 0.05, "0,05"},
        {"RSS", 0.107 / 3, "0,035667"},
        {"RSD", std::sqrt(0.107 / 3), "0,188856"},
        {"CI_b", 3.1824 * std::sqrt(0.107 / 3 / 10), "0,1901"},
        {"CI_a", 3.1824 * std::sqrt(0.107 / 3 * (0.2 + 0.9)), "0,63"},
        {"DL", 3 * std::sqrt(0.107 / 3) / 1.99, "0,2847"},
        {"r", 19.9 / std::sqrt(10 * 39.708), "0,998652"},
    };
    // The sum of squared residuals is 0.107 and there are 3 degrees of freedom. For CI_a the
    // factor 0.2 + 0.9 is 1/5 + 3²/10. DL is 3 · 0.188856 / 1.99 = 0.2847, and 39.708 under r is
    // the sum of squares of Y about its mean.
    for (const auto& e : expected) {
        const StatisticsRow& row = Row(rows, QString::fromUtf8(e.key));
        ASSERT_TRUE(row.wartosc) << e.key;
        // The tolerance is relative, since the values run from about 0.04 to 2.
        EXPECT_NEAR(*row.wartosc, e.value, 1e-9 * std::fabs(e.value)) << e.key;
        EXPECT_EQ(row.tekst, QString::fromUtf8(e.text)) << e.key;
    }
    const StatisticsRow& tb = Row(rows, "t_b");
    // Slope over its standard error: 1.99 / 0.05972 = 33.32, far above the critical 3.1824 for 3
    // degrees of freedom.
    EXPECT_NEAR(*tb.wartosc, 1.99 / std::sqrt(0.107 / 3 / 10), 1e-9);
    EXPECT_DOUBLE_EQ(*tb.krytyczna, 3.1824);
    EXPECT_TRUE(*tb.istotny);
    EXPECT_EQ(tb.tekst, QStringLiteral("33,321 t&*obl&>t&*kr&(3,182)"));
    const StatisticsRow& ta = Row(rows, "t_a");
    // The intercept gives 0.05 / 0.19807 = 0.252, below the critical value, and the text then
    // leaves out the critical number.
    EXPECT_FALSE(*ta.istotny);
    EXPECT_EQ(ta.tekst, QStringLiteral("0,252 t&*obl&<t&*kr& "));
    EXPECT_EQ(Row(rows, "Vm").tekst.right(2), QStringLiteral(" %"));
    // RSD divided by the slope and the mean X of 3, in percent: about 3.16.
    EXPECT_NEAR(*Row(rows, "Vm").wartosc, std::sqrt(0.107 / 3) / 1.99 / 3 * 100, 1e-9);
}

TEST(RegressionStatistics, RowsFollowTheFormulaAndTheOptions) {
    // The readings of kY in reverse order, so the slope is -1.99 with the same scatter. The
    // detection limits DL and QL must then be missing even with their options on.
    const std::vector<double> falling{10.1, 7.8, 6.2, 3.9, 2.1};
    const struct {
        TWariantWzoru wzor;
        std::vector<double> ys;
        RegressionReportOptions options;
        QStringList keys;
    } cases[] = {
        {kLiniowa,
         kY,
         AllOptions(),
         {"b", "a", "RSS", "RSD", "Vm", "Sa", "Sb", "CI_b", "t_b", "CI_a", "t_a", "DL", "QL", "r",
          "t_r"}},
        {kLiniowa,
         kY,
         RegressionReportOptions{false, false, false, false, false, false, false, false},
         {"b", "a", "RSS", "RSD", "r"}},
        {kOdzera,
         kY,
         AllOptions(),
         {"b", "K", "RSS", "RSD", "Vm", "Sb", "CI_b", "t_b", "DL", "QL", "r", "t_r"}},
        {kLiniowa,
         falling,
         AllOptions(),
         {"b", "a", "RSS", "RSD", "Vm", "Sa", "Sb", "CI_b", "t_b", "CI_a", "t_a", "r", "t_r"}},
        {kWielomian2st, kY, AllOptions(), {"wzor", "RSS", "RSD", "r"}},
        {kXdoPot, kY, AllOptions(), {"wzor", "RSS", "RSD", "r"}},
    };
    for (const auto& c : cases) {
        const PointsRegression fit = Fitted(c.wzor, kX, c.ys);
        // With the options off, the line still keeps b, a, RSS, RSD and r. For the quadratic and
        // the power formula a single formula row replaces the coefficients, and the options add
        // nothing.
        EXPECT_EQ(Keys(StatisticsRows(fit, Facts(), c.options)), c.keys) << int(c.wzor);
    }
}

TEST(RegressionStatistics, FormulaRowShowsTheFittedFormula) {
    const PointsRegression fit = Fitted(kWielomian2st);
    const auto rows = StatisticsRows(fit, Facts(), AllOptions());
    EXPECT_EQ(rows.front().opis, QStringLiteral("Zastosowany wzór regresji"));
    EXPECT_EQ(rows.front().tekst, fit.zapis_wzoru_ind());
    // This row is text alone, so it must carry no number.
    EXPECT_FALSE(rows.front().wartosc);
}

TEST(RegressionStatistics, FactorOfTheLineThroughZeroIsTheInverseSlope) {
    const PointsRegression fit = Fitted(kOdzera);
    const auto rows = StatisticsRows(fit, Facts(), AllOptions());
    EXPECT_EQ(Row(rows, "K").opis, QStringLiteral("Współczynnik (faktor) K = 1/b  "));
    EXPECT_DOUBLE_EQ(*Row(rows, "K").wartosc, 1 / fit.BX);
}

TEST(RegressionStatistics, FallingCurveIsAsSignificantlyCorrelatedAsARisingOne) {
    const PointsRegression rising = Fitted(kLiniowa);
    const PointsRegression falling = Fitted(kLiniowa, kX, {10.1, 7.8, 6.2, 3.9, 2.1});
    // Copied into a value, because the vector returned by StatisticsRows is gone at the end of
    // this statement.
    const StatisticsRow up = Row(StatisticsRows(rising, Facts(), AllOptions()), "t_r");
    const StatisticsRow down = Row(StatisticsRows(falling, Facts(), AllOptions()), "t_r");
    // For a straight line the t of the correlation equals the t of the slope, hence the same
    // 33.321 as in the hand-computed test.
    EXPECT_NEAR(*up.wartosc, 33.3212906595, 1e-6);
    EXPECT_DOUBLE_EQ(*down.wartosc, *up.wartosc);
    EXPECT_TRUE(*down.istotny);
    EXPECT_TRUE(down.tekst.contains(QStringLiteral("t&*obl&>t&*kr&")));
}

TEST(RegressionStatistics, LogarithmicLimitsAreTenToTheComputedPower) {
    const PointsRegression fit = Fitted(kLiniowa);
    CurveFacts facts = Facts();
    facts.log = true;
    // Sets the multiplier of QL alone; DL keeps its factor of 3. The exponents are 0.2847 and
    // 0.949, so the limits come to about 1.93 and 8.89.
    facts.mnoznikQL = 10;
    const auto rows = StatisticsRows(fit, facts, AllOptions());
    EXPECT_NEAR(*Row(rows, "DL").wartosc, std::pow(10.0, 3 * fit.odchyl / fit.BX), 1e-12);
    EXPECT_NEAR(*Row(rows, "QL").wartosc, std::pow(10.0, 10 * fit.odchyl / fit.BX), 1e-12);
}

TEST(RegressionStatistics, ValuesThatCannotBeComputedPrintAsDash) {
    // A nearly flat, noisy logarithmic curve: 10 to the power of s·3/b overflows.
    const PointsRegression fit = Fitted(kLiniowa, kX, {1, 300, 1, 300, 2});
    CurveFacts facts = Facts();
    facts.log = true;
    for (const StatisticsRow& row : StatisticsRows(fit, facts, AllOptions())) {
        EXPECT_FALSE(row.tekst.contains(QStringLiteral("nan"), Qt::CaseInsensitive))
            << row.key.toStdString();
        EXPECT_FALSE(row.tekst.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
            << row.key.toStdString();
        EXPECT_FALSE(row.tekst.isEmpty()) << row.key.toStdString();
    }
    const auto rows = StatisticsRows(fit, facts, AllOptions());
    EXPECT_EQ(Row(rows, "DL").tekst, QStringLiteral("-"));
    // The dash goes with a missing number, so a caller cannot pick up an infinity from the row.
    EXPECT_FALSE(Row(rows, "DL").wartosc);
    EXPECT_EQ(Row(rows, "QL").tekst, QStringLiteral("-"));
}

TEST(RegressionStatistics, CorrelationOfTwoLevelsHasNoTest) {
    // Two points lie exactly on their line: r is 1 and no degree of freedom is left, so a t value
    // would divide by zero.
    const PointsRegression fit = Fitted(kLiniowa, {1, 2}, {2, 4});
    const auto rows = StatisticsRows(fit, Facts(2), AllOptions());
    EXPECT_FALSE(Keys(rows).contains(QStringLiteral("t_r")));
    EXPECT_EQ(Row(rows, "r").tekst, QStringLiteral("1"));
}

} // namespace
} // namespace lomira
