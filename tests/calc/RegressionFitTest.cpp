/*
 * Fits small sets of points whose result is known beforehand and checks coefficients, scatter,
 * degrees of freedom and refusals. Each test builds a regression from two vectors and a formula,
 * calls Oblicz and reads the public fields. A refused fit must return false, give its reason in
 * errorstr and leave the earlier coefficients alone.
 */
#include "PointsRegression.h"

#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::PointsRegression;

TEST(RegressionFit, ExactLineHasSlopeTwoAndNoScatter) {
    PointsRegression fit({1, 2, 3}, {2, 4, 6}, kLiniowa);
    ASSERT_TRUE(fit.Oblicz());
    EXPECT_DOUBLE_EQ(fit.BX, 2);
    EXPECT_NEAR(fit.AX, 0, 1e-15);
    EXPECT_DOUBLE_EQ(fit.R, 1);
    EXPECT_NEAR(fit.RSD, 0, 1e-9);
    EXPECT_TRUE(fit.errorstr.isEmpty());
}

TEST(RegressionFit, TwoPointsGiveUnitCorrelationAndNoErrorStatistics) {
    PointsRegression fit({1, 3}, {5, 9}, kLiniowa);
    // Two points leave a line no degrees of freedom, so there is no scatter to estimate. The 7s
    // show that the fit writes zeros itself and does not merely leave the fields untouched.
    fit.Sa = fit.Sb = fit.CI_alfa = 7; // left from an earlier fit
    ASSERT_TRUE(fit.Oblicz());
    EXPECT_DOUBLE_EQ(fit.BX, 2);
    EXPECT_DOUBLE_EQ(fit.AX, 3);
    EXPECT_EQ(fit.R, 1);
    for (double v :
         {fit.RSS, fit.RSD, fit.Sa, fit.Sb, fit.odchyl, fit.wariancja, fit.CI_alfa, fit.CI_Beta}) {
        EXPECT_EQ(v, 0);
    }
}

TEST(RegressionFit, TrailingEmptyPointsAreDroppedFromTheStraightLine) {
    // nn starts at 5 and must end at 3. If the two (0, 0) pairs took part, they would pull the
    // line towards the origin and change both the slope and the RSD.
    PointsRegression fit({1, 2, 4, 0, 0}, {1.1, 2.0, 4.2, 0, 0}, kLiniowa);
    ASSERT_TRUE(fit.Oblicz());
    EXPECT_EQ(fit.nn, 3);
    PointsRegression reference({1, 2, 4}, {1.1, 2.0, 4.2}, kLiniowa);
    ASSERT_TRUE(reference.Oblicz());
    EXPECT_DOUBLE_EQ(fit.BX, reference.BX);
    EXPECT_DOUBLE_EQ(fit.RSD, reference.RSD);
}

TEST(RegressionFit, LineThroughZeroCountsAZeroXAsTiny) {
    PointsRegression fit({0, 1, 2}, {0.1, 2, 4}, kOdzera);
    ASSERT_TRUE(fit.Oblicz()) << fit.errorstr.toStdString();
    // The slope is the sum of xy over the sum of x², with 1e-10 in place of the zero X. That adds
    // about 1e-11 / 5 = 2e-12 to the plain 10 / 5 = 2, well above the tolerance, so leaving the
    // point out would fail here.
    EXPECT_NEAR(fit.BX, (1e-10 * 0.1 + 2 + 8) / (1e-20 + 1 + 4), 1e-15);
    EXPECT_EQ(fit.AX, 0);
}

TEST(RegressionFit, TransformedFormulasFitTheirOwnCurvesExactly) {
    struct Case {
        const char* name;
        TWariantWzoru wariant;
        double a, b;
        double (*curve)(double x, double a, double b);
    };
    const Case cases[] = {
        {"odwrotna", kOdwrotn, 1.5, 2, [](double x, double a, double b) { return a + b / x; }},
        {"wykladnicza", kExpX, 0.5, 0.3,
         [](double x, double a, double b) { return a * std::exp(b * x); }},
        {"potegowa", kXdoPot, 2, 0.7,
         [](double x, double a, double b) { return a * std::pow(x, b); }},
    };
    for (const Case& c : cases) {
        // No zero among the X values, since these three formulas refuse it.
        std::vector<double> xs{0.5, 1, 2, 3, 5}, ys;
        for (double x : xs) {
            ys.push_back(c.curve(x, c.a, c.b));
        }
        PointsRegression fit(xs, ys, c.wariant);
        ASSERT_TRUE(fit.Oblicz()) << c.name;
        EXPECT_NEAR(fit.AX, c.a, 1e-12) << c.name;
        EXPECT_NEAR(fit.BX, c.b, 1e-12) << c.name;
        // The b of each case is positive, so 1 is expected throughout; a falling exponential or
        // power curve would need -1, while the inverse formula expects 1 whatever the sign of b.
        EXPECT_NEAR(fit.R, c.b > 0 || c.wariant == kOdwrotn ? 1 : -1, 1e-12) << c.name;
        EXPECT_NEAR(fit.RSD, 0, 1e-12) << c.name;
        // X = 4 is not one of the fitted points; its Y on the true curve must lead back to 4.
        EXPECT_NEAR(fit.oblicz_X(c.curve(4, c.a, c.b)), 4, 1e-10) << c.name;
    }
}

