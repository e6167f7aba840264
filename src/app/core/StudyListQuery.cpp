/*
 * Builds the SQL and bound parameters of the study list from a filter. A column name in ORDER BY
 * cannot be a bound parameter, so StudyListSortColumn first reduces the requested field to a name
 * from the fixed list, and only that name is joined into the text. The filter's values are bound
 * to placeholders.
 */
#include "app/core/StudyListQuery.h"

namespace lomira {

const QStringList& StudyListSortColumns() {
    static const QStringList columns = {
        QStringLiteral("ID"),         QStringLiteral("TYP"),        QStringLiteral("DATA"),
        QStringLiteral("SYMBOL"),     QStringLiteral("NAZWISKO"),   QStringLiteral("ID_OSOBY"),
        QStringLiteral("ID_SUBSTAN"), QStringLiteral("SUBSTANCJA"), QStringLiteral("ID_METODY"),
        QStringLiteral("METODA"),     QStringLiteral("DATA_WPROW"), QStringLiteral("DATA_ZAKON"),
        QStringLiteral("OKRES_BAD"),
    };
    return columns;
}

QString StudyListSortColumn(const QString& field) {
    const QString name = field.trimmed().toUpper();
    // Tested before the list, so " substancje " also gives SUBSTANCJA, while "ID_SUBSTAN" does not
    // have the prefix and is found in the list.
    if (name.startsWith(QLatin1String("SUBSTANC")))
        return QStringLiteral("SUBSTANCJA");
    if (StudyListSortColumns().contains(name))
        return name;
    return QStringLiteral("DATA");
}

SqlStatement BuildStudyListQuery(const StudyListFilter& filter) {
    QStringList lines{QStringLiteral("SELECT * FROM V_BADANIA"),
                      QStringLiteral("WHERE TYP = :TYP")};
    if (filter.substanceId != 0)
        lines << QStringLiteral("AND ID_SUBSTAN = :ID_SUBSTAN");
    if (filter.ownOnly)
        lines << QStringLiteral("AND ID_OSOBY = :ID_OSOBY");
    const QString column = StudyListSortColumn(filter.sortField);
    // The flag counts only for the date: NAZWISKO with dateDescending set still sorts ascending,
    // but an unknown field has become DATA by now and obeys it.
    const bool descending = column == QLatin1String("DATA") && filter.dateDescending;
    const QString direction = descending ? QStringLiteral(" DESC") : QString();
    if (column == QLatin1String("ID"))
        lines << QStringLiteral("ORDER BY ID") + direction;
    else
        lines << QStringLiteral("ORDER BY ") + column + direction + QStringLiteral(", ID") +
                     direction;
    SqlStatement statement(lines.join(QLatin1Char('\n')));
    statement.bind(QStringLiteral("TYP"), filter.typ);
    // The conditions repeat those that added the placeholders; the two must change together, or a
    // name is bound that the text lacks.
    if (filter.substanceId != 0)
        statement.bind(QStringLiteral("ID_SUBSTAN"), filter.substanceId);
    if (filter.ownOnly)
        statement.bind(QStringLiteral("ID_OSOBY"), filter.personId);
    return statement;
}

} // namespace lomira
