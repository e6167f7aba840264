/*
 * Tests the printed recovery report for its two table layouts, one with added amounts and one with
 * volumes. The fixture sets up one study with a named substance, Points fills in its measurements,
 * and the report is then printed into the script. Lines turns the script into text rows with cells
 * between bars, which are compared whole, so rounding, dashes for missing values and column order
 * are checked together. Points resets the values it writes, so a test's own changes to a point
 * must follow it.
 */
#include "reports/cards/RecoveryReport.h"

#include "../model/StudyTestSupport.h"
#include "CountingViewer.h"
#include "ScriptLines.h"
#include "model/TLomiraV.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/script/ReportScript.h"

#include <gtest/gtest.h>

namespace lomira {
namespace {

using test::Lines;

class RecoveryReport : public ::testing::Test {
protected:
    RecoveryReport() {
        // Stored under 1, the number that id_substan holds below. The unit is given as ug/l and
        // the table heads print it as µg/l.
        names.substances[1] = {QStringLiteral("Ołów"), QString(), QStringLiteral("stężenie"),
                               QStringLiteral("ug/l")};
        env.nazwy = &names;
        env.regresja.decimalSeparator = QLatin1Char(',');
        study.id_substan = 1;
        study.typ_danych = cKartaOdzysku;
        // The period is a single day, which the one-point report prints as the date of its point.
        study.data_pocz = study.data_kon = QDateTime(QDate(2026, 3, 2), QTime());
    }

    // Points of c0 = 1 and the added amounts, with two readings each.
    void Points(const std::vector<std::array<double, 3>>& points) {
        study.Setile_powt(2);
        study.Setile(static_cast<int>(points.size()));
        for (int i = 1; i <= study.ile(); ++i) {
            // Points and their readings count from 1, the vector from 0. The triple holds the
            // added amount and then the two readings.
            const auto& p = points[static_cast<std::size_t>(i - 1)];
            study.Punkt(i).wart_x = 1;
            study.Punkt(i).wart_y = p[0];
            study.Punkt(i).odczyty[1] = p[1];
            study.Punkt(i).odczyty[2] = p[2];
        }
    }

