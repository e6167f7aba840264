/*
 * Gathers what the calibration documents need: fonts and report contents come from the user
 * settings, while the caller's two multipliers replace the defaults of 3 and 6.
 */
#include "reports/calibration/CalibrationReportSettings.h"

namespace lomira {

CalibrationReportSettings ReadCalibrationReportSettings(const IniFile& userSettings,
                                                        double mnoznikDL, double mnoznikQL) {
    CalibrationReportSettings settings;
    settings.fonts = ReadProgramFonts(userSettings);
    settings.options = ReadRegressionReportOptions(userSettings);
    settings.mnoznikDL = mnoznikDL;
    settings.mnoznikQL = mnoznikQL;
    return settings;
}

} // namespace lomira
