/*
 * Prints the points of a curve with their readings as one table, or as two side sections when
 * there are more than nine readings to a point. DataTable builds both shapes from a TableSpan: a
 * single table has all columns, while in a pair the first carries the level and X and the second
 * the means. The titles and the data rows are filled in separate passes that must step through the
 * same columns, or values would land under the wrong titles.
 */
#include "reports/calibration/CurveDataTables.h"

#include "base/TextPadding.h"
#include "model/TLomiraV.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

#include <cmath>

namespace lomira {

namespace {

// With 12 readings the first table shows 1 to 9 and the second 10 to 12.
constexpr int kReadingsInFirstTable = 9;
// Point i stands in row i + 2, below the titles.
constexpr int kHeaderRows = 2;
constexpr int kRowHeight = 16;

// The readings of one table, and whether it carries the level and X columns
// and the last column of means.
struct TableSpan {
    // Readings count from 1, and both ends belong to the table.
    int first = 1;
    int last = 1;
    bool levels = true;
    bool means = true;
};

// Works on a copy, so the study keeps its own spelling: "ug/ml" is printed as "µg/ml".
QString UnitText(const QString& unit) {
    QString text = unit;
    return text.replace(QStringLiteral("ug/"), QStringLiteral("µg/"));
}

int Width(double share, double printable, double factor) {
    return static_cast<int>(std::lround(share * printable * factor));
}

std::shared_ptr<TMyTable> DataTable(const TLomiraV& s, const TableSpan& span, double printable,
                                    const CalibrationReportSettings& settings) {
    const int k = s.ilepowt();
    const bool several = k > 1;
    // A single reading gets no column of its own, because the last column already shows that
    // value. Three readings in a full table make 2 + 3 + 1 = 6 columns, one reading makes 3.
    const int readingColumns = several ? span.last - span.first + 1 : 0;
    const int columns = (span.levels ? 2 : 0) + readingColumns + (span.means ? 1 : 0);
    const auto font = std::make_shared<const ReportFont>(k > 7 ? settings.smallTableFont()
                                                               : settings.tableFont());
    auto table = std::make_shared<TMyTable>(columns, kHeaderRows + s.ile(), font);
    // Tables with few readings have room to spare, so their columns are widened: a share of 0.09
    // on a width of 1000 gives 126 instead of 90.
    const double factor = k < 5 ? 1.4 : 1.0;
    // Taken over the whole study, not the span, so both tables of a pair show the same decimals.
    const int kx = s.Koma3cyfX();
    const int ky = s.Koma3cyfY();

    int c = 1;
    if (span.levels) {
        table->colWidth[0] = Width(0.05, printable, factor);
        table->Insert2RC(1, 1, QStringLiteral("L.p."), QString());
        table->colWidth[1] = Width(0.15, printable, factor);
        table->Insert2RC(2, 1, s.NazwaX() + QLatin1Char(' '), UnitText(s.Jedn_X()));
        c = 3;
    }
    for (int j = span.first; j < span.first + readingColumns; ++j, ++c) {
        // Column 1 can be a reading only in the second table of a pair, and it is made slightly
        // wider there.
        table->colWidth[static_cast<std::size_t>(c - 1)] =
            Width(c == 1 ? 0.1 : 0.09, printable, factor);
        table->Insert2RC(c, 1, s.NazwaY() + QLatin1Char(' '),
                         QString::number(j) + QStringLiteral(" odczyt"));
    }
    if (span.means) {
        table->colWidth[static_cast<std::size_t>(c - 1)] = Width(0.09, printable, factor);
        // With one reading the column bears the name of Y instead of the word for a mean.
        table->Insert2RC(c, 1,
                         several ? QStringLiteral(" Średnia ")
                                 : QLatin1Char(' ') + s.NazwaY() + QLatin1Char(' '),
                         UnitText(s.Jedn_Y()));
    }

    for (int i = 1; i <= s.ile(); ++i) {
        const T1Pomiar& p = s.Punkt(i);
        const int r = kHeaderRows + i;
        int cell = 1;
        if (span.levels) {
            table->InsertCellR(1, r, PadLeft(QString::number(i), 4) + QLatin1Char(' '));
            table->InsertCellR(2, r,
                               QStringLiteral("  ") + s.Usg_z(kx, 0, p.wart_x) + QLatin1Char(' '));
            cell = 3;
        }
        for (int j = span.first; j < span.first + readingColumns; ++j, ++cell) {
            const auto at = static_cast<std::size_t>(j);
            // A rejected reading keeps its cell and shows a dash, so the later readings stay under
            // their own numbers.
            table->InsertCellR(cell, r,
                               p.odrzuc_odczyt.at(at) ? QStringLiteral("-")
                                                      : s.Usg_z(ky, 0, p.odczyty.at(at)));
        }
        // A mean of several readings is written with two decimals more than the readings; a single
        // value gets no extra ones.
        if (span.means)
            table->InsertCellR(cell, r,
                               QStringLiteral("  ") + s.Usg_z(ky, several ? 2 : 0, p.wart_y) +
                                   QLatin1Char(' '));
    }

    table->Wstaw_typowa_siatke(kHeaderRows);
    table->fixedheight = true;
    table->defaultheight = kRowHeight;
    return table;
}

} // namespace

void PrintCurveDataTables(ReportScript& script, const TLomiraV& study,
                          const CalibrationReportSettings& settings) {
    const double printable = 0.95 * script.PrintableWidth();
    const int k = study.ilepowt();
    std::vector<std::shared_ptr<TMyTable>> tables;
    if (k <= kReadingsInFirstTable) {
        auto table = DataTable(study, {1, k, true, true}, printable, settings);
        // The X column is fitted with a factor of its own, and the loop skips it to keep that
        // width. The tables of a pair are not fitted and keep the widths DataTable gave them.
        table->FitColEx(2, 1.3);
        for (int c = 1; c <= table->col; ++c) {
            if (c != 2)
                table->FitCol(c);
        }
        tables.push_back(table);
    } else {
        tables.push_back(
            DataTable(study, {1, kReadingsInFirstTable, true, false}, printable, settings));
        tables.push_back(
            DataTable(study, {kReadingsInFirstTable + 1, k, false, true}, printable, settings));
    }
    for (const auto& table : tables) {
        // The line after each table keeps it apart from what follows.
        script.AddCentred(table);
        script.ReportLine(QStringLiteral(" "));
    }
}

} // namespace lomira
