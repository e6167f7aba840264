#pragma once

#include "db/SqlStatement.h"

#include <QString>
#include <QStringList>

namespace lomira {

// What the selection panel asks of the study list.
struct StudyListFilter {
    int typ = 0;
    int substanceId = 0; // 0: every substance ("Wszystkie")
    bool ownOnly = false;
    int personId = 0; // the logged-in person, for "Własne"
    QString sortField = QStringLiteral("DATA");
    bool dateDescending = false;
};

// The columns of V_BADANIA a list may be sorted by.
const QStringList& StudyListSortColumns();

// A stored or clicked sort column as the query uses it: a name beginning with
// "SUBSTANC" is the substance, anything not a column of the view is the date.
QString StudyListSortColumn(const QString& field);

// The list query over V_BADANIA; every value travels as a parameter. Rows of
// equal sort value keep the order of their ids, so a list read in pages never
// shows a row twice.
SqlStatement BuildStudyListQuery(const StudyListFilter& filter);

} // namespace lomira
