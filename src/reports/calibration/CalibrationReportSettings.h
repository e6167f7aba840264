#pragma once

#include "calc/RegressionReportOptions.h"
#include "reports/script/ProgramFonts.h"
#include "reports/script/ReportFont.h"

namespace lomira {

class IniFile;

// What the documents of a calibration curve read from the settings: the
// program's fonts, the contents of the calculation report and the multipliers
// of the detection and quantification limits.
struct CalibrationReportSettings {
    ProgramFonts fonts;
    RegressionReportOptions options;
    double mnoznikDL = 3;
    double mnoznikQL = 6;

    // The report text font at a size.
    ReportFont reportFont(int size) const { return {fonts.arial, size, 0, clBlack}; }
    // Tables, and the tables of many readings.
    ReportFont tableFont() const { return {fonts.arial, 9, 0, clBlack}; }
    ReportFont smallTableFont() const { return {fonts.arial, 8, 0, clBlack}; }
};

// The fonts and the report contents of the user settings with the limit
// multipliers the program holds.
CalibrationReportSettings ReadCalibrationReportSettings(const IniFile& userSettings,
                                                        double mnoznikDL, double mnoznikQL);

} // namespace lomira
