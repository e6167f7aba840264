/*
 * Lays out a finished confidence band as a page: caption, formula of the curve, common header and
 * a grid with one numbered row for each band row. The mode decides the wording, since entered
 * concentrations give computed absorbances and the other way round. The band itself is not
 * calculated here, so the rows must come from the same study and mode that are passed with them.
 * The script is cleared first, which discards what it held.
 */
#include "reports/calibration/ConfidenceBandReport.h"

#include "base/NumberFormat.h"
#include "model/TLomiraV.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "reports/calibration/ReportHeader.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

#include <array>
#include <cmath>

namespace lomira {

namespace {

// The columns of the band's grid, widened for paper.
constexpr std::array<int, 5> kGridWidths{36, 100, 110, 142, 142};
// Widths are rounded after scaling: 36 becomes 47 and 110 becomes 143.
constexpr double kPaperFactor = 1.3;

} // namespace

// Only the second and third titles depend on the mode; the two interval columns keep their order.
QStringList ConfidenceBandTitles(BandInput mode) {
    const bool stezenia = mode == BandInput::Stezenie;
    return {QStringLiteral("Punkt"),
            stezenia ? QStringLiteral("Stężenie") : QStringLiteral("Absorbancja"),
            stezenia ? QStringLiteral("Obliczona absorbancja")
                     : QStringLiteral("Obliczone stężenie"),
            QStringLiteral("Przedział ufności stężenia"),
            QStringLiteral("Przedział ufności absorbancji")};
}

void PrintConfidenceBand(ReportScript& script, const TLomiraV& study,
                         const CalibrationReportSettings& settings, BandInput mode,
                         const std::vector<BandRow>& rows) {
    script.Clear();
    script.SetReportFont(settings.fonts.times, 12, 0);
    script.ReportCentredLine(
        QStringLiteral("Przedział ufności obliczonych wartości ") +
        (mode == BandInput::Stezenie ? QStringLiteral("absorbancji") : QStringLiteral("stężenia")) +
        QStringLiteral(" dla krzywej kalibracji z dnia ") + study.Okres_badan());
    script.ReportCentredLine(study.zapis_wzoru_ind());
    PrintReportHeader(script, study, settings);

    // One row more than the data, for the titles; without band rows the table holds the titles
    // alone.
    auto table =
        std::make_shared<TMyTable>(5, 1 + static_cast<int>(rows.size()),
                                   std::make_shared<const ReportFont>(settings.tableFont()));
    const QStringList titles = ConfidenceBandTitles(mode);
    for (int c = 1; c <= 5; ++c) {
        // Table columns count from 1, while the width arrays and the title list count from 0.
        const auto at = static_cast<std::size_t>(c - 1);
        table->colWidth[at] = static_cast<int>(std::lround(kGridWidths[at] * kPaperFactor));
        table->InsertCellC(c, 1, titles.at(c - 1));
    }
    const QChar separator = study.Ustawienia().decimalSeparator;
    // Row 1 holds the titles, so the data start at 2 and the point number is the row less one.
    int r = 2;
    for (const BandRow& row : rows) {
        table->InsertCellR(1, r, QString::number(r - 1));
        table->InsertCellR(2, r, FormatShortest(row.wejscie, separator));
        const QStringList cells = BandRowTexts(row, separator);
        // The texts fill the table from column 3, which leaves room for three of them.
        for (int c = 0; c < cells.size(); ++c)
            table->InsertCellR(3 + c, r, cells.at(c));
        ++r;
    }
    table->Wstaw_pelna_siatke();
    table->Cienkie_linie();
    script.AddCentred(table);
}

} // namespace lomira
