/*
 * Checks the calibration reports as the text they put into a ReportScript, and the commands that
 * show them. A study is filled with levels, a print function fits it and appends tokens to the
 * script, and Lines turns the tokens into plain lines in which table rows appear between bars.
 * Where a report can fail, it returns a Status whose text a command passes to the prompt instead
 * of opening the viewer. In the script's text, exponents stand between "&^" and "&". The expected
 * strings use a decimal comma.
 */
#include "../model/StudyTestSupport.h"
#include "CountingViewer.h"
#include "ScriptLines.h"
#include "ScriptedPrompt.h"
#include "model/TLomiraV.h"
#include "reports/calibration/CalibrationCommands.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "reports/calibration/ConfidenceBandReport.h"
#include "reports/calibration/CorrelationReport.h"
#include "reports/calibration/LinearityReport.h"
#include "reports/calibration/RegressionReport.h"
#include "reports/calibration/ReportHeader.h"
#include "reports/calibration/StudyCurve.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ShowReport.h"

#include <QStringList>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace lomira {
namespace {

using test::CountingViewer;
using test::Lines;
using test::MapNameLookup;
using test::ScriptedPrompt;

// Picks the table tokens in the order they were printed. The pointers belong to the script's
// tokens, so they must not be used after the script is cleared or destroyed.
std::vector<const TTableInfo*> Tables(const ReportScript& script) {
    std::vector<const TTableInfo*> tables;
    for (const TQRToken& token : script.tokens()) {
        if (token.Name == tnTable)
            tables.push_back(token.table.get());
    }
    return tables;
}

// Holds one named study with its script, settings and prompt, built anew for each test. The
// constructor fills the lookup and the ids, while the levels are left to Fill, so the header can
// also be tested on a study without points.
class CalibrationReports : public ::testing::Test {
protected:
    CalibrationReports() {
        // The quantity name given here heads the X column of the data table, and the method's "A"
        // heads the Y column.
        names.substances[1] = {QStringLiteral("Azot azotanowy"), QString(),
                               QStringLiteral("stężenie"), QStringLiteral("mg/l")};
        names.methods[1] = {QStringLiteral("PN-EN 26777"), QStringLiteral("A"), QString(), false};
        names.persons[1] = QStringLiteral("Anna Nowak");
        // The environment keeps a pointer to the lookup, which is why names is declared before env
        // and so destroyed after it.
        env.nazwy = &names;
        study.id_substan = 1;
        study.id_metody = 1;
        study.id_osoby = 1;
        study.data_pocz = study.data_kon = QDateTime(QDate(2026, 3, 2), QTime());
    }

    // Levels of X 1..n with readings y(x) + the deviation of each reading.
    void Fill(const std::vector<double>& ys, int readings) {
        study.Setile_powt(readings);
        study.Setile(static_cast<int>(ys.size()));
        for (int i = 1; i <= study.ile(); ++i) {
            T1Pomiar& p = study.Punkt(i);
            p.wart_x = i;
            // The deviation is 0 for j = 1, +0.01 for j = 2 and -0.01 for j = 3, then repeats. One
            // reading is therefore exactly y, and 3 or 12 readings still average to y.
            for (int j = 1; j <= readings; ++j)
                p.odczyty.at(static_cast<std::size_t>(j)) =
                    ys.at(static_cast<std::size_t>(i - 1)) + 0.01 * ((j % 3) - 1);
            p.wart_y = p.SredniaOdczytow(readings);
        }
    }

