/*
 * Checks the way back from a reading to a concentration for each kind of curve, and the
 * uncertainty of that concentration. Most tests set the coefficients by hand instead of fitting,
 * so the roots are known in advance; the X values then matter through their count and their mean,
 * which decides between several roots. A reading without an answer gives 0, so errorstr has to be
 * looked at as well. The uncertainty tests use real fits, apart from the flat curve.
 */
#include "PointsRegression.h"

#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::PointsRegression;

namespace {

// The readings are all zero because Oblicz is not needed: the coefficients are written straight
// into the object. A call to Oblicz on these points would fit the zeros instead.
PointsRegression Curve(std::vector<double> xs, TWariantWzoru w, double a, double b, double c = 0,
                       double d = 0) {
    PointsRegression r(xs, std::vector<double>(xs.size(), 0), w);
    r.AX = a;
    r.BX = b;
    r.CX = c;
    r.DX = d;
    return r;
}

} // namespace

TEST(RegressionInverse, QuadraticTakesTheRootNearerTheMeanX) {
    // Both 2 and -2 give 4. The mean of 2.5 selects 2, and the mirrored points below select -2.
    auto r = Curve({1, 2, 3, 4}, kWielomian2st, 0, 0, 1); // Y = X², mean X 2.5
    EXPECT_DOUBLE_EQ(r.oblicz_X(4), 2);
    auto left = Curve({-4, -3, -2, -1}, kWielomian2st, 0, 0, 1);
    EXPECT_DOUBLE_EQ(left.oblicz_X(4), -2);
}

TEST(RegressionInverse, QuadraticTieTakesThePlusRoot) {
    auto r = Curve({-2, -1, 1, 2}, kWielomian2st, 0, 0, 1); // mean X 0
    EXPECT_DOUBLE_EQ(r.oblicz_X(4), 2);
    // D = 0 − 4 · (−1) · 4 = 16, so the plus root is 4/2/(−1) = −2: the rule follows the sign in
    // the formula, not the larger X.
    auto falling = Curve({-2, -1, 1, 2}, kWielomian2st, 0, 0, -1);
    EXPECT_DOUBLE_EQ(falling.oblicz_X(-4), -2); // (√D − b)/2/c with c < 0
}

TEST(RegressionInverse, QuadraticAtItsMinimumAndBelowIt) {
    auto r = Curve({0, 1, 2, 3}, kWielomian2st, 3, -2, 1); // minimum 2 at X = 1
    // At the minimum D = 4 − 4 · 1 = 0, one double root. For the reading 1 below it, D = 4 − 8 =
    // −4 and no X exists.
    EXPECT_DOUBLE_EQ(r.oblicz_X(2), 1);
    EXPECT_TRUE(r.errorstr.isEmpty());
    EXPECT_EQ(r.oblicz_X(1), 0);
    EXPECT_EQ(r.errorstr, QStringLiteral("funkcja nie ma miejsc zerowych"));
    // The roots are -1 and 3, and the mean of 1.5 is nearer to 3.
    EXPECT_DOUBLE_EQ(r.oblicz_X(6), 3); // and the message goes with the next success
    EXPECT_TRUE(r.errorstr.isEmpty());
}

TEST(RegressionInverse, CubicWithOneRealRootUsesCardano) {
    auto r = Curve({0, 1, 2, 3}, kWielomian3st, 0, 0, 0, 1);
    EXPECT_NEAR(r.oblicz_X(8), 2, 1e-15);
    EXPECT_NEAR(r.oblicz_X(-27), -3, 1e-14);
    auto shifted = Curve({0, 1, 2, 3}, kWielomian3st, 1, 1, 0, 1); // X³ + X + 1
    // This root is not a round number, so it is checked by putting it back into the curve.
    EXPECT_NEAR(shifted.oblicz_Y(shifted.oblicz_X(5.5)), 5.5, 1e-13);
}

TEST(RegressionInverse, CubicWithThreeRealRootsFallsBackOnNewton) {
    auto r = Curve({0.8, 1.1, 1.4, 1.5}, kWielomian3st, 0, -1, 0, 1); // X³ − X, mean X 1.2
    // The roots are -1, 0 and 1; the search has to end at 1, the one nearest the mean.
    EXPECT_NEAR(r.oblicz_X(0), 1, 1e-15);
    EXPECT_TRUE(r.errorstr.isEmpty());
}

TEST(RegressionInverse, NewtonStopsOnAHorizontalTangent) {
    // For the reading 0.5 this curve has three real roots, so Newton is used. The slope 3X² − 3 is
    // 0 at the mean, so the first step would divide by zero.
    auto r = Curve({0, 0.5, 1.5, 2}, kWielomian3st, 0, -3, 0, 1); // X³ − 3X, flat at the mean X 1
    EXPECT_EQ(r.oblicz_X(0.5), 0);
    EXPECT_EQ(r.errorstr, QStringLiteral("dzielnie przez zero"));
}

