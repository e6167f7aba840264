/*
 * Loads the sample statements of the SQL console. A combined file in the program folder takes
 * precedence and is cut into examples at its "//" lines; without it, each .sql file there, in name
 * order, becomes one example.
 */
#include "tools/sql/SqlExamples.h"

#include "base/Cp1250.h"

#include <QDir>
#include <QFile>

namespace lomira {

namespace {

QString readText(const QString& path) {
    QFile file(path);
    // Text mode turns "\r\n" into "\n", the only break the parsing splits at. An unreadable file
    // counts as empty.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // Examples kept from the previous edition are in the code page.
    return fromUtf8OrCp1250(file.readAll());
}

} // namespace

QList<SqlExample> ParseSqlExamples(const QString& fileText) {
    QList<SqlExample> examples;
    QStringList lines = fileText.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString& line : lines) {
        // A "//" anywhere in a line starts a new example, and the line stays in its text. Lines
        // before the first such line are dropped.
        if (line.contains(QStringLiteral("//")))
            examples.append({QString(line).remove(QStringLiteral("//")).trimmed(), line});
        else if (!examples.isEmpty())
            examples.last().text += QLatin1Char('\n') + line;
    }
    return examples;
}

QList<SqlExample> ReadSqlExamples(const QString& programFolder) {
    const QDir folder(programFolder);
    const QString examplesFile = folder.filePath(QStringLiteral("przyklady_sql.kod"));
    if (QFile::exists(examplesFile))
        return ParseSqlExamples(readText(examplesFile));
    QList<SqlExample> examples;
    for (const QString& name : folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        const QString text = readText(folder.filePath(name));
        // The first line is taken as "//title": two characters are cut without a look at them.
        examples.append({text.section(QLatin1Char('\n'), 0, 0).mid(2).trimmed(), text});
    }
    return examples;
}

} // namespace lomira
