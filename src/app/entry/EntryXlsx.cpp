/*
 * Builds an Excel workbook from the entry grid with libxlsxwriter: header and column widths first,
 * then the filled rows cell by cell, then the finish that reports whether the file was written.
 * Each cell is either parsed to a number or written as text, and the first text that cannot be
 * written ends the export.
 */
#include "app/entry/EntryXlsx.h"

#include "base/NumberParse.h"
#include "tools/SheetText.h"

#include <algorithm>
#include <cstdint>
#include <xlsxwriter.h>

namespace lomira {

Status SaveEntryXlsx(const QString& path, Ttyp_danych typ, const std::vector<EntryColumn>& columns,
                     const EntryRows& rows, int headerHeight, QChar decimalSeparator) {
    SheetWorkbook workbook(path);
    lxw_workbook* book = workbook.book();
    if (book == nullptr)
        return Status::failure(QStringLiteral("Nie można utworzyć pliku ") + path);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* wrap = workbook_add_format(book);
    format_set_text_wrap(wrap);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto col = static_cast<lxw_col_t>(c);
        // Clamped at 0 because a negative width cast to an unsigned type would become enormous: -1
        // would turn into 4294967295.
        worksheet_set_column_pixels(
            sheet, col, col, static_cast<std::uint32_t>(std::max(columns[c].width, 0)), nullptr);
        const QByteArray header = columns[c].header.toUtf8();
        worksheet_write_string(sheet, 0, col, header.constData(), wrap);
    }
    worksheet_set_row_pixels(sheet, 0, static_cast<std::uint32_t>(std::max(headerHeight, 0)),
                             nullptr);
    // Sample numbers and analysts stay text even where the type's numeric
    // columns run to the end of the row (a recovery study), or they would be lost as 0.
    const auto writesNumber = [&](qsizetype c) {
        // Column 0 is the row number. The bounds test must come before the lookup, since a row may
        // hold more cells than there are columns.
        return c > 0 && static_cast<std::size_t>(c) < columns.size() &&
               columns[static_cast<std::size_t>(c)].numeric &&
               IsNumericExportColumn(typ, static_cast<int>(c));
    };
    const int last = LastFilledRow(rows);
    for (int r = 0; r < last; ++r) {
        const QStringList& row = rows[static_cast<std::size_t>(r)];
        for (qsizetype c = 0; c < row.size(); ++c) {
            // Sheet row 0 is the header, so grid index 4 goes to sheet row 5; the error text below
            // also says 5, counting grid rows from 1.
            const auto xr = static_cast<lxw_row_t>(r + 1);
            const auto xc = static_cast<lxw_col_t>(c);
            if (writesNumber(c)) {
                worksheet_write_number(sheet, xr, xc,
                                       ParseNumber(row[c].trimmed(), decimalSeparator), nullptr);
            } else if (!WriteSheetText(sheet, xr, xc, row[c])) {
                // A cell beyond the known columns has no header, so its index names it instead.
                const QString header =
                    static_cast<std::size_t>(c) < columns.size()
                        ? columns[static_cast<std::size_t>(c)].header.simplified()
                        : QString::number(c);
                return Status::failure(
                    QStringLiteral("Nie można zapisać pliku ") + path + QStringLiteral(": ") +
                    ValueTooLongForASheetCell(
                        QStringLiteral("w wierszu %1, kolumnie „%2”").arg(r + 1).arg(header)));
            }
        }
    }
    // libxlsxwriter writes the file only when a workbook is closed, so cells accepted above do not
    // yet mean a file on disk.
    const Status finished = workbook.finish();
    if (!finished)
        return Status::failure(QStringLiteral("Nie można zapisać pliku ") + path +
                               QStringLiteral(": ") + finished.error());
    return success();
}

} // namespace lomira
