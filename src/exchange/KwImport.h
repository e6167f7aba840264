#pragma once

#include "exchange/StudyExchange.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lomira {

class TDataM;
class TLomira;

// The KW files of a folder matching a filter; ".KW" is added to a filter
// that does not name it. Sorted by name.
QStringList ListKwFiles(const QString& folder, const QString& filter);

// "plik" for 1, "plików" for counts ending in 5–21 or in 0, 1, 5–9, "pliki" otherwise.
QString FilesNoun(int count);

// The file's date text read as a date: the system's short date form, or the
// usual written forms.
std::optional<QDate> ReadOldDate(const QString& text);

// Asked when the date text of a file is no date: the date to use, or nullopt
// to skip the file.
using AskStudyDate = std::function<std::optional<QDate>(const QString& fileName,
                                                        const QString& dateText)>;

// What became of one KW file. A file that cannot be read is skipped and the
// run goes on; a write that failed stops the run, since whatever broke it
// would break the next files too (the failed study itself is rolled back).
struct KwFileImport {
    enum class Outcome { Stored, Skipped, Unreadable, NotStored };
    Outcome outcome = Outcome::Skipped;
    int id = 0;     // of the study stored
    QString reason; // why it was not read or not stored
};

// Reads one KW file into `study` and stores it as a new study under the
// chosen substance, method and person; skipped when the user gives no date.
KwFileImport ImportKwFile(TDataM& dataModule, TLomira& study, const QString& path,
                          const ImportTarget& target, const AskStudyDate& askDate);

} // namespace lomira