    MapNameLookup names;
    StudyEnvironment env;
    // Built from env, so env has to be declared above it.
    TLomiraV study{env};
    ReportScript script;
    CalibrationReportSettings settings;
    ScriptedPrompt prompt;
};

TEST_F(CalibrationReports, RegressionReportHasTitleHeaderDataAndStatistics) {
    Fill({2.1, 3.9, 6.2, 7.8, 10.1}, 1);
    study.uwagi = QStringList{QStringLiteral("Uwaga pierwsza")};
    ASSERT_TRUE(PrintRegressionReport(script, study, settings).ok());
    const QStringList lines = Lines(script);
    EXPECT_EQ(lines.at(0), QStringLiteral("Lomira kalibracji 02.03.2026"));
    EXPECT_EQ(lines.at(1), QStringLiteral("Oznaczana substancja: Azot azotanowy"));
    EXPECT_EQ(lines.at(2), QStringLiteral("PN-EN 26777"));
    EXPECT_EQ(lines.at(3), QStringLiteral("Wykonawca: Anna Nowak"));
    EXPECT_TRUE(lines.contains(QStringLiteral("|L.p.|stężenie|A|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|1|1|2,1|")));
    // Slope by hand: the products of (x-3) and y sum to 19.9, and 19.9/10 = 1.99.
    EXPECT_TRUE(lines.contains(QStringLiteral("|Współczynnik pochylenia prostej|(b)|1,99|")));
    // Equals 3·s/b: the squared residuals sum to 0.107, s = √(0.107/3) = 0.1889, and 3·0.1889/1.99
    // = 0.2847.
    EXPECT_TRUE(lines.contains(QStringLiteral("|Granica wykrywalności|DL|0,2847|")));
    // The notes close the report, with a space added after the text.
    EXPECT_EQ(lines.last(), QStringLiteral("Uwaga pierwsza "));
    // One data table and one table of statistics, in that order.
    ASSERT_EQ(Tables(script).size(), 2U);
    EXPECT_EQ(Tables(script)[1]->row, 11);
}

TEST_F(CalibrationReports, HeaderWrapsTheInstrumentAndLeavesOutWhatIsNotThere) {
    // Eight words of 20 letters and a space make 168 characters, enough both to be cut at 127 and
    // to wrap.
    study.param_pracy_przyrz = QString(20, QLatin1Char('x')).append(QLatin1Char(' ')).repeated(8);
    study.nr_przyrz = QStringLiteral("UV-7");
    // A name that is only a dash counts as no person, so its line is left out.
    names.persons[1] = QStringLiteral(" - ");
    PrintReportHeader(script, study, settings);
    const QStringList lines = Lines(script);
    EXPECT_EQ(lines.filter(QStringLiteral("Wykonawca")).size(), 0);
    // Joining with one space puts back the space each line break took, so the total length can be
    // compared.
    const QStringList wrapped = lines.filter(QStringLiteral("xxxx"));
    ASSERT_GE(wrapped.size(), 2);
    EXPECT_TRUE(wrapped.front().startsWith(QStringLiteral("Parametry pracy przyrządu: ")));
    // At most 127 characters of the parameters.
    EXPECT_EQ(wrapped.join(QLatin1Char(' ')).size(),
              QStringLiteral("Parametry pracy przyrządu: ").size() + 127);
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("Numer przyrządu: UV-7"));
    EXPECT_EQ(lines.last(), QStringLiteral(" "));
}

TEST_F(CalibrationReports, TwelveReadingsSplitTheDataIntoTwoTables) {
    Fill({2.1, 3.9, 6.2, 7.8, 10.1}, 12);
    ASSERT_TRUE(PrintRegressionReport(script, study, settings).ok());
    const auto tables = Tables(script);
    // Two data tables and the statistics. The first holds two leading columns and readings 1 to 9,
    // the second readings 10 to 12 and the mean.
    ASSERT_EQ(tables.size(), 3U);
    EXPECT_EQ(tables[0]->col, 2 + 9);
    EXPECT_EQ(tables[1]->col, 3 + 1);
    // Cells are addressed as column, then row, both from 1; the reading titles stand in the second
    // heading row.
    EXPECT_EQ(tables[0]->GetCellProc(11, 2).text, QStringLiteral("9 odczyt"));
    EXPECT_EQ(tables[1]->GetCellProc(1, 2).text, QStringLiteral("10 odczyt"));
    EXPECT_EQ(tables[1]->GetCellProc(4, 1).text, QStringLiteral(" Średnia "));
    EXPECT_EQ(tables[0]->GetCellProc(1, 1).font->size, settings.smallTableFont().size);
}

TEST_F(CalibrationReports, RejectedReadingPrintsAsDash) {
    Fill({2.1, 3.9, 6.2, 7.8, 10.1}, 3);
    study.Punkt(2).odrzuc_odczyt.at(2) = true;
    ASSERT_TRUE(PrintRegressionReport(script, study, settings).ok());
    // Column 4 is the second reading after two leading columns, and row 4 is the second level
    // after two heading rows.
    EXPECT_EQ(Tables(script)[0]->GetCellProc(4, 4).text, QStringLiteral("-"));
}

