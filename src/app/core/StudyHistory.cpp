/*
 * Keeps the list of recently used studies in a text file in the user's settings folder, one line
 * for each study. Adding reads the whole file, drops the study's earlier line, appends a new one
 * and writes everything back, so the oldest lines stand first. Reading turns that order round and
 * sorts by the stored day number.
 */
#include "app/core/StudyHistory.h"

#include "app/core/AppContext.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <algorithm>

namespace lomira {

namespace {

// The older lines kept when one is added; with the new line the file holds up to 51.
constexpr int kKeptLines = 50;

// Gives 0 when the first word is not a number, which readLines takes as the sign of an unusable
// line.
int idOfLine(const QString& line) {
    return line.section(QLatin1Char(' '), 0, 0).toInt();
}

} // namespace

StudyHistory UserStudyHistory(const AppContext& context) {
    return StudyHistory(
        QDir(context.folders().UserSettingsFolder()).filePath(QStringLiteral("historia.txt")));
}

void RememberStudy(AppContext& context, int id, HistoryMode mode) {
    // The history is a convenience: a file that cannot be written stops no command.
    UserStudyHistory(context).add(id, mode, context.persons().zalogowany_id(),
                                  QDateTime::currentDateTime());
}

// Days since the epoch, with the time of day as the fraction: 18:00 on the day after the epoch is
// 1.75.
double DayNumber(const QDateTime& when) {
    const QDate epoch(1899, 12, 30);
    const long double days = epoch.daysTo(when.date());
    const long double fraction = when.time().msecsSinceStartOfDay() / 86400000.0L;
    return static_cast<double>(days + fraction);
}

// A file that cannot be opened counts as an empty history, so the first add can create it.
QStringList StudyHistory::readLines() const {
    QFile file(m_path);
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (idOfLine(line) > 0)
            lines << line;
    }
    return lines;
}

bool StudyHistory::add(int id, HistoryMode mode, int personId, const QDateTime& now) const {
    QStringList lines = readLines();
    // A study used again moves to the end instead of appearing twice.
    lines.removeIf([id](const QString& line) { return idOfLine(line) == id; });
    while (lines.size() > kKeptLines)
        lines.removeFirst();
    // The date and time contain a space, so these five values make six words, the number entries
    // asks for.
    lines << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(id)
                 .arg(QString::number(DayNumber(now), 'f', 8))
                 .arg(now.toString(QStringLiteral("yyyy-MM-dd HH:mm")))
                 .arg(static_cast<int>(mode))
                 .arg(personId);
    // QSaveFile replaces the old file only in commit, so a failed write leaves the former history
    // whole.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(lines.join(QLatin1Char('\n')).append(QLatin1Char('\n')).toUtf8());
    return file.commit();
}

std::vector<HistoryEntry> StudyHistory::entries() const {
    const QStringList lines = readLines();
    std::vector<HistoryEntry> result;
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QStringList parts = it->split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Shorter lines are skipped here, yet add keeps them in the file, since readLines checks
        // only the id.
        if (parts.size() < 6)
            continue;
        HistoryEntry entry;
        entry.id = parts.at(0).toInt();
        entry.dayNumber = parts.at(1).toDouble();
        entry.when = QDateTime::fromString(parts.at(2) + QLatin1Char(' ') + parts.at(3),
                                           QStringLiteral("yyyy-MM-dd HH:mm"));
        entry.mode = parts.at(4).toInt();
        entry.personId = parts.at(5).toInt();
        result.push_back(entry);
    }
    // The sort is stable, so of two entries with equal day numbers the one written later stays
    // first.
    std::stable_sort(
        result.begin(), result.end(),
        [](const HistoryEntry& a, const HistoryEntry& b) { return a.dayNumber > b.dayNumber; });
    return result;
}

} // namespace lomira
