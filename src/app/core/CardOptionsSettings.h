#pragma once

#include "app/settings/StartupSettings.h"
#include "cards/CardOptions.h"

namespace lomira {

// The card options as the user's preferences set them.
OpcjeKart OpcjeKartZUstawien(const StartupSettings& settings);

} // namespace lomira
