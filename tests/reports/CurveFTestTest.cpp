/*
 * Checks the F test that decides whether two calibration curves may share averaged coefficients.
 * Fill builds each curve from a known line plus chosen deviations, so the residual variances and
 * the verdict are known beforehand. PorownajKrzywe is checked for its numbers, TestFKrzywych for
 * the printed report or the message on failure, and TestFDwochBadan for showing the report,
 * appending it or handing a control card to a callback.
 */
#include "../model/StudyTestSupport.h"
#include "CountingViewer.h"
#include "ScriptLines.h"
#include "ScriptedPrompt.h"
#include "model/TLomiraVD.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "reports/calibration/CurveFTest.h"
#include "reports/script/ReportScript.h"

#include <gtest/gtest.h>

namespace lomira {
namespace {

using test::CountingViewer;
using test::Lines;
using test::MapNameLookup;
using test::ScriptedPrompt;

// The lines without the blanks that pad the numbers and end every paragraph.
QStringList Trimmed(const ReportScript& script) {
    QStringList lines;
    for (const QString& line : Lines(script))
        lines << line.simplified();
    return lines;
}

// Single readings at X = 1..n: Y = a + b X + the deviation given for each point.
void Fill(TLomiraV& s, double a, double b, const std::vector<double>& deviations) {
    s.Setile_powt(1);
    s.Setile(static_cast<int>(deviations.size()));
    for (int i = 1; i <= s.ile(); ++i) {
        s.Punkt(i).wart_x = i;
        s.Punkt(i).wart_y = a + b * i + deviations.at(static_cast<std::size_t>(i - 1));
        s.Punkt(i).odczyty.at(1) = s.Punkt(i).wart_y;
    }
}

class CurveFTestTest : public ::testing::Test {
protected:
    CurveFTestTest() {
        names.substances[1] = {QStringLiteral("Azotany"), {}, {}, QStringLiteral("mg/l")};
        env.nazwy = &names;
        open.id_substan = 1;
        open.symbol = QStringLiteral("K1");
        // The number of compared studies is set before the first one is addressed; Dodatkowe
        // counts from 1.
        open.ile_porown_kart = 1;
        open.Dodatkowe(1).symbol = QStringLiteral("K2");
    }

    MapNameLookup names;
    StudyEnvironment env;
    TLomiraVD open{env};
    ReportScript script;
    CalibrationReportSettings settings;
    ScriptedPrompt prompt;
};

TEST_F(CurveFTestTest, EqualVariancesAverageTheCoefficients) {
    // The deviations sum to 0 and are uncorrelated with X, so the fit returns a and b exactly.
    // Both curves share them, hence F = 1, and the averages are b = (2.0 + 2.2) / 2 = 2.1 and a =
    // 0.2. Each curve has 5 - 2 = 3 degrees of freedom.
    Fill(open, 0.1, 2.0, {0.01, -0.02, 0, 0.02, -0.01});
    Fill(open.Dodatkowe(1), 0.3, 2.2, {0.01, -0.02, 0, 0.02, -0.01});
    const Result<CurveFComparison> t = PorownajKrzywe(open, open.Dodatkowe(1), Tprawd_testu::p95);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->f, 1.0, 1e-9);
    EXPECT_NEAR(t->s1, t->s2, 1e-12);
    EXPECT_TRUE(t->moznaUsredniac);
    EXPECT_NEAR(t->b, 2.1, 1e-9);
    EXPECT_NEAR(t->a, 0.2, 1e-9);

