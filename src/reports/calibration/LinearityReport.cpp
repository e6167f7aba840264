/*
 * Makes the linearity test of a study and prints its outcome as a titled table with a conclusion.
 * PrintLinearityTest lets the test fit the study through StudyFitter, then fits the default
 * formula back before it looks at the outcome, because every fit changes the study itself. Only a
 * test that could be made reaches the printing: the title and header, the table built by
 * FunctionsTable, and a closing text chosen by whether the line passed.
 */
#include "reports/calibration/LinearityReport.h"

#include "base/NumberFormat.h"
#include "calc/LinearityTest.h"
#include "calc/RegressionStatistics.h"
#include "model/TLomiraV.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "reports/calibration/ReportHeader.h"
#include "reports/calibration/StudyCurve.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

#include <array>

namespace lomira {

namespace {

// The column titles take two rows, so the first function stands in row 3 and the table is 2 rows
// higher than the number of functions.
constexpr int kFunctionTableHeaderRows = 2;
// One width for each of the 6 columns given to the table. Widths are counted from 0, while the
// cells are counted from 1.
constexpr std::array<int, 6> kWidths{140, 250, 92, 92, 64, 64};

// A value that was not computed prints as a dash, so that it cannot be read as a zero.
QString OptionalFixed(const std::optional<double>& v, QChar separator) {
    return v ? FormatRounded(7, 2, *v, separator).trimmed() : QStringLiteral("-");
}

std::shared_ptr<TMyTable> FunctionsTable(const LinearityTest& test, const TLomiraV& study,
                                         const CalibrationReportSettings& settings) {
    auto table = std::make_shared<TMyTable>(
        6, kFunctionTableHeaderRows + static_cast<int>(test.funkcje.size()),
        std::make_shared<const ReportFont>(settings.tableFont()));
    for (std::size_t c = 0; c < kWidths.size(); ++c)
        table->colWidth[c] = kWidths[c];
    table->Insert2RC(1, 1, QStringLiteral("Funkcja kalibracji"), QString());
    table->Insert2RC(2, 1, QStringLiteral("Równanie regresji"), QString());
    table->Insert2RC(3, 1, QStringLiteral("Odchylenie"), QStringLiteral("standardowe"));
    table->Insert2RC(4, 1, QStringLiteral("Wariancja"), QString());
    // The level is the one PrintLinearityTest passes to the test, so the title states the
    // probability Fkryt was taken for.
    table->Insert2RC(5, 1,
                     QStringLiteral("P=") + ProbabilityText(study.Ustawienia().probabilities.f),
                     QStringLiteral("Fkryt"));
    table->Insert2RC(6, 1, QStringLiteral("PG"), QString());

    const QChar separator = study.Ustawienia().decimalSeparator;
    const int kx = study.Koma3cyfX();
    int r = kFunctionTableHeaderRows + 1;
    for (const LinearityRow& row : test.funkcje) {
        table->InsertCellL(1, r, FormulaNamesMarkup().at(row.wzor));
        table->InsertCellL(2, r, row.rownanie);
        // The variance gets two places more than the deviation because it is a square and usually
        // has more leading zeros: with kx 2 the two arguments are 5 and 7.
        table->InsertCellR(3, r, FixedOrExponent(row.odchyl, kx + 3, separator));
        table->InsertCellR(4, r, FixedOrExponent(row.wariancja, kx + 5, separator));
        // The straight line is what the other functions are tested against, so its own row leaves
        // Fkryt and PG blank.
        if (row.wzor != kLiniowa) {
            table->InsertCellR(5, r, OptionalFixed(row.fKryt, separator));
            table->InsertCellR(6, r, OptionalFixed(row.pg, separator));
        }
        ++r;
    }
    table->Wstaw_typowa_siatke(kFunctionTableHeaderRows);
    return table;
}

} // namespace

Status PrintLinearityTest(ReportScript& script, TLomiraV& study,
                          const CalibrationReportSettings& settings) {
    script.Clear();
    const Result<LinearityTest> test = TestLinearity(
        study, study.IlePoziomowKrzywej(), study.Ustawienia().probabilities.f, StudyFitter(study));
    // This has to come before both failure returns below. Otherwise a test that failed would leave
    // the study with whichever formula was fitted last.
    study.Obliczenie_krzywej(study.domyslny_wzor);
    if (!test)
        return Status::failure(test.error());
    // The test can also return without an error and still carry a reason why it is not feasible.
    // Both cases leave the script cleared, with nothing written.
    if (!test->niewykonalny.isEmpty())
        return Status::failure(test->niewykonalny);

    script.SetReportFont(settings.fonts.times, 12, fsBold);
    script.ReportLine(QString());
    script.ReportCentredLine(QStringLiteral("Test liniowości wg. PN-ISO 8466-1"));
    script.ReportLine(QString());
    script.setFont(settings.reportFont(10));
    script.ReportLine(QStringLiteral("Lomira kalibracji   ") + study.Okres_badan());
    PrintReportHeader(script, study, settings);
    script.ReportLine(QString());
    script.AddCentred(FunctionsTable(*test, study, settings));

    script.setFont(settings.reportFont(10));
    if (test->liniowa()) {
        script.ReportLine(QStringLiteral(" Funkcja kalibracji jest liniowa (PG <=F)"));
        return success();
    }
    script.ReportLine(QStringLiteral("Funkcja kalibracji jest nieliniowa (PG>F). Zakres roboczy "
                                     "zaleca sie zmniejszyć aż do otrzymania liniowej"));
    script.ReportLine(QStringLiteral("funkcji kalibracji; gdy nie jest to możliwe, wartości "
                                     "uzyskane z analizowanych próbek powinny być opracowane"));
    script.ReportLine(QStringLiteral("za pomocą nieliniowej funkcji kalibracji."));
    script.ReportLine(QStringLiteral("Najlepszą funkcją nieliniową jest: ") +
                      FormulaNamesMarkup().at(test->najlepszy));
    return success();
}

} // namespace lomira
