#include "reports/cards/CardComparisonReports.h"

#include "../cards/CardTestSupport.h"
#include "ScriptLines.h"
#include "model/TLomiraVD.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/cards/CardsComparisonReport.h"
#include "reports/script/ReportScript.h"

#include <gtest/gtest.h>

namespace lomira {
namespace {

using test::FillCard;
using test::Lines;

// The two sets have means 10.05 and 10.00 but very different spread, so the F test finds a
// difference and the T test does not.
const std::vector<double> kAktualna20{10.35, 9.75, 10.25, 9.85, 10.45, 9.65, 10.15,
                                      9.95,  10.3, 9.8,   10.4, 9.7,   10.2, 9.9,
                                      10.1,  10.0, 10.35, 9.75, 10.25, 9.85};
const std::vector<double> kPoprzednia15{10.0,  10.1, 9.9,  10.05, 9.95, 10.0,  10.1, 9.9,
                                        10.02, 9.98, 10.0, 10.08, 9.92, 10.03, 9.97};

// Collapses runs of spaces and trims the ends, so the expected lines do not depend on column
// padding.
QStringList Simplified(const ReportScript& script) {
    QStringList lines;
    for (const QString& line : Lines(script))
        lines << line.simplified();
    return lines;
}

// Sets up a current card of 20 values and one comparison card of 15. The counts matter to the
// expected texts: they give 19 and 14 degrees of freedom for F, and 20+15-2 = 33 for T.
class CardComparisonReports : public ::testing::Test {
protected:
    CardComparisonReports() {
        // The expected numbers are written with a comma, so the separator is set here and not left
        // to the environment's default.
        env.regresja.decimalSeparator = QLatin1Char(',');
        FillCard(open, cShewhart, kAktualna20);
        FillCard(open.Dodatkowe(1), cShewhart, kPoprzednia15);
        // Says how many comparison cards are in use; one is filled above.
        open.ile_porown_kart = 1;
        open.symbol = QStringLiteral("K20");
        open.Dodatkowe(1).symbol = QStringLiteral("K15");
    }

    StudyEnvironment env;
    TLomiraVD open{env};
    ReportScript script;
    CardReportSettings settings;
    TestProbabilities poziomy;
};

TEST_F(CardComparisonReports, PreviousCardReportGivesTestsConclusionsAndNextValues) {
    const auto wynik = PorownajZPoprzednia(open, open.Dodatkowe(1), settings.opcje, poziomy,
                                           TOpcjaUsredniania::uKazdyTestOsobno);
    ASSERT_TRUE(wynik);
    // The issue date is passed in, which keeps the printed line the same on whatever day the test
    // runs.
    PrintPorownanieZPoprzednia(script, open, open.Dodatkowe(1), *wynik, settings,
                               QDate(2026, 12, 15));
    const QStringList lines = Simplified(script);
    // F exceeds its critical value (15.62 > 2.40), so the variances differ, while T stays below
    // (0.73 < 2.03), so the means do not. Both conclusions are printed; the first does not
    // suppress the second.
    const QStringList expected{
        QStringLiteral("DATA WYDANIA 2026-12-15"),
        QStringLiteral("|PORÓWNANIE: karty aktualnej nr K20|poprzedniej nr K15|"),
        QStringLiteral("|T&*obl& = 0,73|T&*kryt& = 2,03|"),
        QStringLiteral("|F&*obl& = 15,62|F&*kryt& = 2,40|"),
        QStringLiteral("Wariancje dwóch populacji nie są jednolite. F&*obl& > F&*kryt&"),
        QStringLiteral("Różnica między średnimi dwóch populacji nie jest istotna. "
                       "T&*obl&< T&*kryt&"),
        QStringLiteral("Wartości naniesione na kolejną kartę nr....."),
        QStringLiteral("Data i podpis"),
    };
    for (const QString& line : expected)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n"
                                          << lines.join(QLatin1Char('\n')).toStdString();
    // The mean for the next card is taken over the values of both: (20·10.05 + 15·10.00)/35 =
    // 351/35 = 10.029.
    EXPECT_TRUE(lines.filter(QStringLiteral("Xśr = 10,029")).size() == 1)
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("Granica kontrolna Xśr ± 3*S = ")).size() == 1);
}

