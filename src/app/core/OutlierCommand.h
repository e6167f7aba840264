#pragma once

#include "reports/outliers/OutlierReport.h"

#include <optional>

namespace lomira {

class TLomiraV;
struct StartupSettings;

// Runs the Dixon or Grubbs screening of the study as a command does: a refusal is told and
// nothing else happens (nullopt); otherwise the report, with the Grubbs level and the card
// options of the user's settings, is shown. `fromDataEntry` applies the data entry window's
// own refusals; `dixonLines` receives the Dixon steps when given.
std::optional<OutlierScreening> ScreenForOutliers(const TLomiraV& study, OutlierTest test,
                                                  bool fromDataEntry,
                                                  const StartupSettings& settings,
                                                  const ProgramFonts& fonts, ReportScript& script,
                                                  ReportViewer& viewer, Prompt& prompt,
                                                  QStringList* dixonLines = nullptr);

} // namespace lomira
