#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

namespace lomira {

class AppContext;

// How a study came into the history: created, opened, opened for editing, or
// accepted with "O&K" of the data entry window.
enum class HistoryMode { Nowe = 0, Odczyt = 1, Edycja = 2, Zatwierdzenie = 3 };

struct HistoryEntry {
    int id = 0;
    double dayNumber = 0; // the order of the entries
    QDateTime when;
    int mode = 0;
    int personId = 0;
};

// The file "historia.txt" of recently opened, edited and created studies: one
// line per study, the newest last, at most 51 lines.
class StudyHistory {
public:
    explicit StudyHistory(QString path)
        : m_path(std::move(path)) {}

    // Removes earlier lines of the id, drops the oldest beyond 50 and appends
    // "id days-since-1899-12-30 YYYY-MM-DD HH:MM mode person". False when the
    // file cannot be written.
    bool add(int id, HistoryMode mode, int personId, const QDateTime& now) const;
    // The readable lines, newest first by their day number.
    std::vector<HistoryEntry> entries() const;

private:
    QStringList readLines() const;

    QString m_path;
};

// The history of the user's settings folder.
StudyHistory UserStudyHistory(const AppContext& context);
// Enters study `id` in that history, now, for the logged-in person.
void RememberStudy(AppContext& context, int id, HistoryMode mode);

// The date-time as the day count from 1899-12-30 with the time as a fraction.
double DayNumber(const QDateTime& when);

} // namespace lomira
