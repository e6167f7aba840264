// Fits of scattered points against values computed independently of the program: the
// linearised formulas from the least squares of their transformed points (double
// arithmetic), the polynomials and the line through zero in exact rational arithmetic.
#include "PointsRegression.h"
#include "stats/StudentT.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>

using namespace lomira;
using lomira::test::PointsRegression;

namespace {

// Every value below agrees with its reference to this relative error.
constexpr double kRelative = 1e-11;

struct Expected {
    const char* name;
    double TRegresjaPola::*field;
    double value;
};

void ExpectValues(const TRegresja& fit, const char* curve, const std::vector<Expected>& values) {
    for (const Expected& e : values) {
        const double value = fit.*(e.field);
        EXPECT_NEAR(value, e.value, kRelative * std::fabs(e.value))
            << curve << ' ' << e.name << " = " << std::setprecision(17) << value;
    }
}

const std::vector<double> kLinearisedX{0.5, 1, 2, 3, 5, 8};

} // namespace

// a and b from the line through the transformed points, r of the transformed points, the
// residual sum on the scale of the readings with n - 2 degrees of freedom.
TEST(RegressionScattered, LinearisedFormulas) {
    const struct {
        TWariantWzoru wariant;
        std::vector<double> ys;
        double a, b, r, sxx, rss;
    } cases[] = {
        {kOdwrotn,
         {5.6, 3.4, 2.55, 2.2, 1.95, 1.78},
         1.5171981461610469,
         2.0144635967215359,
         0.99893065460933883,
         2.5347800925925927,
         0.022034549896121004},
        {kExpX,
         {0.62, 0.66, 0.93, 1.2, 2.2, 5.6},
         0.50735474116534429,
         0.2973688501130976,
         0.9991699550954104,
         39.875,
         0.020347853253331723},
        {kXdoPot,
         {1.27, 2.05, 3.2, 4.3, 6.2, 8.9},
         2.0307928321937077,
         0.69737257567663669,
         0.99957945599273834,
         5.2622096433586538,
         0.073824673859070739},
    };
    for (const auto& c : cases) {
        PointsRegression fit(kLinearisedX, c.ys, c.wariant);
        ASSERT_TRUE(fit.Oblicz()) << FormulaNames().at(c.wariant).toStdString();
        const std::string curve = FormulaNames().at(c.wariant).toStdString();
        ExpectValues(fit, curve.c_str(),
                     {{"a", &TRegresjaPola::AX, c.a},
                      {"b", &TRegresjaPola::BX, c.b},
                      {"r", &TRegresjaPola::R, c.r},
                      {"SXX", &TRegresjaPola::SXX, c.sxx},
                      {"RSS", &TRegresjaPola::RSS, c.rss},
                      {"wariancja", &TRegresjaPola::wariancja, c.rss / 4},
                      {"RSD", &TRegresjaPola::RSD, std::sqrt(c.rss / 4)},
                      {"odchyl", &TRegresjaPola::odchyl, std::sqrt(c.rss / 4)}});
        EXPECT_EQ(fit.nF(), 4) << curve;
    }
}

// Normal equations solved in fractions; the variance has n - p degrees of freedom and r is
// the square root of the explained share of the centred sum of squares.
TEST(RegressionScattered, Polynomials) {
    const std::vector<double> xs{1, 2, 3, 4, 5, 6, 7};
    const std::vector<double> ys{1.32, 2.05, 3.31, 5.42, 8.63, 13.05, 19.01};
    const struct {
        TWariantWzoru wariant;
        double a, b, c, d, wariancja, r;
        int nF;
    } cases[] = {
        {kWielomian2st, 2.3642857142857143, -1.3336904761904762, 0.52559523809523812, 0,
         0.078605952380952387, 0.99938165498452414, 4},
        {kWielomian3st, 0.99428571428571433, 0.22658730158730159, 0.068928571428571422,
         0.038055555555555558, 0.00053571428571428574, 0.9999968403693732, 3},
    };
    for (const auto& c : cases) {
        PointsRegression fit(xs, ys, c.wariant);
        ASSERT_TRUE(fit.Oblicz()) << FormulaNames().at(c.wariant).toStdString();
        const std::string curve = FormulaNames().at(c.wariant).toStdString();
        ExpectValues(fit, curve.c_str(),
                     {{"a", &TRegresjaPola::AX, c.a},
                      {"b", &TRegresjaPola::BX, c.b},
                      {"c", &TRegresjaPola::CX, c.c},
                      {"wariancja", &TRegresjaPola::wariancja, c.wariancja},
                      {"RSD", &TRegresjaPola::RSD, std::sqrt(c.wariancja)},
                      {"r", &TRegresjaPola::R, c.r}});
        EXPECT_NEAR(fit.DX, c.d, kRelative * std::fabs(c.d)) << curve;
        EXPECT_EQ(fit.nF(), c.nF) << curve;
    }
}

// b = Σxy/Σx², the residuals Σy² - b²Σx² with n - 1 degrees of freedom, the spread of b
// from Σx², and r the ordinary correlation of the points.
TEST(RegressionScattered, LineThroughZero) {
    PointsRegression fit({1, 2, 3, 4, 5}, {2.1, 3.9, 6.2, 7.8, 10.1}, kOdzera);
    ASSERT_TRUE(fit.Oblicz());
    const double sb = 0.022286637585693204;
    ExpectValues(fit, "Y = b * X",
                 {{"b", &TRegresjaPola::BX, 2.0036363636363634},
                  {"RSS", &TRegresjaPola::RSS, 0.10927272727272727},
                  {"wariancja", &TRegresjaPola::wariancja, 0.027318181818181818},
                  {"RSD", &TRegresjaPola::RSD, 0.16528212794546729},
                  {"r", &TRegresjaPola::R, 0.99865175556896557},
                  {"Sb", &TRegresjaPola::Sb, sb},
                  {"CI_Beta", &TRegresjaPola::CI_Beta, 2.7764 * sb}});
    EXPECT_DOUBLE_EQ(TKryt95(4), 2.7764);
}
