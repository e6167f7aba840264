#pragma once

#include "calc/ConfidenceBand.h"

#include <QStringList>
#include <vector>

namespace lomira {

class ReportScript;
class TLomiraV;
struct CalibrationReportSettings;

// The five column titles of the confidence band: point, input, computed value
// and the two intervals.
QStringList ConfidenceBandTitles(BandInput mode);

// The report of a confidence band of the study's fitted curve, written into a
// cleared script: the rows as the band computed them, numbered from 1.
void PrintConfidenceBand(ReportScript& script, const TLomiraV& study,
                         const CalibrationReportSettings& settings, BandInput mode,
                         const std::vector<BandRow>& rows);

} // namespace lomira
