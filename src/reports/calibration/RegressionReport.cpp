/*
 * Fits the study with its default formula and writes the calculation report of the resulting
 * curve. The fit comes first because the parts below describe the fitted curve, and a failed fit
 * ends the report before a line is written. StatisticsTable only lays out the rows that
 * StatisticsRows has made from the study, its facts and the chosen options.
 */
#include "reports/calibration/RegressionReport.h"

#include "calc/RegressionStatistics.h"
#include "model/TLomiraV.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "reports/calibration/CurveDataTables.h"
#include "reports/calibration/ReportHeader.h"
#include "reports/calibration/StudyCurve.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

namespace lomira {

namespace {

std::shared_ptr<TMyTable> StatisticsTable(const std::vector<StatisticsRow>& rows,
                                          const CalibrationReportSettings& settings) {
    auto table = std::make_shared<TMyTable>(
        3, static_cast<int>(rows.size()), std::make_shared<const ReportFont>(settings.tableFont()));
    table->colWidth[0] = 340;
    table->colWidth[1] = 80;
    table->colWidth[2] = 150;
    int r = 1;
    for (const StatisticsRow& row : rows) {
        table->InsertCellL(1, r, row.opis);
        table->InsertCellC(2, r, row.symbol);
        table->InsertCellL(3, r, row.tekst);
        ++r;
    }
    table->Wstaw_pelna_siatke();
    // The columns are fitted once the cells are filled, the widths above being starting values.
    // Column 1 is fitted a second time with 1.15, which has to follow the loop, or the plain fit
    // would come last.
    for (int c = 1; c <= 3; ++c)
        table->FitCol(c);
    table->FitColEx(1, 1.15);
    return table;
}

} // namespace

Status PrintRegressionReport(ReportScript& script, TLomiraV& study,
                             const CalibrationReportSettings& settings) {
    script.Clear();
    if (!study.Obliczenie_krzywej(study.domyslny_wzor))
        return Status::failure(study.errorstr);

    script.SetReportFont(settings.fonts.times, 14, 0);
    script.ReportCentredLine(QStringLiteral("Lomira kalibracji ") + study.Okres_badan());
    PrintReportHeader(script, study, settings);
    PrintCurveDataTables(script, study, settings);

    if (study.ZaleznoscLog)
        script.ReportCentredLine(QStringLiteral(
            "Obliczenia statystyczne zostały wykonane dla logarytmu zmiennej X (stężenia)"));
    script.AddCentred(StatisticsTable(
        StatisticsRows(study, StudyCurveFacts(study, settings), settings.options), settings));

    script.SetReportFont(settings.fonts.times, 12, 0);
    for (const QString& line : study.uwagi)
        script.ReportLine(line);
    return success();
}

} // namespace lomira
