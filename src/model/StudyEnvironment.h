#pragma once

#include "calc/RegressionSettings.h"
#include "model/DomyslneNapisy.h"
#include "model/StudyEnums.h"
#include "model/StudyRecords.h"

#include <QString>

namespace lomira {

class StudyNameLookup;

// The program-wide state a study reads: part of the application context, shared by every
// study object of the program (tests build their own).
struct StudyEnvironment {
    RegressionSettings regresja;
    int rsdKrzywej = 0;              // "RSD KRZYWEJ": 0 from means of readings, 1 from readings
    TZakresy biezacyZakres = zDolny; // the current range of the analytical-range cards
    DomyslneNapisy napisy = WbudowaneNapisy();
    TopcjeWykrShew opcjeWykrShew;                      // the program-wide mean-chart options
    QString formatDaty = QStringLiteral("dd.MM.yyyy"); // the locale's short date format
    const StudyNameLookup* nazwy = nullptr; // substances, methods, persons; none when null
};

} // namespace lomira
