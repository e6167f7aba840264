/*
 * Walks through a script once, gathering text into the current statement until the terminator in
 * force is met. Comments and quoted text are stepped over whole, so a terminator inside them has
 * no effect. A finished piece is stored or, if it is a SET TERM line, changes the terminator for
 * the text that follows.
 */
#include "db/SqlScript.h"

#include <QRegularExpression>

namespace lomira {

namespace {

// "SET TERM ^ ;" names the new terminator first; anything up to the old one follows.
bool readSetTerm(const QString& statement, QString& terminator) {
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = setTerm.match(statement);
    if (!match.hasMatch())
        return false;
    terminator = match.captured(1);
    return true;
}

void finishStatement(QString& current, QString& terminator, QStringList& statements) {
    // In "SET TERM ^ ;" the ";" has already ended the piece, so "SET TERM ^" arrives here and
    // makes "^" the terminator.
    const QString statement = current.trimmed();
    current.clear();
    if (statement.isEmpty() || readSetTerm(statement, terminator))
        return;
    statements << statement;
}

} // namespace

QStringList splitSqlScript(const QString& script) {
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    int i = 0;
    const int length = static_cast<int>(script.size());
    while (i < length) {
        const QChar ch = script.at(i);
        if (ch == QLatin1Char('/') && i + 1 < length && script.at(i + 1) == QLatin1Char('*')) {
            const int end = static_cast<int>(script.indexOf(QStringLiteral("*/"), i + 2));
            i = end < 0 ? length : end + 2;
            // The space keeps words apart that only the comment separated.
            current += QLatin1Char(' ');
        } else if (ch == QLatin1Char('-') && i + 1 < length &&
                   script.at(i + 1) == QLatin1Char('-')) {
            const int end = static_cast<int>(script.indexOf(QLatin1Char('\n'), i));
            i = end < 0 ? length : end;
        } else if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            int end = static_cast<int>(script.indexOf(ch, i + 1));
            // A doubled quote is part of the text: in 'it''s' the search jumps over the pair and
            // ends at the last quote.
            while (end >= 0 && end + 1 < length && script.at(end + 1) == ch)
                end = static_cast<int>(script.indexOf(ch, end + 2));
            const int stop = end < 0 ? length : end + 1;
            current += script.mid(i, stop - i);
            i = stop;
        } else if (script.mid(i, terminator.size()) == terminator) {
            i += static_cast<int>(terminator.size());
            finishStatement(current, terminator, statements);
        } else {
            current += ch;
            ++i;
        }
    }
    // Picks up a last statement that has no terminator after it.
    finishStatement(current, terminator, statements);
    return statements;
}

} // namespace lomira
