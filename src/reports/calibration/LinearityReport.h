#pragma once

#include "base/Result.h"

namespace lomira {

class ReportScript;
class TLomiraV;
struct CalibrationReportSettings;

// "Test liniowości wg. PN-ISO 8466-1" of the study, written into a cleared
// script, with F at the level of the settings. A test that cannot be made
// fails with the reason to show under "Informacja", as does an F table that
// cannot be read. The study is fitted with its default formula again afterwards.
Status PrintLinearityTest(ReportScript& script, TLomiraV& study,
                          const CalibrationReportSettings& settings);

} // namespace lomira
