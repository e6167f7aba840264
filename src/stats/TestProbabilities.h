#pragma once

#include <QString>

namespace lomira {

class IniFile;

// The probability level of the t, F and Grubbs tests, stored as 0/1.
enum class Tprawd_testu : int { p95 = 0, p99 = 1 };

// The user's choice of tables, section "TESTY_STAT" of the user settings file.
struct TestProbabilities {
    Tprawd_testu f = Tprawd_testu::p95;      // "PRAWD_F"
    Tprawd_testu t = Tprawd_testu::p95;      // "PRAWD_T"
    Tprawd_testu grubbs = Tprawd_testu::p95; // "PRAWD_GRUBBSA"
};

// A missing key or a value other than 0/1 reads as 0,95: an unknown level must
// not turn every critical value into 0.
TestProbabilities ReadTestProbabilities(const IniFile& userSettings);
// False when the file could not be written.
bool WriteTestProbabilities(IniFile& userSettings, const TestProbabilities& probabilities);

// "0,95" or "0,99", as report headers print the level.
QString ProbabilityText(Tprawd_testu level);

// "; 0,95)&" or "; 0,99)&": the end of a critical-value subscript label.
QString ProbabilityLabelSuffix(Tprawd_testu level);

} // namespace lomira
