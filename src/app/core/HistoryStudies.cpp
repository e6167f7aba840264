/*
 * Joins history entries with what the database still holds of their studies. One SELECT fetches
 * the rows for the given ids, a hash keyed by ID holds them, and a last pass over the entries
 * builds the result. The caller's order therefore survives, whatever order the view returns its
 * rows in.
 */
#include "app/core/HistoryStudies.h"

#include "db/ColumnValue.h"
#include "db/DatabaseError.h"
#include "db/ReadRows.h"
#include "db/TDataM.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

namespace lomira {

Result<std::vector<HistoryStudy>> ReadHistoryStudies(TDataM& dataModule,
                                                     const std::vector<HistoryEntry>& entries) {
    std::vector<HistoryStudy> result;
    // An empty IN () list is not valid SQL, so no query is sent.
    if (entries.empty())
        return result;
    QStringList markers;
    // Two entries give the markers :I0 and :I1; the binding below must follow the same numbering,
    // with the colon left off.
    for (std::size_t i = 0; i < entries.size(); ++i)
        markers << QStringLiteral(":I%1").arg(i);
    SqlStatement statement(QStringLiteral("SELECT ID, TYP, DATA, SUBSTANCJA, SYMBOL, NAZWISKO "
                                          "FROM V_BADANIA WHERE ID IN (") +
                           markers.join(QStringLiteral(", ")) + QLatin1Char(')'));
    for (std::size_t i = 0; i < entries.size(); ++i)
        statement.bind(QStringLiteral("I%1").arg(i), entries[i].id);

    QHash<int, HistoryStudy> stored;
    try {
        QSqlQuery query = dataModule.select(statement);
        ReadRows(query, [&stored](const QSqlQuery& row) {
            HistoryStudy study;
            study.typ = row.value(1).toInt();
            study.data = row.value(2).toDate();
            study.substancja = textValue(row.value(3)).trimmed();
            study.symbol = textValue(row.value(4)).trimmed();
            study.nazwisko = textValue(row.value(5)).trimmed();
            stored.insert(row.value(0).toInt(), study);
        });
    } catch (const DatabaseError& error) {
        return Result<std::vector<HistoryStudy>>::failure(error.message());
    }
    for (const HistoryEntry& entry : entries) {
        const auto found = stored.constFind(entry.id);
        // An id without a row has no study in the view any more; its entry is left out.
        if (found == stored.constEnd())
            continue;
        HistoryStudy study = *found;
        study.entry = entry;
        result.push_back(std::move(study));
    }
    return result;
}

} // namespace lomira
