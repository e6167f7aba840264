#pragma once

#include "base/Result.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

namespace lomira {

// The rows of one query, read to the end (up to a limit) so the console's
// transaction holds no open cursor.
struct SqlResult {
    QStringList fields;
    QList<QMetaType> types;
    QList<bool> blobs; // long text (memo) and binary fields, which the grid shows in part
    QList<QVariantList> rows;
    bool truncated = false; // more rows than kMaxConsoleRows

    static SqlResult read(QSqlQuery& query);
    // What the grid shows in a cell: a binary value by its size.
    static QString cellText(const QVariant& value);
    bool isNumeric(qsizetype column) const;
    bool isBlob(qsizetype column) const { return blobs.value(column, false); }
};

inline constexpr qsizetype kMaxConsoleRows = 100000;

// "Kopiuj do schowka": the rows, values separated by tabs, each line ended by
// CR LF; with the names the field names come first, each followed by a tab.
QString ResultAsText(const SqlResult& result, bool withNames);
// "Zapisz do Excela": one sheet, the field names in row 1, numeric fields as numbers.
Status SaveResultXlsx(const SqlResult& result, const QString& path);

} // namespace lomira
