#pragma once

#include "base/Result.h"
#include "cards/CardOptions.h"
#include "model/TLomiraV.h"

namespace lomira {

// True for the study types that are charted as a card with limits.
bool MaGraniceKarty(Ttyp_danych typ);

// Computes the card of the study's type; an analytical-range card its current range. A
// failure's text is the detail, to be shown under TytulBleduKarty.
Status Obliczenie_karty(TLomiraV& karta, const OpcjeKart& opcje);

// The caption of a failed card computation of the type.
QString TytulBleduKarty(Ttyp_danych typ);

} // namespace lomira
