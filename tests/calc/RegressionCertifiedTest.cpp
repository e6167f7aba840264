// Fits checked against the certified values of the NIST StRD linear regression data sets.
#include "PointsRegression.h"

#include <gtest/gtest.h>
#include <iomanip>

using namespace lomira;
using lomira::test::AgreeingDigits;
using lomira::test::LoadPoints;

namespace {

struct Certified {
    const char* name;
    // Pointer to a member, so that one table can name different fields of the fit.
    double TRegresjaPola::*field;
    double value;
    double digits; // the agreement demanded
};

// Reads each field through its member pointer. A demand of 12 digits allows a relative error of
// 1e-12, and an exact match counts as 17 digits. EXPECT lets the remaining fields be checked after
// a miss.
void ExpectAgreement(const TRegresja& fit, const std::vector<Certified>& expected) {
    for (const Certified& c : expected) {
        const double value = fit.*(c.field);
        EXPECT_GE(AgreeingDigits(value, c.value), c.digits)
            << c.name << " = " << std::setprecision(17) << value << ", certified " << c.value;
    }
}

} // namespace

TEST(RegressionCertified, NorrisStraightLine) {
    auto fit = LoadPoints("norris.txt", kLiniowa);
    // A failed fit ends the test here, with its own message, before any coefficient is compared.
    ASSERT_TRUE(fit.Oblicz()) << fit.errorstr.toStdString();
    // Shows that no point was lost on the way, neither in reading the file nor by the fit dropping
    // empty points at the end.
    EXPECT_EQ(fit.nn, 36);
    ExpectAgreement(fit, {
                             {"a", &TRegresjaPola::AX, -0.262323073774029, 12},
                             {"b", &TRegresjaPola::BX, 1.00211681802045, 13},
                             {"Sa", &TRegresjaPola::Sa, 0.232818234301152, 12},
                             {"Sb", &TRegresjaPola::Sb, 0.429796848199937e-03, 12},
                             {"RSD", &TRegresjaPola::RSD, 0.884796396144373, 12},
                             {"odchyl", &TRegresjaPola::odchyl, 0.884796396144373, 12},
                         });
    // The certified value is R squared while the fit holds R, so the sign of R is not covered
    // here.
    EXPECT_GE(AgreeingDigits(fit.R * fit.R, 0.999993745883712), 13);
    EXPECT_GE(AgreeingDigits(fit.RSS, 26.6173985294224), 12);
}

TEST(RegressionCertified, NoInt1LineThroughZero) {
    auto fit = LoadPoints("noint1.txt", kOdzera);
    ASSERT_TRUE(fit.Oblicz()) << fit.errorstr.toStdString();
    ExpectAgreement(fit, {
                             {"b", &TRegresjaPola::BX, 2.07438016528926, 14},
                             {"Sb", &TRegresjaPola::Sb, 0.165289256198347e-01, 13},
                             {"RSD", &TRegresjaPola::RSD, 3.56753034006338, 13},
                         });
    // A line through zero has no intercept, so both values must be exactly zero, without a
    // tolerance.
    EXPECT_EQ(fit.AX, 0);
    EXPECT_EQ(fit.Sa, 0);
}

TEST(RegressionCertified, PontiusQuadratic) {
    auto fit = LoadPoints("pontius.txt", kWielomian2st);
    ASSERT_TRUE(fit.Oblicz()) << fit.errorstr.toStdString();
    ExpectAgreement(fit, {
                             {"a", &TRegresjaPola::AX, 0.673565789473684e-03, 12},
                             {"b", &TRegresjaPola::BX, 0.732059160401003e-06, 12},
                             {"c", &TRegresjaPola::CX, -0.316081871345029e-14, 12},
                             {"RSD", &TRegresjaPola::RSD, 0.205177424076185e-03, 12},
                         });
    // The cubic coefficient has no part in a quadratic and must be exactly zero after the fit.
    EXPECT_EQ(fit.DX, 0);
    EXPECT_GE(AgreeingDigits(fit.R * fit.R, 0.999999900178537), 14);
}