TEST_F(CardComparisonReports, FAndTReportsOfTwoCards) {
    ASSERT_TRUE(PrintTestFKart(script, open, 1, settings, poziomy));
    QStringList lines = Simplified(script);
    EXPECT_TRUE(lines.contains(QStringLiteral("Test F dla dwóch kart kontrolnych średniej")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Stosunek wariancji F = s1&^2&/s2&^2& = 15,62")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Odczyt z tabeli Fkryt&*(19,14; 0,95)&= 2,40")));
    EXPECT_TRUE(lines.contains(QStringLiteral("F > Fkryt")));
    EXPECT_TRUE(lines.filter(QStringLiteral("Średnie odchylenie")).isEmpty());

    // Printing appends to the script, so it is cleared to keep the F report's lines out of the
    // checks on the T report.
    script.Clear();
    ASSERT_TRUE(PrintTestTKart(script, open, 1, settings, poziomy));
    lines = Simplified(script);
    EXPECT_TRUE(lines.contains(QStringLiteral("Test T dla dwóch kart kontrolnych średniej")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|n|20|15|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Tobl =0,73 Tkr&*(33; 0,95)&= 2,03")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Tobl < Tkr")));
    EXPECT_EQ(lines.filter(QStringLiteral("x&*3& = 10,02")).size(), 1)
        << lines.join(QLatin1Char('\n')).toStdString();

    // Swapped: the previous card's variance is on top, with its degrees of freedom first.
    FillCard(open, cShewhart, kPoprzednia15);
    // The ratio stays 15.62 because the larger variance goes on top again; only the labels turn
    // round to s2 over s1.
    FillCard(open.Dodatkowe(1), cShewhart, kAktualna20);
    script.Clear();
    ASSERT_TRUE(PrintTestFKart(script, open, 1, settings, poziomy));
    lines = Simplified(script);
    EXPECT_TRUE(lines.contains(QStringLiteral("Stosunek wariancji F = s2&^2&/s1&^2& = 15,62")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Odczyt z tabeli Fkryt&*(19,14; 0,95)&= 2,40")));
}

// Two cards whose variances (2.5 and 3.5) and means (3 and 4.5) agree: the F report gives
// the pooled SD sqrt((4 * 2.5 + 5 * 3.5) / 9) = 1.748, the t report t = 1.417 and the
// common mean 42 / 11, all worked out by hand.
TEST_F(CardComparisonReports, PassingTestsGiveThePooledSdAndTheCommonMean) {
    FillCard(open, cShewhart, {1, 2, 3, 4, 5});
    FillCard(open.Dodatkowe(1), cShewhart, {2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(PrintTestFKart(script, open, 1, settings, poziomy));
    QStringList lines = Simplified(script);
    EXPECT_TRUE(lines.contains(QStringLiteral("Stosunek wariancji F = s2&^2&/s1&^2& = 1,40")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Odczyt z tabeli Fkryt&*(5,4; 0,95)&= 6,26")));
    EXPECT_TRUE(lines.contains(QStringLiteral("F < Fkryt")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Średnie odchylenie dla nowej karty wynosi: 1,748")))
        << lines.join(QLatin1Char('\n')).toStdString();

    script.Clear();
    ASSERT_TRUE(PrintTestTKart(script, open, 1, settings, poziomy));
    lines = Simplified(script);
    EXPECT_TRUE(lines.contains(QStringLiteral("Tobl =1,42 Tkr&*(9; 0,95)&= 2,26")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Tobl < Tkr")));
    EXPECT_TRUE(lines.contains(QStringLiteral("x&*3& = 3,8182")))
        << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CardComparisonReports, RefusalsOfTheTwoCardReports) {
    // Three equal values have zero variance, which the F ratio would have to divide by.
    FillCard(open.Dodatkowe(1), cShewhart, {10, 10, 10});
    const Status zero = PrintTestFKart(script, open, 1, settings, poziomy);
    ASSERT_FALSE(zero);
    EXPECT_TRUE(zero.error().contains(QStringLiteral("dzielenie przez zero")));
    // Only one comparison card is set, so asking for number 2 is refused.
    EXPECT_FALSE(PrintTestTKart(script, open, 2, settings, poziomy));
    // One value gives no spread and is refused with its count in the message; two are enough.
    FillCard(open, cShewhart, {10});
    EXPECT_EQ(ZaMaloOdczytowDoZestawienia(open),
              QStringLiteral("Zestawienie niedostępne\rZa mało odczytów (1)   "));
    FillCard(open, cShewhart, {10, 11});
    EXPECT_TRUE(ZaMaloOdczytowDoZestawienia(open).isEmpty());
}

TEST_F(CardComparisonReports, StatisticsOfSeveralCards) {
    TLomiraV trzecia(env);
    FillCard(trzecia, cShewhart, {1, 2, 3, 4, 5});
    // The reference mean that the systematic error is measured against.
    trzecia.WartNorm.srednia1 = 2.5;
    TLomiraV bledna(env);
    FillCard(bledna, cShewhart, {});
    const auto kolumny =
        StatystykiKart({&open, &open.Dodatkowe(1), &trzecia, &bledna}, settings.opcje, poziomy);
    ASSERT_TRUE(kolumny);
    ASSERT_EQ(kolumny->size(), 4u);
    const StatystykaKarty& k3 = kolumny->at(2);
    EXPECT_EQ(k3.n, 5);
    EXPECT_DOUBLE_EQ(k3.srednia, 3);
    // 1..5: symmetric, so no skewness; excess kurtosis of a uniform run of five is -1.2.
    EXPECT_NEAR(k3.skosnosc, 0, 1e-12);
    // Fourth powers of the deviations sum to 34, over s⁴ = 6.25 that is 5.44; the sample formula
    // then gives 30/24·5.44 - 48/6 = 6.8 - 8 = -1.2.
    EXPECT_NEAR(k3.kurtoza, -1.2, 1e-12);
    // √n·|mean - reference|/s = √5·0.5/√2.5 = 0.707.
    EXPECT_NEAR(k3.bladSystematyczny, std::sqrt(5.0) * 0.5 / std::sqrt(2.5), 1e-12);
    EXPECT_NEAR(k3.zmiennosc, std::sqrt(2.5) / 3 * 100, 1e-12);
    EXPECT_DOUBLE_EQ(k3.tKrytWlasne, 2.7764);
    // The first card is what the others are compared with, so it has no test values of its own.
    EXPECT_FALSE(kolumny->at(0).f);
    const StatystykaKarty& k2 = kolumny->at(1);
    // Checked before the optional values are dereferenced below.
    ASSERT_TRUE(k2.f && k2.fKryt && k2.t && k2.tKryt);
    EXPECT_NEAR(*k2.f, 15.615196932729244, 1e-7);
    EXPECT_DOUBLE_EQ(*k2.fKryt, 2.40);
    EXPECT_NEAR(*k2.t, 0.726333992864473, 1e-9);
    EXPECT_DOUBLE_EQ(*k2.tKryt, 2.0345);
    // A card without values is marked as not computed and does not stop the other columns.
    EXPECT_FALSE(kolumny->at(3).obliczona);

    PrintPorownanieKart(
        script, QStringLiteral("Azotany"),
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
        *kolumny, settings, poziomy, QLatin1Char(','));
    const QStringList lines = Simplified(script);
    EXPECT_TRUE(lines.contains(QStringLiteral("Porównanie matematyczno-statystyczne")));
    EXPECT_TRUE(lines.contains(QStringLiteral("3. c")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|Nr karty|1|2|3|4|")));
    // The failed card keeps its column: its cells stay blank, except for the error word in the row
    // of means.
    EXPECT_TRUE(lines.contains(QStringLiteral("|n|20|15|5||")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("|Średnia|10,05|10|3|Błąd!|")));
    // For the third card its own variance is the larger one and stands on top, 2.5/0.0674 = 37.1.
    EXPECT_TRUE(lines.contains(QStringLiteral("|Test F P=0,95||15,6152|37,10938||")));
    // The degrees of freedom are 33 for the second card and 20+5-2 = 23 for the third.
    EXPECT_TRUE(lines.contains(QStringLiteral("|T&*kryt&||2,0345|2,0687||")));

    // Unlike the empty card, one with equal values makes the whole computation fail, since its
    // zero variance would be a divisor.
    TLomiraV plaska(env);
    FillCard(plaska, cShewhart, {4, 4, 4, 4});
    const auto zero = StatystykiKart({&open, &plaska}, settings.opcje, poziomy);
    ASSERT_FALSE(zero);
    EXPECT_EQ(zero.error(), QStringLiteral("dzielenie przez zero"));
}

} // namespace
} // namespace lomira