    test::MapNameLookup names;
    StudyEnvironment env;
    TLomiraV study{env};
    CardReportSettings settings;
    ReportScript script;
};

TEST_F(RecoveryReport, AddedAmountLayoutWithARejectedReadingAndTheLimits) {
    Points({{2, 2.96, 3.04}, {2, 3.2, 9.9}});
    // The rejected 9.9 is printed as a dash and left out of the mean, the recovery and the SD.
    study.Punkt(2).odrzuc_odczyt[2] = true;
    study.Punkt(1).uwagi = QStringLiteral("2026-03-02");
    study.uwagi = QStringList{QStringLiteral("Uwaga końcowa")};
    PrintRecoveryReport(script, study, settings);
    const QStringList lines = Lines(script);
    EXPECT_TRUE(lines.contains(QStringLiteral("Raport z badań odzysku ") + study.Okres_badan()));
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "|Nr|Data analizy|Stężenie|Oczekiwany|Zmierzone stężenie|Średnia|Średni|SD|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("||||µg/l|dodatkiem wzorca|µg/l|%|%|")));
    // The recoveries are (2.96 - 1) / 2 = 98 % and (3.04 - 1) / 2 = 102 %, which gives a mean of
    // 100 and an SD of 4 / √2 = 2.83.
    EXPECT_TRUE(lines.contains(QStringLiteral("|1|2026-03-02|1|2|2,96|3,04|3|100,00|2,83|")))
        << lines.join(QLatin1Char('\n')).toStdString();
    // With one valid reading the recovery is (3.2 - 1) / 2 = 110 % and the SD is printed as zero.
    EXPECT_TRUE(lines.contains(QStringLiteral("|2||1|2|3,2|-|3,2|110,00|0,00|")));
    // The mean is taken over the valid readings, not over the points: (98 + 102 + 110) / 3 =
    // 103.33, where the two point means would give 105. The SD of 6.11 comes from the same three
    // values.
    EXPECT_TRUE(lines.contains(QStringLiteral("Średni odzysk =                  103,33 %")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Odchylenie standardowe odzysku = 6,11 %")));
    EXPECT_TRUE(lines.filter(QStringLiteral("górna granica dopuszczalna")).size() == 1);
    EXPECT_EQ(lines.last().trimmed(), QStringLiteral("Uwaga końcowa"));
}

TEST_F(RecoveryReport, OnePointHasNoLimitLinesAndItsDateFromTheStudy) {
    Points({{2, 2.96, 3.04}});
    PrintRecoveryReport(script, study, settings);
    const QStringList lines = Lines(script);
    // The point has no remark of its own, so its date comes from the study. With several points, a
    // missing remark leaves the date cell empty.
    EXPECT_TRUE(lines.contains(QStringLiteral("|1|2026-03-02|1|2|2,96|3,04|3|100,00|2,83|")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Średni odzysk =                  100,00 %")));
    EXPECT_TRUE(lines.filter(QStringLiteral("granica")).isEmpty());
}

TEST_F(RecoveryReport, WithoutValidReadingsOnlyTheTablesArePrinted) {
    // The second point has an added amount of 0, by which no recovery can be divided, so its mean
    // is printed but its recovery and SD are dashes.
    Points({{2, 2.96, 3.04}, {0, 1.1, 1.1}});
    study.Punkt(1).odrzuc_odczyt[1] = study.Punkt(1).odrzuc_odczyt[2] = true;
    PrintRecoveryReport(script, study, settings);
    const QStringList lines = Lines(script);
    EXPECT_TRUE(lines.contains(QStringLiteral("|1||1|2|-|-|-|-|-|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|2||1|0|1,1|1,1|1,1|-|-|")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("Średni odzysk")).isEmpty());
}

TEST_F(RecoveryReport, VolumeLayoutPrintsCorrectedValuesInLandscapeAndPutsThePageBack) {
    study.jak_Odzysk = zObjetosciRrow;
    Points({{0, 2.75, 2.85}});
    T1Pomiar& p = study.Punkt(1);
    p.wart_x = 2;
    p.wart_v1 = 9;
    p.wart_v2 = 10;
    p.wart_v3 = 1;
    QPageLayout::Orientation shown = QPageLayout::Portrait;
    // Reads the orientation while the report is being shown, because it is put back before
    // ShowRecoveryReport returns. Both pointers must be set before the call.
    struct Viewer : test::CountingViewer {
        ReportScript* script = nullptr;
        QPageLayout::Orientation* orientation = nullptr;
        void ShowReportDocument(QTextDocument& d, const QByteArray& rtf) override {
            *orientation = script->page().printer.orientation();
            CountingViewer::ShowReportDocument(d, rtf);
        }
    } watching;
    watching.script = &script;
    watching.orientation = &shown;
    ShowRecoveryReport(script, watching, study, settings);
    EXPECT_EQ(watching.shown, 1);
    EXPECT_EQ(shown, QPageLayout::Landscape);
    EXPECT_EQ(script.page().printer.orientation(), QPageLayout::Portrait);
    const QStringList lines = Lines(script);
    // Adding volume 1 of concentration 10 to volume 9 of concentration 2 gives 2 * 9 / 10 = 1.8 as
    // the corrected value and 10 * 1 / 10 = 1 as the expected one. The readings recover 95 % and
    // 105 %, so the mean is 100 and the SD 10 / √2 = 7.07.
    EXPECT_TRUE(
        lines.contains(QStringLiteral("|1|2026-03-02|2|9|10|1|1,8|1|2,75|2,85|2,8|100,00|7,07|")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(
        QStringLiteral("|Nr|Data analizy|Stężenie w|Objętość|Stężenie|Objętość|Skoryg. "
                       "stężenie|Oczekiwany|Zmierzone stężenie|Średnia|Średni|SD|")));
}

} // namespace
} // namespace lomira
