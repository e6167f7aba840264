/*
 * Reads the start-up preferences into one StartupSettings in a single pass and writes back the
 * groups that option windows change. Readers and writers meet only through section and key names,
 * so a name changed on one side makes the stored value read as its default. ReadStartupSettings
 * leaves the control card columns, the test probabilities and the chart texts to their own
 * readers. The writers take the settings file and the new values; they do not touch a
 * StartupSettings in memory.
 */
#include "app/settings/StartupSettings.h"

#include "base/IniFile.h"

namespace lomira {

namespace {

// Longest sort field name kept, in characters; ReadStartupSettings cuts off the rest.
constexpr int kMaxSortFieldLength = 10;
const QString kCalculationsSection = QStringLiteral("OBLICZENIA");
const QString kCurveDeviationKey = QStringLiteral("RSD KRZYWEJ");
const QString kCalibrationOnlyKey = QStringLiteral("PRECYZJA TYLKO KALIBRACJI");
const QString kRepeatedCardSection = QStringLiteral("KARTA PROB POWTORZONYCH");
const QString kColumnWidthSection = QStringLiteral("DBGRID");
const QString kColumnWidthPrefix = QStringLiteral("WIDTH_COL_");

// Treats exactly 0 as "not set": a stored 0 with fallback 3 gives 3, while any other value is
// returned unchanged.
double positiveOr(double value, double fallback) {
    return value == 0.0 ? fallback : value;
}

} // namespace

// Both ends are excluded: 21 and 599 pass, 20 and 600 do not. A missing or zero width therefore
// fails as well.
bool isUsableColumnWidth(int width) {
    return width > 20 && width < 600;
}

// Uses the same key constants as ReadStartupSettings. If the first write fails, the second is not
// tried.
bool WriteCurveDeviationOptions(IniFile& userSettings, int source, bool calibrationOnly) {
    return userSettings.writeInteger(kCalculationsSection, kCurveDeviationKey, source) &&
           userSettings.writeBool(kCalculationsSection, kCalibrationOnlyKey, calibrationOnly);
}

RepeatedCardOptions RepeatedCardOptionsOf(const StartupSettings& settings) {
    // Values are matched to the fields by position, so they must follow the declaration order of
    // RepeatedCardOptions; two swapped flags would still compile.
    return {settings.repeatedCardAbsoluteR, settings.repeatedCardLimits,
            settings.repeatedCardRangeLimits, settings.repeatedCardDrawLimits};
}

// Counterpart of RepeatedCardOptionsOf: changes these four fields in memory and nothing else.
// Storing them in the file takes a separate call to WriteRepeatedCardOptions.
void SetRepeatedCardOptions(StartupSettings& settings, const RepeatedCardOptions& options) {
    settings.repeatedCardAbsoluteR = options.absoluteR;
    settings.repeatedCardLimits = options.limits;
    settings.repeatedCardRangeLimits = options.rangeLimits;
    settings.repeatedCardDrawLimits = options.drawLimits;
}

// These key texts are repeated in ReadStartupSettings and have to stay identical there.
bool WriteRepeatedCardOptions(IniFile& userSettings, const RepeatedCardOptions& options) {
    return userSettings.writeBool(kRepeatedCardSection, QStringLiteral("ABS(R%)"),
                                  options.absoluteR) &&
           userSettings.writeBool(kRepeatedCardSection, QStringLiteral("GRANICE"),
                                  options.limits) &&
           userSettings.writeInteger(kRepeatedCardSection, QStringLiteral("GRANICE ROZSTĘPU"),
                                     options.rangeLimits) &&
           userSettings.writeBool(kRepeatedCardSection, QStringLiteral("RYSOWAC GRANICE"),
                                  options.drawLimits);
}

// Writes WIDTH_COL_0, WIDTH_COL_1 and so on, whatever the widths are; unusable ones are dropped
// when they are read, not here. An empty list writes nothing and counts as success.
bool WriteColumnWidths(IniFile& userSettings, const QList<int>& widths) {
    for (int column = 0; column < widths.size(); ++column) {
        if (!userSettings.writeInteger(kColumnWidthSection,
                                       kColumnWidthPrefix + QString::number(column),
                                       widths.at(column)))
            return false;
    }
    return true;
}

StartupSettings ReadStartupSettings(const IniFile& ini) {
    // The four helpers take plain literals and decode them as UTF-8, because several sections and
    // keys contain Polish letters.
    auto text = [&ini](const char* section, const char* key, const QString& fallback) {
        return ini.readString(QString::fromUtf8(section), QString::fromUtf8(key), fallback);
    };
    auto integer = [&ini](const char* section, const char* key, int fallback) {
        return ini.readInteger(QString::fromUtf8(section), QString::fromUtf8(key), fallback);
    };
    auto boolean = [&ini](const char* section, const char* key, bool fallback) {
        return ini.readBool(QString::fromUtf8(section), QString::fromUtf8(key), fallback);
    };
    auto real = [&ini](const char* section, const char* key, double fallback) {
        return ini.readFloat(QString::fromUtf8(section), QString::fromUtf8(key), fallback);
    };

    StartupSettings s;
    s.numberFirstPage = boolean("NUMERACJA STRON", "Numeruj1st", false);
    s.headerPlacement = integer("NAGŁÓWEK", "LOKALIZACJA", 0);
    s.footerPlacement = integer("STOPKA", "LOKALIZACJA", 0);
    s.wallpaperFile = text("TAPETA", "PLIK", QString());
    s.wallpaperStretched = boolean("TAPETA", "ROZCIAGNIETA", false);
    s.chartEditorSavesOnExit = boolean("EDYTOR_WYKRESU", "ZAPISUJ_USTAWIENIA_PRZY_WYJSCIU", true);
    s.curveDeviationSource = ini.readInteger(kCalculationsSection, kCurveDeviationKey, 0);
    s.precisionOfCalibrationOnly = ini.readBool(kCalculationsSection, kCalibrationOnlyKey, false);
    // The default 3 stands in twice: for a missing key through real, and for a stored 0 through
    // positiveOr. The multiplier below does the same with 6.
    s.detectionLimitMultiplier =
        positiveOr(real("obliczenia", "mnożnik granicy wykrywalności", 3), 3);
    s.quantificationLimitMultiplier =
        positiveOr(real("obliczenia", "mnożnik granicy oznaczalności", 6), 6);
    s.blankCardAsDeviations = integer("karta prób ślepych dla stężeń", "jak odchylenia", 0);
    s.repeatedCardAbsoluteR = boolean("KARTA PROB POWTORZONYCH", "ABS(R%)", true);
    s.repeatedCardLimits = boolean("KARTA PROB POWTORZONYCH", "GRANICE", true);
    s.repeatedCardRangeLimits = integer("KARTA PROB POWTORZONYCH", "GRANICE ROZSTĘPU", 0);
    s.repeatedCardDrawLimits = boolean("KARTA PROB POWTORZONYCH", "RYSOWAC GRANICE", true);
    s.cards = ReadControlCardColumnOptions(ini);
    s.probabilities = ReadTestProbabilities(ini);
    s.newCardAveragingOption =
        integer("TWORZENIE NOWEJ KARTY Z DWOCH POPRZEDNICH", "OPCJA USREDNIANIA", 0);
    s.showDixonReport = boolean("DIXON", "POKAZAC_RAPORT", false);
    // A longer name is shortened, not rejected.
    s.sortField = text("SORT", "FIELD", QStringLiteral("DATA")).left(kMaxSortFieldLength);
    s.sortByDate = boolean("SORT", "DATE", false);
    // Goes through the keys that exist instead of counting columns, so gaps are allowed; a column
    // without a usable width has no entry in the map.
    for (const QString& key : ini.keys(kColumnWidthSection)) {
        if (!key.startsWith(kColumnWidthPrefix, Qt::CaseInsensitive))
            continue;
        bool isNumber = false;
        // "WIDTH_COL_3" leaves "3", hence column 3, while "WIDTH_COL_x" clears isNumber and is
        // skipped. Cutting by length works whatever the letter case of the prefix.
        const int column = key.mid(kColumnWidthPrefix.size()).toInt(&isNumber);
        const int width = ini.readInteger(kColumnWidthSection, key, 0);
        if (isNumber && isUsableColumnWidth(width))
            s.columnWidths.insert(column, width);
    }
    s.windowStyle = text("STYL", "OKNA", QString());
    s.ownStudiesOnly = boolean("WYBOR", "WLASNE", false);
    s.napisy = CzytajNapisy(ini);
    return s;
}

} // namespace lomira