TEST(RegressionInverse, NewtonRefusesWhenTheFitHadTooFewPoints) {
    // The coefficients of an earlier fit stay after a fit that failed on too few points.
    struct Case {
        std::vector<double> xs;
        TWariantWzoru wariant;
        const char* error;
    };
    const Case cases[] = {
        {{}, kWielomian3st, "za mała liczba danych"},
        {{0.8}, kWielomian3st, "za mała liczba danych"},
        {{0.8, 1.1, 1.4}, kWielomian3st, "za mała liczba danych"},
        {{}, kWielomian2st, "za mała liczba danych"},
        {{}, kNone, "nie wybrano wzoru"},
    };
    for (const Case& c : cases) {
        auto r = Curve(c.xs, c.wariant, 0, -1, 0, 1); // X³ − X: three real roots
        // The fit has to fail first: its message must still be there after the Newton call. Three
        // points are one too few for the four coefficients of a cubic.
        EXPECT_FALSE(r.Oblicz()) << c.xs.size();
        EXPECT_EQ(r.Oblicz_X_Newton(0), 0) << c.xs.size();
        EXPECT_EQ(r.errorstr, QString::fromUtf8(c.error)) << c.xs.size();
    }
    // Here Oblicz is not called at all, so the refusal must come from the inverse itself and not
    // from an old message.
    auto cubic = Curve({}, kWielomian3st, 0, -1, 0, 1);
    EXPECT_EQ(cubic.oblicz_X(0), 0);
    EXPECT_EQ(cubic.errorstr, QStringLiteral("za mała liczba danych"));
}

// Unlike the failures below, a zero slope gives 0 without any message.
TEST(RegressionInverse, ZeroSlopeGivesZeroForEveryFormulaDividingByIt) {
    for (TWariantWzoru w : {kOdzera, kLiniowa, kExpX, kXdoPot}) {
        auto r = Curve({1, 2, 3}, w, 1, 0);
        EXPECT_EQ(r.oblicz_X(3), 0) << int(w);
        EXPECT_TRUE(r.errorstr.isEmpty()) << int(w);
    }
}

TEST(RegressionInverse, ReadingWithoutAnXIsAnError) {
    auto inverse = Curve({1, 2, 3}, kOdwrotn, 2, 1);
    // The reading a would need an infinite X, as b/X never becomes 0.
    EXPECT_EQ(inverse.oblicz_X(2), 0); // Y = a
    EXPECT_EQ(inverse.errorstr, QStringLiteral("błąd w czasie obliczeń"));
    auto exponential = Curve({1, 2, 3}, kExpX, 2, 1);
    EXPECT_EQ(exponential.oblicz_X(-1), 0);
    EXPECT_EQ(exponential.errorstr, QStringLiteral("błąd w czasie obliczeń"));
}

TEST(RegressionInverse, DeltaFollowsTheCalibrationAndReplicateTerms) {
    PointsRegression fit({1, 2, 3, 4, 5}, {2.1, 3.9, 6.2, 7.8, 10.1}, kLiniowa);
    ASSERT_TRUE(fit.Oblicz());
    const double s = 10; // Σ(x − x̄)² of 1..5
    // The replicate term is 1/m, so a mean of 4 readings adds 0.25; m = 0 leaves it out.
    const auto expected = [&](double y, double replicateTerm) {
        const double dy = y - fit.Ysr;
        return std::fabs(std::sqrt(1.0 / 5 + replicateTerm + dy * dy / (fit.BX * fit.BX * s)) *
                         fit.RSD / fit.BX);
    };
    const TNiepewnosc withM = fit.Delta(5, 4, false);
    EXPECT_NEAR(withM.ustd, expected(5, 0.25), 1e-15);
    EXPECT_NEAR(withM.uext, withM.ustd * 3.1824, 1e-12); // t(3; 0,95)
    EXPECT_NEAR(fit.Delta(5, 0, false).ustd, expected(5, 0), 1e-15);

    RegressionSettings calibrationOnly;
    calibrationOnly.precisionOfCalibrationOnly = true;
    fit.UstawUstawienia(calibrationOnly);
    // With this setting on, the term for the 4 readings is dropped, and the result equals that for
    // m = 0.
    EXPECT_NEAR(fit.Delta(5, 4, false).ustd, expected(5, 0), 1e-15);
    const double logX = (5 - fit.AX) / fit.BX;
    // The derivative of 10 to the power L is ln 10 times that power, which turns the uncertainty
    // of the logarithm into that of the concentration.
    EXPECT_NEAR(fit.Delta(5, 4, true).ustd, std::log(10.0) * std::pow(10.0, logX) * expected(5, 0),
                1e-13);
}

TEST(RegressionInverse, DeltaOfALogarithmicCurveIsTheConcentrations) {
    // log10 X = 1..4 against 2,1 4,9 8,2 10,9, a reading of 6 averaged over 2: by hand
    // a = -0,9, b = 2,97, s = 0,177482, log10 X = 2,323232 (X = 210,49), the uncertainty of
    // the logarithm 0,0519674 and of the concentration ln 10 · 210,49 · 0,0519674.
    PointsRegression fit({1, 2, 3, 4}, {2.1, 4.9, 8.2, 10.9}, kLiniowa);
    ASSERT_TRUE(fit.Oblicz());
    const TNiepewnosc u = fit.Delta(6, 2, true);
    EXPECT_NEAR(u.ustd, 25.187168654468142, 1e-11);
    EXPECT_NEAR(u.uext, 25.187168654468142 * 4.3027, 1e-10); // t(2; 0,95)
    // Without the logarithm flag the same call gives the uncertainty of log10 X itself.
    EXPECT_NEAR(fit.Delta(6, 2, false).ustd, 0.051967441795018048, 1e-14);
}

TEST(RegressionInverse, DeltaOfAFlatCurveIsZero) {
    // The uncertainty divides by the slope, which is 0 here, so both values must be plain zeros
    // and not infinite.
    auto r = Curve({1, 2, 3}, kLiniowa, 1, 0);
    const TNiepewnosc u = r.Delta(1, 1, false);
    EXPECT_EQ(u.ustd, 0);
    EXPECT_EQ(u.uext, 0);
}
