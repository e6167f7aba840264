#pragma once

#include "base/Result.h"

namespace lomira {

class ReportScript;
class TLomiraV;
struct CardReportSettings;

// "Karta CUSUM dla " the substance: each measurement's reference r (X), result x (Y), their
// relative deviation in per cent and the running sum, into a cleared script. A reference
// not above 0 counts 0 %, as on the chart. Refused for a study without measurements.
Status PrintCusumReport(ReportScript& script, const TLomiraV& karta,
                        const CardReportSettings& settings);

} // namespace lomira
