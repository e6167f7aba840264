#pragma once

#include <QString>
#include <QList>

namespace lomira {

struct SqlExample {
    QString title;
    QString text;
};

// The examples file: a line holding "//" begins an example titled by that line
// without its "//"; the example runs from that line to the next title.
QList<SqlExample> ParseSqlExamples(const QString& fileText);
// "przyklady_sql.kod" of the program folder, or else each "*.sql" file there,
// titled by its first line less two characters. Empty when there are none.
QList<SqlExample> ReadSqlExamples(const QString& programFolder);

} // namespace lomira