TEST_F(CalibrationReports, FailedFitGivesTheFitsMessageAndNoReport) {
    Fill({2.1}, 1);
    const Status status = PrintRegressionReport(script, study, settings);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error(), QStringLiteral("za mała liczba danych"));
    // The fit is tried before anything is printed, so a failure leaves no half report in the
    // script.
    EXPECT_EQ(script.TokenCount(), 0);
}

TEST_F(CalibrationReports, CorrelationComparisonMarksTheBestAndKeepsTheDefaultFit) {
    Fill({2.1, 3.9, 6.2, 7.8, 10.1}, 1);
    PrintCorrelationComparison(script, study, settings);
    const QStringList lines = Lines(script);
    EXPECT_TRUE(lines.contains(QStringLiteral("Porównanie korelacji dla różnych równań regresji")));
    // Just one equation may carry the mark, even though the r values differ only in the fourth
    // decimal: 0.99886 against 0.99865.
    EXPECT_EQ(lines.filter(QStringLiteral("=> ")).size(), 1);
    EXPECT_TRUE(
        lines.contains(QStringLiteral("     1.  Y = a + b * X r = +0,99865 Y = 0,05 +1,99 * X")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("=> 4.  Y = a * X &^ b&  r = +0,99886 Y = 2,06451 * X "
                                      "&^ +0,97538&")));
    EXPECT_EQ(lines.last(), QStringLiteral("  Najlepszą korelacją cechuje się wzór nr 4 "));
    // The comparison fits the study with other equations on the way, so it must end on the default
    // one; otherwise later results would come from the last equation tried.
    EXPECT_EQ(study.biez_wariant, kLiniowa);
}

