#pragma once

namespace lomira {

class IniFile;

// What the calculation report of a curve prints besides its fixed rows, kept in
// the user settings under "ZAWARTOSC WYDRUKU OBLICZEN REGRESJI".
struct RegressionReportOptions {
    bool przedzialUfnosci = true; // CI(b), CI(a)
    bool istotnoscAB = true;      // t tests of b and a
    bool istotnoscR = false;      // t test of r
    bool wykrywalnosc = true;     // DL
    bool oznaczalnosc = false;    // QL
    bool zmiennosc = true;        // coefficient of variation of the method
    bool Sa = false;
    bool Sb = false;

    bool operator==(const RegressionReportOptions&) const = default;
};

// Missing keys keep the defaults.
RegressionReportOptions ReadRegressionReportOptions(const IniFile& userSettings);
// False when the file could not be written.
bool WriteRegressionReportOptions(IniFile& userSettings, const RegressionReportOptions& options);

} // namespace lomira