    ASSERT_TRUE(TestFKrzywych(script, open, 1, true, settings, prompt));
    const QStringList lines = Trimmed(script);
    EXPECT_EQ(lines.at(0), QStringLiteral("Test F-Snedecora dla dwóch krzywych kalibracji"));
    EXPECT_EQ(lines.at(2), QStringLiteral("Oznaczenie: Azotany"));
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("I lomira kalibracji n = 5 K1 ")));
    EXPECT_TRUE(lines.at(4).startsWith(QStringLiteral("II lomira kalibracji n = 5 K2 ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Odczyt z tabeli Fkryt&*(3,3; 0,95)&= 9,28")));
    EXPECT_TRUE(lines.contains(QStringLiteral("F < Fk można uśredniać współczynniki krzywej.")));
    EXPECT_TRUE(lines.last().startsWith(
        QStringLiteral("Średni współczynnik przesunięcia prostej (a) = 0,20000")));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(CurveFTestTest, ALargerSecondVarianceIsOnTopWithItsDegreesOfFreedomFirst) {
    Fill(open, 0.1, 2.0, {0.001, -0.002, 0.001, 0.002, -0.001});
    // Six points with much larger scatter. The larger variance goes into the numerator, so F stays
    // at or above 1, and its 6 - 2 = 4 degrees of freedom come before the 3 of the first curve.
    // Swapping them would look up a different critical value.
    Fill(open.Dodatkowe(1), 0.1, 2.0, {0.3, -0.4, 0.2, 0.5, -0.3, 0.1});
    const Result<CurveFComparison> t = PorownajKrzywe(open, open.Dodatkowe(1), Tprawd_testu::p95);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->s2Wieksza);
    EXPECT_EQ(t->nu1, 4);
    EXPECT_EQ(t->nu2, 3);
    EXPECT_DOUBLE_EQ(t->f, t->s2 / t->s1);
    EXPECT_FALSE(t->moznaUsredniac);

    // The false argument leaves out the line naming the substance.
    ASSERT_TRUE(TestFKrzywych(script, open, 1, false, settings, prompt));
    const QStringList lines = Trimmed(script);
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Oznaczenie")));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("Stosunek wariancji F = s2&^2&/s1&^2& = "));
    }));
    EXPECT_TRUE(lines.contains(QStringLiteral("Odczyt z tabeli Fkryt&*(4,3; 0,95)&= 9,12")));
    EXPECT_EQ(lines.last(), QStringLiteral("F>Fk - nie można uśredniać współczynników krzywej"));
}

TEST_F(CurveFTestTest, AZeroVarianceMakesNoReportAndSaysWhy) {
    // The points lie on the line, so the first variance is zero and would be the divisor of F. The
    // report must stop before writing anything.
    Fill(open, 0.1, 2.0, {0, 0, 0, 0, 0});
    Fill(open.Dodatkowe(1), 0.1, 2.0, {0.01, -0.02, 0, 0.02, -0.01});
    EXPECT_FALSE(TestFKrzywych(script, open, 1, true, settings, prompt));
    EXPECT_TRUE(Lines(script).isEmpty());
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("Nie można obliczyć F"));
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("dzielenie przez zero"));
}

TEST_F(CurveFTestTest, TheTestOfTwoStudiesShowsTheReportOrEndsASection) {
    Fill(open, 0.1, 2.0, {0.01, -0.02, 0, 0.02, -0.01});
    Fill(open.Dodatkowe(1), 0.3, 2.2, {0.01, -0.02, 0, 0.02, -0.01});
    CountingViewer viewer;
    script.ReportLine(QStringLiteral("wcześniej"));
    // With true the script is restarted and the report shown; the empty callback is enough because
    // these studies are curves.
    TestFDwochBadan(script, viewer, open, 1, true, settings, prompt, {});
    EXPECT_EQ(viewer.shown, 1);
    EXPECT_NE(Lines(script).first(), QStringLiteral("wcześniej"));

    // With false the report only joins a larger document: nothing new is shown, and a blank line
    // closes the section.
    TestFDwochBadan(script, viewer, open, 1, false, settings, prompt, {});
    EXPECT_EQ(viewer.shown, 1);
    EXPECT_TRUE(Trimmed(script).last().isEmpty());

    // A study of a card type goes to the callback with the number of the compared study. The
    // callback returns false here, so the viewer count stays at 1.
    open.typ_danych = cShewhart;
    int cardTests = 0;
    TestFDwochBadan(script, viewer, open, 1, true, settings, prompt,
                    [&](ReportScript&, TLomiraVD&, int k) {
                        EXPECT_EQ(k, 1);
                        ++cardTests;
                        return false;
                    });
    EXPECT_EQ(cardTests, 1);
    EXPECT_EQ(viewer.shown, 1);
}

} // namespace
} // namespace lomira
