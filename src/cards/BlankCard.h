#pragma once

#include "base/Result.h"
#include "cards/CardOptions.h"
#include "model/TLomiraV.h"

namespace lomira {

// True when the blank-sample card is charted in the entered signal rather than in the
// concentrations computed from it.
bool KPS_na_wykresie_absorb(const TLomiraV& karta, const OpcjeKart& opcje);

// True when the card's mean and SD are those of the signal: concentrations computed from the
// signal, with the spread of the signal chosen in the options.
bool KPS_statystyka_sygnalu(const TLomiraV& karta, const OpcjeKart& opcje);

// The blank-sample card: statistics of the concentrations (X) and of the signal (Y), and
// the limits of the charted quantity.
Status Oblicz_KPS(TLomiraV& karta, const OpcjeKart& opcje);

} // namespace lomira
