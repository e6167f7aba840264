#pragma once

#include <QString>

namespace lomira {

class IniFile;

// The four font names the program draws and writes with, kept in the user
// settings file under "Czcionki". Report fonts of the sans-serif, fixed-width
// and serif kinds take their names from here; symbol-font runs from the last.
struct ProgramFonts {
    static inline const QString kSection = QStringLiteral("Czcionki");

    QString arial = QStringLiteral("Arial");
    QString courier = QStringLiteral("Lucida Console");
    QString times = QStringLiteral("Times New Roman");
    QString symbol = QStringLiteral("Symbol");

    bool operator==(const ProgramFonts&) const = default;
};

// Missing keys keep the defaults.
ProgramFonts ReadProgramFonts(const IniFile& settings);
// False when the settings file could not be written.
bool WriteProgramFonts(IniFile& settings, const ProgramFonts& fonts);

} // namespace lomira
