#pragma once

#include <QString>
#include <QStringList>

namespace lomira {

// The statements run in the console, oldest first, kept across runs in a file
// where each statement begins with a line "###".
class SqlHistory {
public:
    // A missing or unreadable file gives an empty history; so does one of a
    // single line. Lines before the first "#" line are no statement's.
    void load(const QString& path);
    // The newest `kept` statements; false when the file cannot be written.
    bool save(const QString& path, int kept = 10) const;

    // The newest statement; the position goes just past it.
    void add(const QString& statement);
    bool hasPrevious() const { return m_position > 0; }
    bool hasNext() const { return m_position + 1 < m_entries.size(); }
    QString previous();
    QString next();
    const QStringList& entries() const { return m_entries; }

private:
    QStringList m_entries;
    qsizetype m_position = 0; // just past the newest when the console opens
};

// Where the history lives: the user's documents folder, else the program folder.
QString SqlHistoryFile(const QString& programFolder);

} // namespace lomira
