#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

namespace lomira {

// Column values as the program reads and writes them: NULL reads as 0, false or
// empty text; a T_BOOL column holds "T" or "N" and only "T" reads as true.

// Text of a VARCHAR, CHAR or text-blob column. Qt's Firebird driver hands text
// blobs back as the raw bytes of the connection's character set (UTF-8) rather
// than as text, so they are decoded here.
QString textValue(const QVariant& value);
bool flagValue(const QVariant& value);
double numberValue(const QVariant& value);
int integerValue(const QVariant& value);
QString flagText(bool flag);

// The values of a query's current row by column name. The names are resolved
// against the result's columns once, not for every value of every row.
class ColumnsByName {
public:
    explicit ColumnsByName(const QSqlQuery& query)
        : m_query(query)
        , m_record(query.record()) {}
    QVariant operator()(const QString& name) const { return m_query.value(m_record.indexOf(name)); }
    QVariant operator()(const char* name) const { return (*this)(QString::fromLatin1(name)); }

private:
    const QSqlQuery& m_query;
    QSqlRecord m_record;
};

} // namespace lomira