TEST_F(CalibrationReports, LinearityTestOfACurvedSetNamesTheBestFunction) {
    std::vector<double> ys;
    // A true parabola with +0.03 at odd x and -0.03 at even x. The bend makes the straight line
    // clearly worse, and the small deviations keep the residual spread of the quadratic fit above
    // zero.
    for (int x = 1; x <= 8; ++x)
        ys.push_back(1 + x + 0.5 * x * x + (x % 2 ? 0.03 : -0.03));
    Fill(ys, 1);
    ASSERT_TRUE(PrintLinearityTest(script, study, settings).ok());
    const QStringList lines = Lines(script);
    EXPECT_TRUE(lines.contains(QStringLiteral("|Funkcja kalibracji|Równanie regresji|Odchylenie|"
                                              "Wariancja|P=0,95|PG|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("za pomocą nieliniowej funkcji kalibracji. ")));
    EXPECT_EQ(lines.last(), QStringLiteral("Najlepszą funkcją nieliniową jest:  Y = a + b*X "
                                           "+c*X &^2& "));
}

TEST_F(CalibrationReports, LinearityTestOfAStraightSetSaysItIsLinear) {
    // The same near-straight values with a sixth level: a quadratic term gains too little for PG
    // to exceed F.
    Fill({2.1, 3.9, 6.2, 7.8, 10.1, 11.9}, 1);
    ASSERT_TRUE(PrintLinearityTest(script, study, settings).ok());
    EXPECT_EQ(Lines(script).last(), QStringLiteral(" Funkcja kalibracji jest liniowa (PG <=F) "));
}

TEST_F(CalibrationReports, LinearityTestOfThreeLevelsSaysWhyNot) {
    // A quadratic has three coefficients, so three levels would leave it no degree of freedom; the
    // test refuses before that.
    Fill({2.1, 3.9, 6.2}, 1);
    const Status status = PrintLinearityTest(script, study, settings);
    EXPECT_EQ(status.error(), QStringLiteral("Nie można przeprowadzić testu liniowości, potrzeba "
                                             "co najmniej 4 poziomów kalibracji."));
}

TEST_F(CalibrationReports, ConfidenceBandReportCopiesTheRows) {
    Fill({2.1, 3.9, 6.2, 7.8, 10.1}, 1);
    // The band is computed from the fitted line, so the fit comes first.
    ASSERT_TRUE(study.Obliczenie_krzywej(kLiniowa));
    const auto rows =
        StudyConfidenceBand(study, BandInput::Odczyt, {7.0, 2.0}, 0, Tprawd_testu::p95);
    PrintConfidenceBand(script, study, settings, BandInput::Odczyt, rows);
    const QStringList lines = Lines(script);
    EXPECT_EQ(lines.at(0), QStringLiteral("Przedział ufności obliczonych wartości stężenia dla "
                                          "krzywej kalibracji z dnia 02.03.2026"));
    EXPECT_TRUE(lines.contains(QStringLiteral("|Punkt|Absorbancja|Obliczone stężenie|Przedział "
                                              "ufności stężenia|Przedział ufności absorbancji|")));
    // Reading 7 gives (7-0.05)/1.99 = 3.49. The rows keep the order of the input, so this one is
    // number 1.
    EXPECT_TRUE(lines.contains(QStringLiteral("|1|7|3,49|3,35  ÷  3,64|6,72  ÷  7,28|")));
}

TEST_F(CalibrationReports, CommandsShowTheirDocumentOrSayWhyNot) {
    using Command = bool (*)(TLomiraV&, CalibrationCommandContext&);
    // Two kinds of refusal are covered. One level is stopped by the command's own count of points,
    // with the number in its message; two levels pass that count but are too few for the
    // quadratic, so the fit's message comes through. The correlation comparison accepts the line
    // through zero but not the quadratic.
    const struct {
        Command command;
        std::vector<double> ys;
        TWariantWzoru wzor;
        const char* message; // empty: the document is shown
    } cases[] = {
        {ShowRegressionReport, {2.1, 3.9, 6.2, 7.8, 10.1}, kLiniowa, ""},
        {ShowRegressionReport, {2.1}, kLiniowa, "Zestawienie niedostępne\rZa mało odczytów (1)   "},
        {ShowRegressionReport, {2.1, 3.9}, kWielomian2st, "za mała liczba danych"},
        {ShowCorrelationComparison, {2.1, 3.9, 6.2, 7.8, 10.1}, kOdzera, ""},
        {ShowCorrelationComparison,
         {2.1, 3.9, 6.2, 7.8, 10.1},
         kWielomian2st,
         "Opcja dostępna tylko dla liniowych równań regresji"},
        {ShowLinearityTest, {2.1, 3.9, 6.2, 7.8, 10.1}, kLiniowa, ""},
        {ShowLinearityTest,
         {2.1, 3.9, 6.2},
         kLiniowa,
         "Nie można przeprowadzić testu liniowości, potrzeba co najmniej 4 poziomów kalibracji."},
    };
    for (const auto& c : cases) {
        // The one study is resized and refilled for each case, and the default equation set after
        // that.
        Fill(c.ys, 1);
        study.domyslny_wzor = c.wzor;
        CountingViewer viewer;
        // A fresh prompt and viewer per case let the checks count exactly one message or one
        // document.
        ScriptedPrompt shown;
        CalibrationCommandContext context{script, viewer, shown, settings};
        const bool done = c.command(study, context);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(done, message.isEmpty()) << c.message;
        EXPECT_EQ(viewer.shown, message.isEmpty() ? 1 : 0) << c.message;
        if (!message.isEmpty()) {
            ASSERT_EQ(shown.shown().size(), 1U) << c.message;
            EXPECT_EQ(shown.shown().front().text, message);
        }
    }
}

TEST_F(CalibrationReports, ShownReportIsTheScriptsDocument) {
    Fill({2.1, 3.9, 6.2, 7.8, 10.1}, 1);
    CountingViewer viewer;
    CalibrationCommandContext context{script, viewer, prompt, settings};
    ASSERT_TRUE(ShowRegressionReport(study, context));
    // Looks at the finished document's text, not at the script's lines, so the rendering step is
    // covered too.
    EXPECT_TRUE(viewer.text.contains(QStringLiteral("Współczynnik korelacji liniowej zmiennych")));
}

TEST_F(CalibrationReports, BandNeedsAFittedStraightLine) {
    Fill({2.1, 3.9, 6.2, 7.8, 10.1}, 1);
    study.domyslny_wzor = kXdoPot;
    // The study has not been fitted before this call: preparing the band does the fit itself, and
    // refuses an equation that is not a straight line.
    EXPECT_FALSE(PrepareConfidenceBand(study, prompt));
    study.domyslny_wzor = kLiniowa;
    EXPECT_TRUE(PrepareConfidenceBand(study, prompt));
    EXPECT_EQ(study.wariant, kLiniowa);
}

} // namespace
} // namespace lomira
