#pragma once

namespace lomira {

class ReportScript;
class TLomiraV;
struct CalibrationReportSettings;

// The levels of a calibration curve with their readings and means: one table,
// or with more than 9 readings a level two, the second holding readings 10 and
// on with the means. Each table is followed by an empty line.
void PrintCurveDataTables(ReportScript& script, const TLomiraV& study,
                          const CalibrationReportSettings& settings);

} // namespace lomira
