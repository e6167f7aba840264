/*
 * Writes a spreadsheet through libxlsxwriter into a temporary file and renames it over the target
 * at the end. A non-null m_book means the workbook is still open: finish() and discard() both
 * close it and clear the pointer, and the destructor discards whatever is left open.
 */
#include "tools/SheetText.h"

#include <QFile>
#include <QRandomGenerator>
#include <cstdio>
#include <xlsxwriter.h>

namespace lomira {

namespace {

// Beside the target, so that the finished file is renamed within one file system.
QString temporaryNameBeside(const QString& target) {
    // Eight hex digits, padded with zeros: for 255 the target "dane.xlsx" gives
    // "dane.xlsx.000000ff.tmp".
    return QStringLiteral("%1.%2.tmp")
        .arg(target)
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

} // namespace

SheetWorkbook::SheetWorkbook(const QString& target)
    : m_target(target)
    , m_temporary(temporaryNameBeside(target)) {
    const QByteArray file = QFile::encodeName(m_temporary);
    m_book = workbook_new(file.constData());
}

SheetWorkbook::~SheetWorkbook() {
    if (m_book != nullptr)
        discard();
}

void SheetWorkbook::discard() {
    // Closing is the way to free the workbook, but it also writes the file out, so the removal has
    // to come after it.
    workbook_close(m_book);
    m_book = nullptr;
    QFile::remove(m_temporary);
}

Status SheetWorkbook::finish() {
    const lxw_error error = workbook_close(m_book);
    // The close frees the workbook even when it reports an error; without this the destructor
    // would close it a second time.
    m_book = nullptr;
    if (error != LXW_NO_ERROR) {
        QFile::remove(m_temporary);
        return Status::failure(QString::fromUtf8(lxw_strerror(error)));
    }
    // rename() replaces an existing target in one step, so no moment is without a file.
    if (std::rename(QFile::encodeName(m_temporary).constData(),
                    QFile::encodeName(m_target).constData()) != 0) {
        QFile::remove(m_temporary);
        return Status::failure(QStringLiteral("nie można zastąpić pliku %1").arg(m_target));
    }
    return success();
}

bool WriteSheetText(lxw_worksheet* sheet, std::uint32_t row, std::uint16_t column,
                    const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return worksheet_write_string(sheet, row, column, bytes.constData(), nullptr) == LXW_NO_ERROR;
}

QString ValueTooLongForASheetCell(const QString& where) {
    return QStringLiteral("wartość %1 jest dłuższa niż %2 znaków, które mieści komórka arkusza.")
        .arg(where)
        .arg(kMaxSheetCellCharacters);
}

} // namespace lomira
