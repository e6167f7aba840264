#pragma once

#include "app/settings/StartupSettings.h"
#include "cards/CardOptions.h"

namespace lomira {

class TLomiraV;

// The card options as the user's preferences set them.
OpcjeKart OpcjeKartZUstawien(const StartupSettings& settings);

// Computes the card of the study with those options; false when it cannot be computed.
bool ObliczKarteZUstawien(TLomiraV& karta, const StartupSettings& settings);

} // namespace lomira
