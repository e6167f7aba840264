#pragma once

namespace lomira {

class ReportScript;
class TLomiraV;
struct CalibrationReportSettings;

// "Porównanie korelacji dla różnych równań regresji": the correlation of every
// formula but the line through zero, the best one marked, written into a
// cleared script. The study is fitted with its default formula again afterwards.
void PrintCorrelationComparison(ReportScript& script, TLomiraV& study,
                                const CalibrationReportSettings& settings);

} // namespace lomira
