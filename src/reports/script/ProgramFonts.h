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

// The fixed-width faces of Windows that reports ask for by name ("Lucida
// Console", "Courier New", ...) are drawn in an installed monospace face where
// the system has none of them, as fontconfig already draws Arial and Times New
// Roman in their Liberation equivalents; otherwise a proportional face takes
// their place and columns of text no longer line up. Once, at start-up.
void MapFixedWidthFaces();

// Missing keys keep the defaults.
ProgramFonts ReadProgramFonts(const IniFile& settings);
// False when the settings file could not be written.
bool WriteProgramFonts(IniFile& settings, const ProgramFonts& fonts);

} // namespace lomira
