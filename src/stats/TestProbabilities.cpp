/*
 * Loads and saves the probability levels of the three tests as integers in one settings section,
 * and formats a level as text for reports. Reading and writing share the same key constants, so a
 * stored choice comes back unchanged.
 */
#include "stats/TestProbabilities.h"

#include "base/IniFile.h"

namespace lomira {

namespace {

const QString kSection = QStringLiteral("TESTY_STAT");
const QString kKeyF = QStringLiteral("PRAWD_F");
const QString kKeyT = QStringLiteral("PRAWD_T");
const QString kKeyGrubbs = QStringLiteral("PRAWD_GRUBBSA");

Tprawd_testu readLevel(const IniFile& ini, const QString& key) {
    return ini.readInteger(kSection, key, 0) == 1 ? Tprawd_testu::p99 : Tprawd_testu::p95;
}

} // namespace

TestProbabilities ReadTestProbabilities(const IniFile& userSettings) {
    // The values fill the structure by position, so this order must match its fields f, t, grubbs.
    return {readLevel(userSettings, kKeyF), readLevel(userSettings, kKeyT),
            readLevel(userSettings, kKeyGrubbs)};
}

bool WriteTestProbabilities(IniFile& userSettings, const TestProbabilities& probabilities) {
    // Writing stops at the first failure, so earlier keys may already have been handed to the
    // settings object when this returns false.
    return userSettings.writeInteger(kSection, kKeyF, static_cast<int>(probabilities.f)) &&
           userSettings.writeInteger(kSection, kKeyT, static_cast<int>(probabilities.t)) &&
           userSettings.writeInteger(kSection, kKeyGrubbs, static_cast<int>(probabilities.grubbs));
}

QString ProbabilityText(Tprawd_testu level) {
    return level == Tprawd_testu::p99 ? QStringLiteral("0,99") : QStringLiteral("0,95");
}

QString ProbabilityLabelSuffix(Tprawd_testu level) {
    return QStringLiteral("; ") + ProbabilityText(level) + QStringLiteral(")&");
}

} // namespace lomira
