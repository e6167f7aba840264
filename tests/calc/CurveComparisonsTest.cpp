/*
 * Checks three calculations made on top of a fitted calibration curve: choosing the formula with
 * the best correlation, testing whether a straight line is enough, and the confidence intervals of
 * single concentrations or readings. The first two get a regression and a callback that refits it
 * with a given formula, so the tests pass either real fits or scripted results. The regression is
 * shared state: each fit overwrites its formula and results. Expected numbers are worked out apart
 * from the tested functions, by hand or from the formula written in the test.
 */
#include "PointsRegression.h"
#include "calc/ConfidenceBand.h"
#include "calc/CorrelationComparison.h"
#include "calc/LinearityTest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace lomira {
namespace {

using test::PointsRegression;

const std::vector<double> kTen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// 0.5 + 2X with deviations of at most 0.05, so a quadratic term has almost nothing to explain.
const std::vector<double> kStraight{2.55,  4.46,  6.53,  8.45,  10.52,
                                    12.54, 14.47, 16.55, 18.48, 20.46};
// 1 + X + X²/2 with the same small deviations as the straight line.
const std::vector<double> kCurved{2.55,  4.96,  8.53,  12.95, 18.52,
                                  25.04, 32.47, 41.05, 50.48, 60.96};

// The point count is taken when the fitter is made and put back before each fit, so a changed nn
// does not carry over to the next formula. The lambda holds a reference, so the regression must
// outlive it.
CurveFitter FitterOf(PointsRegression& fit) {
    const int points = fit.nn;
    return [&fit, points](TWariantWzoru w) {
        fit.wariant = w;
        fit.nn = points;
        return fit.Oblicz();
    };
}

// Stands for a curve whose fits give chosen correlations or fail.
struct ScriptedFits {
    // The points are never fitted; they only make a valid object whose R and errorstr the script
    // sets.
    PointsRegression fit{{1, 2, 3}, {1, 2, 3}, kLiniowa};
    std::map<TWariantWzoru, double> r;

