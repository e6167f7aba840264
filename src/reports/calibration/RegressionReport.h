#pragma once

#include "base/Result.h"

namespace lomira {

class ReportScript;
class TLomiraV;
struct CalibrationReportSettings;

// The calculation report of a calibration curve: the data tables, the
// statistics of the study's default formula and the study's remarks, written
// into a cleared script. When the formula cannot be fitted the failure carries
// the fit's message and the script holds nothing worth showing.
Status PrintRegressionReport(ReportScript& script, TLomiraV& study,
                             const CalibrationReportSettings& settings);

} // namespace lomira
