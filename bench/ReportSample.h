#pragma once

namespace lomira {

class ReportScript;

// Fills the script with a report as a calibration study makes it: Polish text,
// formulas with indices and exponents, a Greek letter and a framed result table
// of the given size (at most 22 columns are meaningful; more are capped).
void FillSampleReport(ReportScript& script, int tableRows, int tableColumns);

} // namespace lomira
