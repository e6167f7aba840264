#pragma once

namespace lomira {

class ReportScript;
class TLomiraV;
struct CalibrationReportSettings;

// The block under the title of a study's report: substance, method, person and
// instrument, centred, then an empty line.
void PrintReportHeader(ReportScript& script, const TLomiraV& study,
                       const CalibrationReportSettings& settings);

} // namespace lomira