TEST(RegressionFit, PolynomialsFitTheirOwnCurvesExactly) {
    std::vector<double> xs{0, 1, 2, 3, 4, 5}, quadratic, cubic;
    for (double x : xs) {
        quadratic.push_back(1 - 2 * x + 0.5 * x * x);
        cubic.push_back(2 + x - 0.5 * x * x + 0.25 * x * x * x);
    }
    PointsRegression q(xs, quadratic, kWielomian2st);
    ASSERT_TRUE(q.Oblicz());
    EXPECT_NEAR(q.AX, 1, 1e-13);
    EXPECT_NEAR(q.BX, -2, 1e-13);
    EXPECT_NEAR(q.CX, 0.5, 1e-13);
    PointsRegression c(xs, cubic, kWielomian3st);
    ASSERT_TRUE(c.Oblicz());
    EXPECT_NEAR(c.AX, 2, 1e-12);
    EXPECT_NEAR(c.BX, 1, 1e-12);
    EXPECT_NEAR(c.CX, -0.5, 1e-12);
    EXPECT_NEAR(c.DX, 0.25, 1e-12);
    // The terms at X = 2 are 2, 1·2, -0.5·4 and 0.25·8, which add up to 4.
    EXPECT_NEAR(c.oblicz_Y(2), 2 + 2 - 2 + 2, 1e-12);
}

TEST(RegressionFit, RefusalsNameTheirReason) {
    struct Case {
        const char* name;
        std::vector<double> xs, ys;
        TWariantWzoru wariant;
        const char* error;
    };
    // The least number of points grows with the formula: a line refuses one, a quadratic three and
    // a cubic four. A zero X is refused for the exponential too, although its curve is defined
    // there. Four points at X = 0 leave nothing but their count in the matrix of the quadratic,
    // hence the singular system.
    const Case cases[] = {
        {"one point", {1}, {2}, kLiniowa, "za mała liczba danych"},
        {"quadratic on three points", {1, 2, 3}, {1, 4, 9}, kWielomian2st, "za mała liczba danych"},
        {"cubic on four points",
         {1, 2, 3, 4},
         {1, 8, 27, 64},
         kWielomian3st,
         "za mała liczba danych"},
        {"exponential with zero X", {0, 1, 2}, {1, 2, 4}, kExpX, "występuje zerowe X"},
        {"inverse with zero X", {0, 1, 2}, {1, 2, 4}, kOdwrotn, "występuje zerowe X"},
        {"power with zero X", {0, 1, 2}, {1, 2, 4}, kXdoPot, "występuje zerowe X"},
        {"equal X on a line", {2, 2, 2}, {1, 2, 3}, kLiniowa, "błąd w czasie obliczeń"},
        {"logarithm of a negative Y", {1, 2, 3}, {1, -2, 4}, kExpX, "błąd w czasie obliczeń"},
        {"singular normal equations",
         {0, 0, 0, 0},
         {1, 2, 3, 4},
         kWielomian2st,
         "macierz układu jest osobliwa"},
        {"no formula", {1, 2, 3}, {1, 2, 3}, kNone, "nie wybrano wzoru"},
    };
    for (const Case& c : cases) {
        PointsRegression fit(c.xs, c.ys, c.wariant);
        fit.BX = 42; // an earlier result that a failure must not spoil
        EXPECT_FALSE(fit.Oblicz()) << c.name;
        EXPECT_EQ(fit.errorstr, QString::fromUtf8(c.error)) << c.name;
        EXPECT_EQ(fit.BX, 42) << c.name;
    }
}

TEST(RegressionFit, QuadraticOnFourPointsFits) {
    PointsRegression fit({1, 2, 3, 4}, {1, 4, 9, 16.5}, kWielomian2st);
    EXPECT_TRUE(fit.Oblicz()) << fit.errorstr.toStdString();
    // Four points less three coefficients leave one degree of freedom, the least with which a
    // quadratic is accepted.
    EXPECT_EQ(fit.nF(), 1);
}

TEST(RegressionFit, DegreesOfFreedomFollowTheFormula) {
    PointsRegression fit({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, kOdzera);
    const std::pair<TWariantWzoru, int> cases[] = {
        {kOdzera, 5}, {kLiniowa, 4},      {kOdwrotn, 4},      {kExpX, 4},
        {kXdoPot, 4}, {kWielomian2st, 3}, {kWielomian3st, 2}, {kNone, 0}};
    for (const auto& [w, df] : cases) {
        // nF follows the current formula without a new fit: six points less one, two, three or
        // four coefficients give 5, 4, 3 and 2, and no formula gives 0.
        fit.wariant = w;
        EXPECT_EQ(fit.nF(), df) << int(w);
    }
}
