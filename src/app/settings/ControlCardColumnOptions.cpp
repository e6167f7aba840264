/*
 * Loads and stores the control card choices in the user settings. Reading and writing both tie the
 * print flag to the entry flag, so a file edited by hand cannot switch on printing alone.
 */
#include "app/settings/ControlCardColumnOptions.h"

#include "base/IniFile.h"

namespace lomira {

namespace {

const QString kSection = QStringLiteral("KARTY KONTROLNE");
const QString kEnterKey = QStringLiteral("WPROWADZANIE NUMERÓW PRÓB");
const QString kPrintKey = QStringLiteral("DRUKOWANIE NUMERÓW PRÓB");
const QString kAnalystKey = QStringLiteral("DRUKOWANIE NAZWISK ANALITYKÓW");

// Maps through a switch because a plain cast would let a stored 7 through as an invalid enum
// value; here it gives None. A missing key never gets that far as a wrong number: the caller's
// default makes it Initials.
AnalystPrinting analystPrinting(int stored) {
    switch (stored) {
    case static_cast<int>(AnalystPrinting::Initials):
        return AnalystPrinting::Initials;
    case static_cast<int>(AnalystPrinting::FullName):
        return AnalystPrinting::FullName;
    default:
        return AnalystPrinting::None;
    }
}

} // namespace

ControlCardColumnOptions ReadControlCardColumnOptions(const IniFile& userSettings) {
    ControlCardColumnOptions options;
    options.enterSampleNumbers = userSettings.readBool(kSection, kEnterKey, false);
    options.printSampleNumbers =
        options.enterSampleNumbers && userSettings.readBool(kSection, kPrintKey, false);
    options.analystNames = analystPrinting(userSettings.readInteger(
        kSection, kAnalystKey, static_cast<int>(AnalystPrinting::Initials)));
    return options;
}

bool WriteControlCardColumnOptions(IniFile& userSettings, const ControlCardColumnOptions& options) {
    // The chain stops at the first failed write, so the later keys are not attempted.
    return userSettings.writeBool(kSection, kEnterKey, options.enterSampleNumbers) &&
           userSettings.writeBool(kSection, kPrintKey,
                                  options.enterSampleNumbers && options.printSampleNumbers) &&
           userSettings.writeInteger(kSection, kAnalystKey, static_cast<int>(options.analystNames));
}

} // namespace lomira
