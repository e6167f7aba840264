#pragma once

#include "app/settings/ControlCardColumnOptions.h"
#include "model/DomyslneNapisy.h"
#include "stats/TestProbabilities.h"

#include <QList>
#include <QMap>
#include <QString>

namespace lomira {

class IniFile;

// The user preferences read while the program starts, each with its default.
// Preferences a window reads only when it opens belong to that window.
struct StartupSettings {
    bool numberFirstPage = false;
    int headerPlacement = 0;
    int footerPlacement = 0;
    QString wallpaperFile;
    bool wallpaperStretched = false;
    bool chartEditorSavesOnExit = true;
    int curveDeviationSource = 0;
    bool precisionOfCalibrationOnly = false;
    double detectionLimitMultiplier = 3.0;
    double quantificationLimitMultiplier = 6.0;
    int blankCardAsDeviations = 0;
    bool repeatedCardAbsoluteR = true;
    bool repeatedCardLimits = true;
    int repeatedCardRangeLimits = 0;
    bool repeatedCardDrawLimits = true;
    ControlCardColumnOptions cards;
    TestProbabilities probabilities;
    int newCardAveragingOption = 0;
    bool showDixonReport = false;
    QString sortField = QStringLiteral("DATA");
    bool sortByDate = false;
    // Study-list column widths by column number, only those worth applying.
    QMap<int, int> columnWidths;
    QString windowStyle;
    bool ownStudiesOnly = false;
    // The default chart texts of new studies ("Napisy").
    DomyslneNapisy napisy = WbudowaneNapisy();
};

StartupSettings ReadStartupSettings(const IniFile& userSettings);

// The options of repeated-samples cards, as "Opcje karty prób powtórzonych" edits them.
struct RepeatedCardOptions {
    bool absoluteR = true;  // "ABS(R%)"
    bool limits = true;     // "GRANICE": the report prints the limits
    int rangeLimits = 0;    // "GRANICE ROZSTĘPU": 0 from the SD of the ranges, 1 Rśr * factor
    bool drawLimits = true; // "RYSOWAC GRANICE": the range chart gets its limit lines
};
RepeatedCardOptions RepeatedCardOptionsOf(const StartupSettings& settings);
void SetRepeatedCardOptions(StartupSettings& settings, const RepeatedCardOptions& options);
bool WriteRepeatedCardOptions(IniFile& userSettings, const RepeatedCardOptions& options);

// A stored column width is applied only inside this open range.
bool isUsableColumnWidth(int width);
// "RSD KRZYWEJ": 0 from the means of each point's readings, 1 from every reading;
// "PRECYZJA TYLKO KALIBRACJI": the uncertainty of a result leaves out its own readings.
bool WriteCurveDeviationOptions(IniFile& userSettings, int source, bool calibrationOnly);
// The study list's column widths in column order, as the next start reads them back.
bool WriteColumnWidths(IniFile& userSettings, const QList<int>& widths);

} // namespace lomira
