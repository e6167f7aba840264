#pragma once

#include "base/Result.h"
#include "model/StudyEnums.h"

namespace lomira {

class ReportScript;
class TLomiraV;
struct CardReportSettings;

// The report of one range of an analytical-range card ("KARTA KONTROLNA" of the range's
// per cent of the analytical range): its values without the rejected ones, their sums, mean,
// SD, variation and confidence interval, and the mean compared with the range's expected
// value by Student's t with n - 1 degrees of freedom. The card's current range becomes the
// range reported. On its own the script is cleared first.
Status PrintRangeCardReport(ReportScript& script, TLomiraV& karta, TZakresy zakres,
                            const CardReportSettings& settings, bool standalone);

} // namespace lomira
