#pragma once

#include "base/Result.h"

namespace lomira {

class ReportScript;
class TLomiraV;
struct CardReportSettings;

// "KARTA KONTROLNA PRÓBY ŚLEPEJ": the blank results (with the signals they come from), the
// mean, SD and confidence interval, the detection and quantification limits, the normative
// values and the limit lines. A card computed from signals without a slope b is refused
// with "Nie wpisano współczynnika pochylenia - b". On its own the script is cleared first.
Status PrintBlankCardReport(ReportScript& script, TLomiraV& karta,
                            const CardReportSettings& settings, bool standalone);

} // namespace lomira
