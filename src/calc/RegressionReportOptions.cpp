/*
 * Moves the flags between the options structure and the settings file through one table of key and
 * member pairs, so reading and writing cannot use different keys.
 */
#include "calc/RegressionReportOptions.h"

#include "base/IniFile.h"

#include <array>
#include <utility>

namespace lomira {

namespace {

const QString kContentsSection = QStringLiteral("ZAWARTOSC WYDRUKU OBLICZEN REGRESJI");

using Flag = std::pair<const char*, bool RegressionReportOptions::*>;

// The size must match the number of entries: with fewer entries the rest would be null keys and
// null member pointers.
constexpr std::array<Flag, 8> kFlags{{
    {"PRZEDZIAL UFNOSCI", &RegressionReportOptions::przedzialUfnosci},
    {"ISTOTNOSC AB", &RegressionReportOptions::istotnoscAB},
    {"ISTOTNOSC R", &RegressionReportOptions::istotnoscR},
    {"WYKRYWALNOSC", &RegressionReportOptions::wykrywalnosc},
    {"OZNACZALNOSC", &RegressionReportOptions::oznaczalnosc},
    {"ZMIENNOSC", &RegressionReportOptions::zmiennosc},
    {"Sa", &RegressionReportOptions::Sa},
    {"Sb", &RegressionReportOptions::Sb},
}};

} // namespace

RegressionReportOptions ReadRegressionReportOptions(const IniFile& userSettings) {
    RegressionReportOptions options;
    for (const auto& [key, member] : kFlags) {
        // The member still holds its default here and is handed over as the fallback value.
        options.*member =
            userSettings.readBool(kContentsSection, QString::fromUtf8(key), options.*member);
    }
    return options;
}

bool WriteRegressionReportOptions(IniFile& userSettings, const RegressionReportOptions& options) {
    for (const auto& [key, member] : kFlags) {
        // Stops at the first failure, so later flags are not written.
        if (!userSettings.writeBool(kContentsSection, QString::fromUtf8(key), options.*member))
            return false;
    }
    return true;
}

} // namespace lomira
