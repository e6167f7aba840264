#pragma once

#include "db/DatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

namespace lomira {

// Calls `each` for every row of an executed query. A row that fails to be
// fetched ends the loop like the last one would, so the error is looked at
// afterwards: a half-read table must never pass for a whole one.
template <typename Each> void ReadRows(QSqlQuery& rows, Each&& each) {
    while (rows.next())
        each(rows);
    if (const QSqlError error = rows.lastError(); error.isValid()) {
        const QString text = error.databaseText().trimmed();
        throw DatabaseError(text.isEmpty() ? error.text() : text);
    }
}

} // namespace lomira
