#pragma once

#include "base/Result.h"

namespace lomira {

class ReportScript;
class ReportViewer;
class TLomiraV;
struct CardReportSettings;

// "Raport z badań odzysku": the header block, a table of the points (the added amount given
// directly, or the volumes and concentrations with the corrected concentration and the
// added amount computed from them), every reading ("-" when rejected), the mean found, the
// point's mean recovery and its SD; then the mean recovery with its SDs and, for more than
// one point, the limit lines; then the study's remarks. The script is cleared first and
// its page turned to landscape for five or more readings or the volume layout.
void PrintRecoveryReport(ReportScript& script, TLomiraV& study, const CardReportSettings& settings);

// Prints the report and shows it, the script's page orientation put back afterwards.
void ShowRecoveryReport(ReportScript& script, ReportViewer& viewer, TLomiraV& study,
                        const CardReportSettings& settings);

} // namespace lomira
