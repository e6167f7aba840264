#pragma once

#include "base/Result.h"
#include "model/TLomiraV.h"

namespace lomira {

// The mean card: the statistics of the charted values and the limits of the lower range.
// The mean and SD are zeroed first, so a failed card never shows an earlier result.
Status Oblicz_Shewharta(TLomiraV& karta);

} // namespace lomira
