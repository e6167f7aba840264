#pragma once

#include "model/StudyRecords.h"

namespace lomira {

class IniFile;

// The program-wide options of the mean charts, section "Shewhart" of the user settings file
// with the keys a study keeps its own options under. Absent keys take the defaults: every
// line shown, no names at 1 SD, the warning and action limits named at 2 and 3 SD, titles
// centred, the date in the heading.
TopcjeWykrShew DomyslneOpcjeWykrShew();
TopcjeWykrShew CzytajOpcjeWykrShew(const IniFile& ustawienia);
// False when the file could not be written.
bool ZapiszOpcjeWykrShew(IniFile& ustawienia, const TopcjeWykrShew& opcje);

// Names of the limit lines are at most this long.
constexpr int kDlugoscOpisuLinii = 40;

} // namespace lomira
