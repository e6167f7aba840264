#include "model/WynikProbki.h"

#include "CurveReadings.h"
#include "StudyTestSupport.h"
#include "model/TLomiraV.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// Five levels of three readings; the expected values below were computed apart from the
// program, from the textbook formulas of the straight line and its inverse uncertainty
// (t for 3 degrees of freedom as the program's tables hold it: 3.1824 at 95 %, 5.8409 at 99 %).
void FillStraightLineCurve(TLomiraV& s) {
    lomira::test::FillCurveReadings(s, lomira::test::kPiecPoziomowPoTrzy);
}

// Stands for a cell left blank, as opposed to a reading of zero.
constexpr std::optional<double> kPusta = std::nullopt;

} // namespace

TEST(WynikProbki, StraightLineGivesXWithStandardAndExpandedUncertainty) {
    struct Case {
        const char* name;
        OdczytyProbki odczyty;
        bool tylkoKalibracja;
        Tprawd_testu p;
        int m;
        double srednia, x, u, U;
    };
    // The fit gives a = 0.0019 and b = 0.100233, so mean 0.250333 leads to x = 0.248433/0.100233 =
    // 2.4786. U is t·u: 3.1824·0.012523 = 0.039855 at 95 %, and at 99 % only t changes. With
    // calibration precision alone the share of the sample's own m readings drops out, so u falls
    // to 0.00797. Counting the blank cell as zero would give a mean of 0.168 instead of 0.252.
    const Case cases[] = {
        {"three readings",
         {0.250, 0.254, 0.247},
         false,
         Tprawd_testu::p95,
         3,
         0.25033333333333335,
         2.478550049883605,
         0.01252345241254641,
         0.03985463495768769},
        {"precision of calibration only",
         {0.250, 0.254, 0.247},
         true,
         Tprawd_testu::p95,
         3,
         0.25033333333333335,
         2.478550049883605,
         0.00797301165370345,
         0.025373312286745855},
        {"at 99 %",
         {0.250, 0.254, 0.247},
         false,
         Tprawd_testu::p99,
         3,
         0.25033333333333335,
         2.478550049883605,
         0.01252345241254641,
         0.07314823319644233},
        {"an empty cell is no reading",
         {0.250, kPusta, 0.254},
         false,
         Tprawd_testu::p95,
         2,
         0.252,
         2.4951779181908877,
         0.014247573680207279,
         0.045341478479891645},
        {"one reading",
         {0.45},
         false,
         Tprawd_testu::p95,
         1,
         0.45,
         4.470568673096109,
         0.01990663719082794,
         0.06335088219609084},
    };
    for (const Case& c : cases) {
        // A new environment for each case keeps one case's settings out of the next; they are set
        // before the fit.
        StudyEnvironment env;
        env.regresja.precisionOfCalibrationOnly = c.tylkoKalibracja;
        env.regresja.probabilities.t = c.p;
        TLomiraV s(env);
        FillStraightLineCurve(s);
        ASSERT_TRUE(s.Obliczenie_krzywej(kLiniowa));
        const TWynikProbki w = ObliczWynikProbki(s, c.odczyty);
        ASSERT_TRUE(w.ok()) << c.name;
        EXPECT_EQ(w.m, c.m) << c.name;
        EXPECT_NEAR(w.srednia, c.srednia, 1e-15) << c.name;
        EXPECT_NEAR(w.x, c.x, 1e-12) << c.name;
        ASSERT_TRUE(w.niepewnosc.has_value()) << c.name;
        EXPECT_NEAR(w.niepewnosc->ustd, c.u, 1e-13) << c.name;
        EXPECT_NEAR(w.niepewnosc->uext, c.U, 1e-13) << c.name;
        // Goes the other way, from U back to u, by dividing by t: 0.039855/3.1824 = 0.012523.
        EXPECT_NEAR(NiepewnoscStandardowa(s, c.U), c.u, 1e-13) << c.name;
    }
}

TEST(WynikProbki, SampleWithoutReadingsHasNoResult) {
    StudyEnvironment env;
    TLomiraV s(env);
    FillStraightLineCurve(s);
    ASSERT_TRUE(s.Obliczenie_krzywej(kLiniowa));
    // No cells and only blank cells must end alike, before any mean is divided by m = 0.
    for (const OdczytyProbki& odczyty : {OdczytyProbki{}, OdczytyProbki{kPusta, kPusta}}) {
        const TWynikProbki w = ObliczWynikProbki(s, odczyty);
        EXPECT_FALSE(w.ok());
        EXPECT_EQ(w.blad, QStringLiteral("brak odczytów"));
        EXPECT_EQ(w.m, 0);
        EXPECT_FALSE(w.niepewnosc.has_value());
    }
}

TEST(WynikProbki, QuadraticCurveHasNoUncertainty) {
    StudyEnvironment env;
    TLomiraV s(env);
    s.Setile(5);
    for (int i = 1; i <= 5; ++i) {
        s.Punkt(i).wart_x = i;
        s.Punkt(i).wart_y = 1 + 2.0 * i + 0.5 * i * i;
    }
    ASSERT_TRUE(s.Obliczenie_krzywej(kWielomian2st));
    // The mean 9.125 has two roots on this parabola, 2.5 and -6.5; the one within the levels 1 to
    // 5 is expected.
    const TWynikProbki w = ObliczWynikProbki(s, {9.0, 9.25});
    ASSERT_TRUE(w.ok()) << w.blad.toStdString();
    EXPECT_EQ(w.m, 2);
    EXPECT_NEAR(w.x, 2.5, 1e-10);
    // Missing uncertainty is not an error here: the result is still ok and has an x.
    EXPECT_FALSE(w.niepewnosc.has_value());
    EXPECT_FALSE(MaNiepewnosc(kWielomian2st));
    EXPECT_TRUE(MaNiepewnosc(kOdzera));
}

TEST(WynikProbki, LogarithmicCurveGivesTenToTheInverse) {
    lomira::test::LogarithmicCurve curve;
    TLomiraV& s = curve.s;
    ASSERT_TRUE(s.Obliczenie_krzywej(kLiniowa));
    // The readings are averaged before the inverse: 6.5 gives 10^1.5 = 31.6, while averaging the
    // two separate inverses would give about 34.0.
    const TWynikProbki w = ObliczWynikProbki(s, {6.0, 7.0});
    ASSERT_TRUE(w.ok());
    EXPECT_NEAR(w.x, std::pow(10.0, 1.5), 1e-12);
}

TEST(WynikProbki, FailedInverseGivesTheCurvesErrorAndNoX) {
    StudyEnvironment env;
    TLomiraV s(env);
    s.Setile(3);
    for (int i = 1; i <= 3; ++i) {
        s.Punkt(i).wart_x = i;
        s.Punkt(i).wart_y = 2 * std::exp(0.5 * i);
    }
    ASSERT_TRUE(s.Obliczenie_krzywej(kExpX));
    const TWynikProbki w = ObliczWynikProbki(s, {-1.0}); // a·exp(b·X) is never negative
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(w.blad, QStringLiteral("błąd w czasie obliczeń"));
    // x stays at 0 after a failure, so callers must ask ok() before using it.
    EXPECT_EQ(w.x, 0);
}
