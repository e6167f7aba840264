/*
 * Produces the list of one person's studies as fixed-width text. The query result is first turned
 * into finished lines, and only when there is at least one are the title, the column heading and
 * the lines written to the script. An empty result thus ends in a warning with no heading written.
 */
#include "db/ui/PersonsStudyReport.h"

#include "base/Prompt.h"
#include "model/StudyTypes.h"
#include "db/ColumnValue.h"
#include "db/TDataM.h"
#include "reports/script/ProgramFonts.h"
#include "reports/script/ReportScript.h"
#include "base/TextPadding.h"

#include <QLocale>
#include <QSqlQuery>

namespace lomira {

namespace {

constexpr int kNameColumn = 30;
// The columns before the symbol take 3+1+10+2+30+1+30+1 = 78 characters, so the rule runs 17
// further, under the symbol.
const QString kRule = QString(95, QLatin1Char('-'));

QString periodText(const StudyPeriod& period) {
    if (!period)
        return QStringLiteral("bez ograniczeń");
    // The warning shows dates in the default locale's short form, while the report rows use a
    // fixed one.
    const QLocale locale;
    return QStringLiteral("od ") + locale.toString(period->first, QLocale::ShortFormat) +
           QStringLiteral(" do ") + locale.toString(period->second, QLocale::ShortFormat);
}

QString studyTypeName(int type) {
    const QStringList& names = StudyTypeNames();
    // A type outside the list gives an empty column instead of an invalid index into names.
    return type >= 0 && type < names.size() ? names.at(type) : QString();
}

} // namespace

QString CentredIn(const QString& text, int n) {
    // Both halves are whole-number divisions: "Substancja" has 10 letters, so in 30 columns it
    // gets 15 - 5 = 10 blanks. The lower bound 0 prevents a negative count when the text is longer
    // than n.
    const auto blanks = std::max<qsizetype>(0, n / 2 - text.size() / 2);
    return PadRight(QString(blanks, QLatin1Char(' ')) + text, n);
}

bool BuildPersonsStudyReport(TDataM& db, ReportScript& script, Prompt& prompt,
                             const ProgramFonts& fonts, int personId, const QString& personName,
                             const StudyPeriod& period, const QString& periodLabel) {
    // Runs before the query, so the script is cleared on the path that returns false as well.
    script.Clear();
    QString text = QStringLiteral("SELECT * FROM V_BADANIA\nWHERE ID_OSOBY = :S");
    // Both end dates belong to the period. The placeholders exist only under this condition, so
    // the binding below must test the same one.
    if (period)
        text += QStringLiteral("\nAND DATA>=:D1 AND DATA <=:D2");
    SqlStatement statement(text);
    statement.bind(QStringLiteral("S"), personId);
    if (period)
        statement.bind(QStringLiteral("D1"), period->first)
            .bind(QStringLiteral("D2"), period->second);
    QSqlQuery rows = db.select(statement);

    QStringList lines;
    // Rows are numbered from 1 in the order in which the query delivers them.
    for (int k = 1; rows.next(); ++k) {
        const QDate date = rows.value(QStringLiteral("DATA")).toDate();
        lines << PadLeft(QString::number(k), 3) + QLatin1Char('|') +
                     date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" |") +
                     PadRight(textValue(rows.value(QStringLiteral("SUBSTANCJA"))), kNameColumn) +
                     QLatin1Char('|') +
                     PadRight(studyTypeName(rows.value(QStringLiteral("TYP")).toInt()),
                              kNameColumn) +
                     QLatin1Char('|') + textValue(rows.value(QStringLiteral("SYMBOL")));
    }
    if (lines.isEmpty()) {
        prompt.warning(QStringLiteral("Brak badań wykonanych przez wybraną osobę"),
                       periodLabel + periodText(period));
        return false;
    }
    script.SetReportFont(fonts.times, 12, 0);
    script.ReportCentredLine(QStringLiteral("Lista badań wykonanych przez ") + personName);
    script.ReportLine(QString());
    // The columns are lined up with blanks, so the table needs a fixed-width font; the title above
    // does not.
    script.SetReportFont(fonts.courier, 8, 0);
    script.ReportLine(QStringLiteral("Lp.|   Data    |") +
                      CentredIn(QStringLiteral("Substancja"), kNameColumn) + QLatin1Char('|') +
                      CentredIn(QStringLiteral("Rodzaj karty"), kNameColumn) +
                      QStringLiteral("| Symbol"));
    script.ReportLine(kRule);
    for (const QString& line : lines)
        script.ReportLine(line);
    script.ReportLine(kRule);
    return true;
}

} // namespace lomira
