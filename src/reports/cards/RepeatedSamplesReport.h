#pragma once

#include "base/Result.h"

namespace lomira {

class ReportScript;
class TLomiraV;
struct CardReportSettings;

// "KARTA KONTROLNA PRÓBEK POWTÓRZONYCH": every repeat with the measurement's mean and
// ranges, the range formulas, the mean and repeatability SD, the range normative values and,
// when the limits are printed, the limits of the means and of the ranges. On its own the
// script is cleared first.
Status PrintRepeatedSamplesReport(ReportScript& script, TLomiraV& karta,
                                  const CardReportSettings& settings, bool standalone);

} // namespace lomira
