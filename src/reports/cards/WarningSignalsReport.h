#pragma once

#include "base/Result.h"

namespace lomira {

class ReportScript;
class TLomiraV;
struct CardReportSettings;

// The caption under which a failed warning-signal report is shown.
QString WarningSignalsFailureCaption();

// The eight pattern tests of the card, one section a range (the lower range first). On its
// own the report clears the script first and names the card; inside the combined report it
// only appends. A card that cannot be computed stops the report, with the sections written
// so far left in the script. The card's current range ends at the last section's.
Status PrintWarningSignals(ReportScript& script, TLomiraV& karta,
                           const CardReportSettings& settings, bool standalone);

} // namespace lomira
