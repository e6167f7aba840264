#pragma once

#include "base/Result.h"

#include <QString>

namespace lomira {

class TLomiraV;

// Old study files ("*.KW") of the program's previous edition: text in the
// Windows code page, one study a file, with an optional companion ".ini"
// holding the chart scales.

// What the file list shows of a file: its date line and its substance line.
struct KwFileSummary {
    QString date;
    QString substance;
};
Result<KwFileSummary> ReadKwSummary(const QString& path);

// Clears the study and fills it from the file. A file that cannot be read, is
// not a study file or is cut short is refused with the reason, and the study
// is left cleared.
Status ReadKwFile(TLomiraV& study, const QString& path);

// The companion settings file: the file name with the part from its first "."
// replaced by ".ini".
QString KwCompanionIni(const QString& path);

} // namespace lomira
