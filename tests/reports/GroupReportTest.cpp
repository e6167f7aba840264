/*
 * Checks the printed report on a group of control cards along its whole path: start values and
 * cards go into a group, Oblicz computes the tests, and PrintGroupReport writes them to a script
 * whose lines are searched for the expected text. One test runs with a comma and with a dot as
 * decimal separator; the other covers a group whose only card does not fit.
 */
#include "reports/cards/GroupReport.h"

#include "ScriptLines.h"
#include "cards/CardGroup.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/script/ReportScript.h"

#include <gtest/gtest.h>

namespace lomira {
namespace {

TLomiraP Card(int id, int n, double mean, double sd) {
    TLomiraP k;
    k.id = id;
    k.n = n;
    k.srednia = mean;
    k.odchyl = sd;
    k.symbol = QStringLiteral("K%1").arg(id);
    // The id doubles as the day of January, so it must lie between 1 and 31 to give a valid date.
    k.data = QDate(2026, 1, id);
    return k;
}

// The numbers follow the decimal separator of the settings; the level labels of the critical
// values are the report's own text and keep their comma.
class GroupReportSeparator : public ::testing::TestWithParam<QChar> {};

TEST_P(GroupReportSeparator, MembersWithTheirTestsAndTheNormativeValues) {
    const QChar sep = GetParam();
    const auto n = [sep](const char* number) {
        return QString::fromLatin1(number).replace(QLatin1Char('.'), sep);
    };
    Toblicz_grupe g;
    g.Dodaj_pocz(cShewhart, 10, 1, 20);
    g.opis = QStringLiteral("Grupa roczna");
    g.wskaznik = QStringLiteral("Azotany");
    g.metoda = QStringLiteral("UV");
    g.data_proj = QDate(2026, 2, 1);
    g.Dodaj_karte(Card(1, 10, 10.1, 1));
    g.Dodaj_karte(Card(2, 10, 10.0, 2));
    ASSERT_TRUE(g.Oblicz().ok());
    ReportScript script;
    PrintGroupReport(script, g, CardReportSettings{}, sep);
    const QStringList lines = test::Lines(script);
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("Wyniki obliczeń wartości normatywnych")));
    EXPECT_TRUE(
        all.contains(QStringLiteral("Substancja/wskaźnik: Azotany, metoda: UV, data: 2026-02-01")));
    EXPECT_TRUE(
        all.contains(QStringLiteral("Przyjęte wartości początkowe: X&*śr& = 10 s = 1 n = 20")));
    // Card 1 (SD 1, n = 10) meets the start values (s = 1, n = 20): the variance ratio is 1.00
    // with 19 and 9 degrees of freedom, and the means give 0.1 / sqrt(1/20 + 1/10) = 0.26 with 20
    // + 10 - 2 = 28.
    EXPECT_TRUE(lines.contains(QStringLiteral("|1|2026-01-01|K1|10|") + n("10.1") +
                               QStringLiteral("|1|") + n("1.00") + QStringLiteral(" / ") +
                               n("2.95") + QStringLiteral("&*(0,05;19,9)&|") + n("0.26") +
                               QStringLiteral(" / ") + n("2.05") + QStringLiteral("&*(0,05;28)&|")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("odchylenie std.: 1  z 1 kart.")));
    EXPECT_TRUE(all.contains(QStringLiteral("średnia: ")));
    EXPECT_TRUE(all.contains(QStringLiteral("należy wdrożyć działania zapobiegawcze.")));
    // The SD that did not join is struck out.
    bool struck = false;
    // Cells are addressed by column, then row; column 6 is the SD, as in the row expected above.
    // If several tables have four rows, the last one decides.
    for (const TQRToken& t : script.tokens())
        if (t.Name == tnTable && t.table->row == 4)
            struck = t.table->GetCellProc(6, 4).font &&
                     (t.table->GetCellProc(6, 4).font->style & fsStrikeOut);
    EXPECT_TRUE(struck);
}

INSTANTIATE_TEST_SUITE_P(Settings, GroupReportSeparator,
                         ::testing::Values(QLatin1Char(','), QLatin1Char('.')));

TEST(GroupReport, NoCommonValueCallsForCorrectiveAction) {
    Toblicz_grupe g;
    g.Dodaj_pocz(cShewhart, 10, 1, 20);
    // The mean lies 5 above the start mean and the variance ratio is 16, so neither value joins.
    g.Dodaj_karte(Card(1, 10, 15, 4));
    ASSERT_TRUE(g.Oblicz().ok());
    ReportScript script;
    PrintGroupReport(script, g, CardReportSettings{}, QLatin1Char(','));
    const QString all = test::Lines(script).join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("Należy podjąć działania korygujące.")));
    EXPECT_FALSE(all.contains(QStringLiteral("Obliczone wartości normatywne")));
}

} // namespace
} // namespace lomira
