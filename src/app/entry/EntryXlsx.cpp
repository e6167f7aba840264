#include "app/entry/EntryXlsx.h"

#include "reports/text/NumberParse.h"

#include <xlsxwriter.h>

namespace lomira {

Status SaveEntryXlsx(const QString& path, Ttyp_danych typ, const std::vector<EntryColumn>& columns,
                     const EntryRows& rows, QChar decimalSeparator) {
    const QByteArray file = path.toLocal8Bit();
    lxw_workbook* book = workbook_new(file.constData());
    if (book == nullptr)
        return Status::failure(QStringLiteral("Nie można utworzyć pliku ") + path);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* wrap = workbook_add_format(book);
    format_set_text_wrap(wrap);
    constexpr double kPixelsPerChar = 7.0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto col = static_cast<lxw_col_t>(c);
        worksheet_set_column(sheet, col, col, columns[c].width / kPixelsPerChar, nullptr);
        const QByteArray header = columns[c].header.toUtf8();
        worksheet_write_string(sheet, 0, col, header.constData(), wrap);
    }
    worksheet_set_row(sheet, 0, 45, nullptr);
    const int last = LastFilledRow(rows);
    for (int r = 0; r < last; ++r) {
        const QStringList& row = rows[static_cast<std::size_t>(r)];
        for (qsizetype c = 0; c < row.size(); ++c) {
            const auto xr = static_cast<lxw_row_t>(r + 1);
            const auto xc = static_cast<lxw_col_t>(c);
            if (c > 0 && IsNumericExportColumn(typ, static_cast<int>(c))) {
                worksheet_write_number(sheet, xr, xc,
                                       ParseNumber(row[c].trimmed(), decimalSeparator), nullptr);
            } else {
                const QByteArray text = row[c].toUtf8();
                worksheet_write_string(sheet, xr, xc, text.constData(), nullptr);
            }
        }
    }
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR)
        return Status::failure(QStringLiteral("Nie można zapisać pliku ") + path +
                               QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(error)));
    return success();
}

} // namespace lomira
