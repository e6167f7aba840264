/*
 * Keeps the console's statements in a list with a position that previous() and next() move, and
 * carries them between runs through a text file. load replaces list and position together; save
 * writes blocks that load can split again at the lines beginning with #.
 */
#include "tools/sql/SqlHistory.h"

#include "base/Cp1250.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

namespace lomira {

void SqlHistory::load(const QString& path) {
    m_entries.clear();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The previous edition kept the history in the code page.
        QStringList lines = fromUtf8OrCp1250(file.readAll()).split(QLatin1Char('\n'));
        // save ends each statement with a line break, so the split leaves an empty last piece that
        // is no part of the statement.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        if (lines.size() > 1) {
            std::optional<QStringList> statement;
            for (const QString& line : lines) {
                if (line.startsWith(QLatin1Char('#'))) {
                    if (statement)
                        m_entries << statement->join(QLatin1Char('\n'));
                    statement = QStringList();
                } else if (statement) {
                    statement->append(line);
                }
            }
            if (statement)
                m_entries << statement->join(QLatin1Char('\n'));
        }
    }
    m_position = m_entries.size();
}

bool SqlHistory::save(const QString& path, int kept) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QString text;
    // With 12 entries and kept 10 the loop starts at index 2; with fewer entries than kept, qMax
    // holds the start at 0.
    for (qsizetype i = qMax<qsizetype>(0, m_entries.size() - kept); i < m_entries.size(); ++i)
        text += QStringLiteral("###\n") + m_entries.at(i) + QLatin1Char('\n');
    file.write(text.toUtf8());
    return file.commit();
}

void SqlHistory::add(const QString& statement) {
    m_entries << statement;
    // The position is the new entry's own index, so previous() then gives the statement before it:
    // after a third is added, position 2 steps to index 1.
    m_position = m_entries.size() - 1;
}

QString SqlHistory::previous() {
    if (!hasPrevious())
        return QString();
    return m_entries.at(--m_position);
}

QString SqlHistory::next() {
    if (!hasNext())
        return QString();
    return m_entries.at(++m_position);
}

QString SqlHistoryFile(const QString& programFolder) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = programFolder;
    return QDir(folder).filePath(QStringLiteral("zapytania.sql"));
}

} // namespace lomira
