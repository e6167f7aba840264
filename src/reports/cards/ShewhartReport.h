#pragma once

#include "base/Result.h"

namespace lomira {

class ReportScript;
class TLomiraV;
struct CardReportSettings;

// "Karta Shewharta dla " the substance: the values with their deviations from the mean,
// the sums, mean and SD, the limits, and, where they can be computed, the systematic
// error against the reference value, the uncertainty, the confidence interval, the
// precision and the trueness, then the card's remarks. On its own the script is cleared
// first; inside the combined report it is appended to. A card that cannot be computed is
// refused with the computation's reason.
Status PrintShewhartReport(ReportScript& script, TLomiraV& karta,
                           const CardReportSettings& settings, bool standalone);

} // namespace lomira
