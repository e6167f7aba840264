#pragma once

#include "calc/ConfidenceBand.h"
#include "calc/CurveFitter.h"
#include "calc/RegressionStatistics.h"
#include "stats/TestProbabilities.h"

#include <vector>

namespace lomira {

class TLomiraV;
struct CalibrationReportSettings;

// The study's own fit of a formula: its points (means or single readings) and
// its logarithmic X.
CurveFitter StudyFitter(TLomiraV& study);

// What the study adds to its fitted curve for the statistics table.
CurveFacts StudyCurveFacts(const TLomiraV& study, const CalibrationReportSettings& settings);

// The confidence band of the curve last fitted, one row an input, with the
// Student t of the curve's residual degrees of freedom at the level given.
std::vector<BandRow> StudyConfidenceBand(TLomiraV& study, BandInput mode,
                                         const std::vector<double>& inputs, int m,
                                         Tprawd_testu level);

} // namespace lomira
