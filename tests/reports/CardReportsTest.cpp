#include "../cards/CardTestSupport.h"
#include "../model/StudyTestSupport.h"
#include "ScriptLines.h"
#include "model/TLomiraV.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/cards/CusumReport.h"
#include "reports/cards/WarningSignalsReport.h"
#include "reports/script/ReportScript.h"

#include <gtest/gtest.h>

namespace lomira {
namespace {

using test::FillCard;
using test::Lines;
using test::MapNameLookup;

const QString kSignalsTitle = QStringLiteral(
    "Testy konfiguracji świadczących o przyczynach wyznaczalnych zmienności wg. PN-ISO 8258+AC1");

class CardReports : public ::testing::Test {
protected:
    CardReports() {
        names.substances[1] = {QStringLiteral("Azot azotanowy"), QString(),
                               QStringLiteral("stężenie"), QStringLiteral("mg/l")};
        env.nazwy = &names;
        card.id_substan = 1;
        card.data_pocz = card.data_kon = QDateTime(QDate(2026, 3, 2), QTime());
    }

    MapNameLookup names;
    StudyEnvironment env;
    TLomiraV card{env};
    CardReportSettings settings;
    ReportScript script;
};

QStringList SignalRows(const std::vector<QString>& results) {
    const char* names[] = {
        "Jeden wynik leży poza granicą dopuszczalną",
        "Dziewięć kolejnych wyników po tej samej stronie średniej",
        "Sześć kolejnych wyników stale rosnących lub malejących",
        "Czternaście wyników po kolei przemiennie rosnących i malejących",
        "Dwa wyniki z trzech kolejnych leżą poza granicami ostrzegawczymi",
        "Cztery z pięciu kolejnych wyników leżących poza  granicą ostrzegawczą",
        "Piętnaście kolejnych wyników w strefie C powyżej lub poniżej linii centralnej",
        "Osiem kolejnych wyników po obu stronach średniej lecz żaden w strefie C"};
    QStringList rows{QStringLiteral("|Test|Występuje|")};
    for (int t = 1; t <= 8; ++t)
        rows << QStringLiteral("|%1.  %2|%3|")
                    .arg(t)
                    .arg(QString::fromUtf8(names[t - 1]),
                         results.at(static_cast<std::size_t>(t - 1)));
    return rows;
}

} // namespace

TEST_F(CardReports, WarningSignalsOfAMeanCard) {
    // Centre 0, SD 1: points 2 and 4 lie beyond the action and the warning limits.
    FillCard(card, cShewhart, {0.5, 3.5, 0, -3.2, 0.2});
    card.WartNorm = {true, false, 0, 0, 1, 0};
    script.ReportLine(QStringLiteral("poprzednia treść"));
    ASSERT_TRUE(PrintWarningSignals(script, card, settings, true));
    QStringList expected{kSignalsTitle, QStringLiteral("dla: Azot azotanowy      02.03.2026"),
                         QStringLiteral(" ")};
    expected << SignalRows({QStringLiteral("+    (2)"), QStringLiteral("-"), QStringLiteral("-"),
                            QStringLiteral("-"), QStringLiteral("+    (2)"), QStringLiteral("-"),
                            QStringLiteral("-"), QStringLiteral("-")})
             << QStringLiteral("Występują przyczyny wyznaczalnych zmienności.")
             << QStringLiteral(" ");
    EXPECT_EQ(Lines(script).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
}

TEST_F(CardReports, WarningSignalsOfBothRangesAppendedToTheCombinedReport) {
    FillCard(card, cKartaZakresu, {9, 9.1, 8.9, 9.05}, {1, 1.1, 0.9, 1.05});
    card.nazwy_zakr = {QStringLiteral("10"), QStringLiteral("90")};
    script.ReportLine(QStringLiteral("poprzednia treść"));
    ASSERT_TRUE(PrintWarningSignals(script, card, settings, false));
    const QStringList lines = Lines(script);
    const std::vector<QString> none(8, QStringLiteral("-"));
    QStringList expected{QStringLiteral("poprzednia treść "), kSignalsTitle, QStringLiteral(" ")};
    for (const char* zakres : {"10", "90"})
        expected << QStringLiteral("Zakres ") + QString::fromLatin1(zakres) << SignalRows(none)
                 << QStringLiteral("Brak przyczyn wyznaczalnych zmienności.")
                 << QStringLiteral(" ");
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(env.biezacyZakres, zGorny);
}

TEST_F(CardReports, WarningSignalsStopAtACardThatCannotBeComputed) {
    FillCard(card, cShewhart, {5});
    const Status status = PrintWarningSignals(script, card, settings, true);
    ASSERT_FALSE(status);
    EXPECT_TRUE(status.error().startsWith(QStringLiteral("wystąpił błąd w czasie obliczeń")));
    EXPECT_EQ(WarningSignalsFailureCaption(), QStringLiteral("Nie można sporządzić zestawienia"));
    EXPECT_EQ(Lines(script).size(), 3);
}

TEST_F(CardReports, CusumTableWithItsRunningSum) {
    FillCard(card, cCusum, {101, 99, 103, 5}, {100, 100, 100, 0});
    card.Punkt(2).nr_proby = QStringLiteral("P-2");
    card.Punkt(1).data = QDateTime(QDate(2026, 3, 2), QTime());
    settings.drukujNumeryProb = true;
    ASSERT_TRUE(PrintCusumReport(script, card, settings));
    const QStringList expected{QStringLiteral(" "),
                               QStringLiteral("Karta CUSUM dla Azot azotanowy"),
                               QStringLiteral("02.03.2026"),
                               QStringLiteral(" "),
                               QStringLiteral("|Lp.|Data|Nr próby|ri|xi|(xi-ri)/ri*100%|cusum|"),
                               QStringLiteral("||||mg/l|mg/l||%|"),
                               QStringLiteral("|1|02.03.2026||100,0|101,0|1,00|1,00|"),
                               QStringLiteral("|2||P-2|100,0|99,0|-1,00|0,00|"),
                               QStringLiteral("|3|||100,0|103,0|3,00|3,00|"),
                               QStringLiteral("|4|||0,0|5,0|0,00|3,00|")};
    EXPECT_EQ(Lines(script).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());

    FillCard(card, cCusum, {});
    EXPECT_FALSE(PrintCusumReport(script, card, settings));
}

} // namespace lomira
