#include "tools/SheetText.h"

#include <QFile>
#include <xlsxwriter.h>

namespace lomira {

bool WriteSheetText(lxw_worksheet* sheet, std::uint32_t row, std::uint16_t column,
                    const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return worksheet_write_string(sheet, row, column, bytes.constData(), nullptr) == LXW_NO_ERROR;
}

void GiveUpWorkbook(lxw_workbook* book, const QString& path) {
    workbook_close(book);
    QFile::remove(path);
}

QString ValueTooLongForASheetCell(const QString& where) {
    return QStringLiteral("wartość %1 jest dłuższa niż %2 znaków, które mieści komórka arkusza.")
        .arg(where)
        .arg(kMaxSheetCellCharacters);
}

} // namespace lomira
