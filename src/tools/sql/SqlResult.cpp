/*
 * Turns an executed query into plain values that no longer need the database, and these into
 * clipboard text or a workbook. read takes the columns from the query's record and then copies
 * rows up to the limit; fields, types and blobs share one index per column, and the values of a
 * row follow the same order. cellText is the common rendering of a value, used for the
 * tab-separated text, the column widths and the non-numeric cells of the sheet.
 */
#include "tools/sql/SqlResult.h"

#include "base/Cp1250.h"
#include "tools/SheetText.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <xlsxwriter.h>

namespace lomira {

namespace {

// The engine's type code of a BLOB field, text or binary, as the driver reports it.
constexpr int kFirebirdBlobType = 520;

// The driver hands every BLOB over as bytes: those of a text BLOB in the
// connection's character set (UTF-8), which are shown as text; bytes that are
// no UTF-8 text stay binary.
QVariant blobValue(const QByteArray& bytes) {
    if (std::optional<QString> text = fromUtf8Strictly(bytes))
        return *text;
    return bytes;
}

} // namespace

SqlResult SqlResult::read(QSqlQuery& query) {
    SqlResult result;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        result.fields << record.fieldName(i);
        result.types << record.field(i).metaType();
        result.blobs << (record.field(i).typeID() == kFirebirdBlobType);
    }
    while (query.next()) {
        // The test comes after next() has delivered a further row, so exactly 100000 rows leave
        // truncated false and only row 100001 sets it.
        if (result.rows.size() == kMaxConsoleRows) {
            result.truncated = true;
            break;
        }
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i) {
            // CHAR columns (the system tables' names among them) come padded to
            // their length, in bytes of the connection's character set.
            const QVariant value = query.value(i);
            if (result.blobs.at(i) && value.typeId() == QMetaType::QByteArray) {
                row << blobValue(value.toByteArray());
            } else if (value.typeId() == QMetaType::QString) {
                QString text = value.toString();
                while (text.endsWith(QLatin1Char(' ')))
                    text.chop(1);
                row << text;
            } else {
                row << value;
            }
        }
        result.rows << row;
    }
    return result;
}

QString SqlResult::cellText(const QVariant& value) {
    // Tested before the type, so that a NULL binary value shows as an empty cell and not as a BLOB
    // of 0 bytes.
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("(BLOB %1 bajtów)").arg(value.toByteArray().size());
    return value.toString();
}

bool SqlResult::isNumeric(qsizetype column) const {
    // value() gives an invalid type for a column out of range, which ends in the default branch.
    // Types not named here are written to the sheet as text.
    switch (types.value(column).id()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

QString ResultAsText(const SqlResult& result, bool withNames) {
    QString text;
    if (withNames) {
        for (const QString& field : result.fields)
            text += field + QLatin1Char('\t');
        text += QStringLiteral("\r\n");
    }
    for (const QVariantList& row : result.rows) {
        QStringList values;
        // Line breaks inside a value are removed, since each would begin a new row where the text
        // is pasted.
        for (const QVariant& value : row)
            values << SqlResult::cellText(value).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        text += values.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return text;
}

Status SaveResultXlsx(const SqlResult& result, const QString& path) {
    SheetWorkbook workbook(path);
    lxw_workbook* book = workbook.book();
    if (book == nullptr)
        return Status::failure(QStringLiteral("Błąd : nie można utworzyć pliku ") + path);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (qsizetype c = 0; c < result.fields.size(); ++c) {
        const auto col = static_cast<lxw_col_t>(c);
        // The width is the longest of the name and the cell texts plus 2, at most 60: a name of 4
        // letters over a value of 12 characters gives 14, a memo of 500 gives 60.
        qsizetype width = result.fields.at(c).size();
        for (const QVariantList& row : result.rows)
            width = std::max(width, SqlResult::cellText(row.value(c)).size());
        worksheet_set_column(sheet, col, col, static_cast<double>(std::min<qsizetype>(width + 2, 60)),
                             nullptr);
        const QByteArray name = result.fields.at(c).toUtf8();
        worksheet_write_string(sheet, 0, col, name.constData(), nullptr);
    }
    for (qsizetype r = 0; r < result.rows.size(); ++r) {
        const QVariantList& row = result.rows.at(r);
        for (qsizetype c = 0; c < row.size(); ++c) {
            // Sheet row 0 holds the names, so result row 0 goes to index 1. The row number in the
            // message below counts result rows from 1 and is thus one less than the row number
            // Excel shows.
            const auto xr = static_cast<lxw_row_t>(r + 1);
            const auto xc = static_cast<lxw_col_t>(c);
            if (row.at(c).isNull())
                continue;
            if (result.isNumeric(c)) {
                worksheet_write_number(sheet, xr, xc, row.at(c).toDouble(), nullptr);
                continue;
            }
            if (!WriteSheetText(sheet, xr, xc, SqlResult::cellText(row.at(c)))) {
                return Status::failure(
                    QStringLiteral("Błąd : ") +
                    ValueTooLongForASheetCell(QStringLiteral("pola %1 w wierszu %2")
                                                  .arg(result.fields.value(c))
                                                  .arg(r + 1)));
            }
        }
    }
    const Status finished = workbook.finish();
    if (!finished)
        return Status::failure(QStringLiteral("Błąd : ") + finished.error());
    return success();
}

} // namespace lomira
