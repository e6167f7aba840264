#pragma once

#include "base/Result.h"
#include "model/TLomiraV.h"

#include <vector>

namespace lomira {

// The measurements whose value of the range is not rejected, from 1.
std::vector<int> PunktyZakresu(const TLomiraV& karta, TZakresy zakres);

// One range of an analytical-range card, computed as a mean card of the values of that
// range that are not rejected.
Status Oblicz_KKZ(TLomiraV& karta, TZakresy zakres);

} // namespace lomira