    // A formula missing from the map counts as a failed fit: the message is set and R keeps the
    // value of the fit before it, so the caller must heed the returned false. The lambda keeps
    // this pointer, so the object must stay in place while it is used.
    CurveFitter fitter() {
        return [this](TWariantWzoru w) {
            const auto it = r.find(w);
            if (it == r.end()) {
                fit.errorstr = QStringLiteral("za mała liczba danych");
                return false;
            }
            fit.errorstr.clear();
            fit.wariant = w;
            fit.R = it->second;
            return true;
        };
    }
};

// The inverse formula has -0.99 and the power formula 0.99. They tie only when the sign is
// ignored, and the earlier one must win, yet the stored correlation keeps its sign.
TEST(CorrelationComparison, TieGoesToTheLowerFormulaNumber) {
    ScriptedFits fits;
    fits.r = {{kLiniowa, 0.95}, {kOdwrotn, -0.99}, {kExpX, 0.98}, {kXdoPot, 0.99}};
    const CorrelationComparison result = CompareCorrelation(fits.fit, fits.fitter());
    ASSERT_EQ(result.wzory.size(), 6U);
    EXPECT_EQ(result.najlepszy, kOdwrotn);
    EXPECT_EQ(result.wzory[1].r, -0.99);
    EXPECT_EQ(result.wzory[4].blad, QStringLiteral("Błąd: za mała liczba danych"));
    EXPECT_FALSE(result.wzory[4].r);
}

// Here the fit succeeds but its correlation is not a number. Such a formula must get its own
// message and must not win, which leaves the 0.5 of the next one as the best.
TEST(CorrelationComparison, CorrelationThatCannotBeComputedIsSaidSo) {
    ScriptedFits fits;
    fits.r = {{kLiniowa, std::nan("")}, {kOdwrotn, 0.5}};
    const CorrelationComparison result = CompareCorrelation(fits.fit, fits.fitter());
    EXPECT_EQ(result.wzory[0].blad,
              QStringLiteral(" - dla tego wzoru nie można obliczyć współczynnika korelacji"));
    EXPECT_EQ(result.najlepszy, kOdwrotn);
}

TEST(CorrelationComparison, NoFormulaFittedHasNoBest) {
    ScriptedFits fits;
    EXPECT_FALSE(CompareCorrelation(fits.fit, fits.fitter()).najlepszy);
}

TEST(LinearityTest, StraightDataAreLinear) {
    PointsRegression fit(kTen, kStraight, kLiniowa);
    const auto test = TestLinearity(fit, 10, Tprawd_testu::p95, FitterOf(fit));
    ASSERT_TRUE(test.ok());
    EXPECT_TRUE(test->niewykonalny.isEmpty());
    // The straight line comes first and the quadratic last; the tests below rely on this order
    // through front() and back().
    ASSERT_EQ(test->funkcje.size(), 5U);
    EXPECT_TRUE(test->liniowa());
    const LinearityRow& quadratic = test->funkcje.back();
    EXPECT_EQ(quadratic.wzor, kWielomian2st);
    // (8·s1² − 7·s2²)/s2² with s1² = 0,00177030 and s2² = 0,00200199 computed by hand.
    EXPECT_NEAR(*quadratic.pg, 0.0741685767, 1e-6);
    // The critical F at 95% for 1 and 7 degrees of freedom, since ten points less three
    // coefficients leave 7. PG is about 0.07, far below it, so the data count as linear.
    EXPECT_NEAR(*quadratic.fKryt, 5.59, 1e-9);
    // The straight line is what the others are compared with, so it has no PG of its own.
    EXPECT_FALSE(test->funkcje.front().pg);
}

TEST(LinearityTest, CurvedDataAreNotLinearAndTheQuadraticIsBest) {
    PointsRegression fit(kTen, kCurved, kLiniowa);
    const auto test = TestLinearity(fit, 10, Tprawd_testu::p95, FitterOf(fit));
    ASSERT_TRUE(test.ok());
    EXPECT_FALSE(test->liniowa());
    EXPECT_EQ(test->najlepszy, kWielomian2st);
    // With the same critical value of 5.59 as for ten straight points, this PG leaves no doubt
    // about the curvature.
    EXPECT_NEAR(*test->funkcje.back().pg, 65794.5645, 1e-3);
    EXPECT_TRUE(test->funkcje.back().nieliniowa);
}

TEST(LinearityTest, FourLevelsComparePgWithTheQuadraticsDegreesOfFreedom) {
    PointsRegression fit({1, 2, 3, 4}, {1.1, 3.9, 9.2, 15.8}, kLiniowa);
    const auto test = TestLinearity(fit, 4, Tprawd_testu::p99, FitterOf(fit));
    ASSERT_TRUE(test.ok());
    const LinearityRow& quadratic = test->funkcje.back();
    ASSERT_EQ(quadratic.wzor, kWielomian2st);
    EXPECT_EQ(quadratic.nF, 1);
    // Four points less three coefficients leave one degree of freedom, and F(1, 1) at 99% is
    // 4052.18. Taking the line's two degrees instead would give a far smaller limit.
    EXPECT_NEAR(*quadratic.fKryt, 4052.18, 0.01);
    const double s1 = test->funkcje.front().wariancja;
    EXPECT_NEAR(*quadratic.pg, (2 * s1 - quadratic.wariancja) / quadratic.wariancja, 1e-9);
}

TEST(LinearityTest, SingleReadingsWeighTheVariancesByThePointsFitted) {
    // 1 + X + X²/100 with small deviations, three readings at each of 5 levels. By hand, in
    // fractions: s1² = 0,000815385 (13 degrees of freedom), s2² = 0,000533333 (12), so
    // PG = (13·s1² − 12·s2²)/s2² = 7,875 > F(1, 12) = 4,75.
    const std::vector<double> xs{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5};
    const std::vector<double> ys{2.04, 1.99, 2.0,  3.06, 3.01, 3.05, 4.08, 4.12,
                                 4.07, 5.18, 5.17, 5.13, 6.23, 6.25, 6.27};
    PointsRegression fit(xs, ys, kLiniowa);
    // Five levels are passed but 15 points are fitted, so the weights must be 15 − 2 = 13 and 15 −
    // 3 = 12. Weights of 3 and 2, taken from the levels, would give a PG of about 2.59 and hide
    // the curvature.
    const auto test = TestLinearity(fit, 5, Tprawd_testu::p95, FitterOf(fit));
    ASSERT_TRUE(test.ok());
    ASSERT_TRUE(test->niewykonalny.isEmpty()) << test->niewykonalny.toStdString();
    EXPECT_NEAR(test->funkcje.front().wariancja, 0.00081538461538461539, 1e-15);
    const LinearityRow& quadratic = test->funkcje.back();
    ASSERT_EQ(quadratic.wzor, kWielomian2st);
    EXPECT_EQ(quadratic.nF, 12);
    EXPECT_NEAR(quadratic.wariancja, 0.00053333333333333336, 1e-15);
    EXPECT_NEAR(*quadratic.pg, 7.875, 1e-9);
    EXPECT_NEAR(*quadratic.fKryt, 4.75, 1e-9);
    EXPECT_TRUE(quadratic.nieliniowa);
    EXPECT_FALSE(test->liniowa());
}

TEST(LinearityTest, TooFewLevelsOrFormulasAreSaidInsteadOfATest) {
    const struct {
        std::vector<double> xs;
        std::vector<double> ys;
        const char* reason;
    } cases[] = {
        {{1, 2, 3},
         {1, 2, 3.5},
         "Nie można przeprowadzić testu liniowości, potrzeba co najmniej 4 poziomów kalibracji."},
        // Zero X: only the straight line can be fitted besides the quadratic's failure.
        {{0, 0, 0, 0},
         {1, 2, 3, 4},
         "Nie można przeprowadzić testu liniowości, brak danych do obliczenia równań wyższego "
         "stopnia."},
    };
    for (const auto& c : cases) {
        PointsRegression fit(c.xs, c.ys, kLiniowa);
        const auto test =
            TestLinearity(fit, static_cast<int>(c.xs.size()), Tprawd_testu::p95, FitterOf(fit));
        // A test that cannot be made is still a successful result: the reason stands in
        // niewykonalny and the list of functions stays empty.
        ASSERT_TRUE(test.ok());
        EXPECT_EQ(test->niewykonalny, QString::fromUtf8(c.reason));
        EXPECT_TRUE(test->funkcje.empty());
    }
}

// The points lie exactly on Y = X², so the quadratic leaves a variance of 0. PG divides by that
// variance, so it must stay unset, and the row is then not marked as nonlinear.
TEST(LinearityTest, FunctionThroughEveryPointHasNoPg) {
    PointsRegression fit({1, 2, 3, 4, 5}, {1, 4, 9, 16, 25}, kLiniowa);
    const auto test = TestLinearity(fit, 5, Tprawd_testu::p95, FitterOf(fit));
    ASSERT_TRUE(test.ok());
    const LinearityRow& quadratic = test->funkcje.back();
    ASSERT_EQ(quadratic.wariancja, 0);
    EXPECT_FALSE(quadratic.pg);
    EXPECT_FALSE(quadratic.nieliniowa);
}

// X 1..5 and readings 2,1 3,9 6,2 7,8 10,1: b = 1,99, a = 0,05, s² = 0,107/3, Sxx = 10.
class ConfidenceBandTest : public ::testing::Test {
protected:
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
    // The members are initialized before this body runs, so the points are ready.
    ConfidenceBandTest() { EXPECT_TRUE(fit.Oblicz()); }
    PointsRegression fit{{1, 2, 3, 4, 5}, {2.1, 3.9, 6.2, 7.8, 10.1}, kLiniowa};
    // Student's t, two-sided at 95%, for 5 − 2 = 3 degrees of freedom.
    const double t = 3.1824;
    const double s = std::sqrt(0.107 / 3);
};

TEST_F(ConfidenceBandTest, ConcentrationsGiveReadingsAndBothIntervals) {
    const struct {
        double x;
        int m;
    } cases[] = {{2.5, 0}, {2.5, 2}};
    for (const auto& c : cases) {
        const BandRow row = ConfidenceBandRow(fit, false, BandInput::Stezenie, c.x, c.m, t);
        ASSERT_TRUE(row.wartosci);
        const double y = 0.05 + 1.99 * c.x;
        // Half the width of the interval in X: 0.2 is 1/5 for the five points, 6.02 the mean
        // reading and 1.99² · 10 is b² · Sxx. With m = 0 the term 1/m is left out, while m = 2
        // adds 0.5 and widens the interval.
        const double u =
            t *
            std::sqrt(0.2 + (c.m ? 1.0 / c.m : 0) + std::pow(y - 6.02, 2) / (1.99 * 1.99 * 10)) *
            s / 1.99;
        EXPECT_NEAR(row.wartosci->obliczona, y, 1e-12);
        EXPECT_NEAR(row.wartosci->xOd, c.x - u, 1e-12);
        EXPECT_NEAR(row.wartosci->xDo, c.x + u, 1e-12);
        // The interval of the reading is the line's value at both ends of the X interval, so it is
        // the same interval seen through the slope.
        EXPECT_NEAR(row.wartosci->yOd, 0.05 + 1.99 * (c.x - u), 1e-12);
        EXPECT_NEAR(row.wartosci->yDo, 0.05 + 1.99 * (c.x + u), 1e-12);
    }
    const BandRow row = ConfidenceBandRow(fit, false, BandInput::Stezenie, 2.5, 0, t);
    EXPECT_EQ(BandRowTexts(row, QLatin1Char(',')),
              QStringList({"5,03", "2,357  ÷  2,643", "4,74  ÷  5,31"}));
}

TEST_F(ConfidenceBandTest, ReadingsGiveConcentrationsAndBothIntervals) {
    const BandRow row = ConfidenceBandRow(fit, false, BandInput::Odczyt, 7.0, 0, t);
    ASSERT_TRUE(row.wartosci);
    // (7 − 0.05)/1.99 = 3.49246. The half width is 0.14302 in X and 1.99 times that, 0.28461,
    // around the reading of 7.
    EXPECT_NEAR(row.wartosci->obliczona, 3.4924623115577886, 1e-12);
    EXPECT_NEAR(row.wartosci->xOd, 3.349440910232383, 1e-9);
    EXPECT_NEAR(row.wartosci->xDo, 3.635483712883194, 1e-9);
    EXPECT_NEAR(row.wartosci->yOd, 6.715387411362443, 1e-9);
    EXPECT_NEAR(row.wartosci->yDo, 7.284612588637557, 1e-9);
}

TEST_F(ConfidenceBandTest,
       ReadingWithoutAConcentrationPrintsDashesAndFailedArithmeticAQuestionMark) {
    PointsRegression quadratic({1, 2, 3, 4}, {1, 4, 9, 16.5}, kWielomian2st);
    ASSERT_TRUE(quadratic.Oblicz());
    // The fitted parabola opens upwards and stays far above -100, so no concentration exists and
    // the row carries a message.
    const BandRow none = ConfidenceBandRow(quadratic, false, BandInput::Odczyt, -100, 0, t);
    EXPECT_FALSE(none.blad.isEmpty());
    EXPECT_EQ(BandRowTexts(none, QLatin1Char(',')), QStringList({"-", "-", "-"}));

    // The logarithm of a concentration below 0 has no value.
    const BandRow failed = ConfidenceBandRow(fit, true, BandInput::Stezenie, -1, 0, t);
    EXPECT_FALSE(failed.wartosci);
    EXPECT_EQ(BandRowTexts(failed, QLatin1Char(',')), QStringList({"?", "?", "?"}));
}

} // namespace
} // namespace lomira
