#pragma once

#include "app/settings/StartupSettings.h"
#include "cards/CardOptions.h"
#include "reports/cards/CardReportSettings.h"

namespace lomira {

class TLomiraV;

// The card options as the user's preferences set them.
OpcjeKart OpcjeKartZUstawien(const StartupSettings& settings);

// What the card reports read: the card options, the printed columns, the detection-limit
// multipliers and the "GRANICE" option, with the program's fonts.
CardReportSettings CardReportSettingsZUstawien(const StartupSettings& settings,
                                               const ProgramFonts& fonts);

// Computes the card of the study with those options; false when it cannot be computed.
bool ObliczKarteZUstawien(TLomiraV& karta, const StartupSettings& settings);

} // namespace lomira
