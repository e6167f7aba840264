#pragma once

namespace lomira {

class IniFile;

// How a card report prints the analyst of each measurement.
enum class AnalystPrinting : int { None = 0, Initials = 1, FullName = 2 };

// The extra columns of control cards, section "KARTY KONTROLNE" of the user
// settings file.
struct ControlCardColumnOptions {
    // "WPROWADZANIE NUMERÓW PRÓB": new cards get a sample-number column.
    bool enterSampleNumbers = false;
    // "DRUKOWANIE NUMERÓW PRÓB": reports print that column; never true
    // without enterSampleNumbers.
    bool printSampleNumbers = false;
    // "DRUKOWANIE NAZWISK ANALITYKÓW" (0, 1, 2).
    AnalystPrinting analystNames = AnalystPrinting::Initials;
};

// Missing keys give the defaults above; an analyst value other than 0, 1 or 2
// reads as None, and the print flag reads false while entering is off.
ControlCardColumnOptions ReadControlCardColumnOptions(const IniFile& userSettings);
// Writes all three keys, the print flag false while entering is off. False when
// the file could not be written.
bool WriteControlCardColumnOptions(IniFile& userSettings, const ControlCardColumnOptions& options);

} // namespace lomira
