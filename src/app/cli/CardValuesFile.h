#pragma once

#include "base/Result.h"
#include "model/TLomiraV.h"

#include <vector>

namespace lomira::cli {

// Puts the rows of a values file into a card of the type: one value a row for the mean and
// blank-sample cards, the lower and the upper value for an analytical-range card, the
// reference r and the result x for a CUSUM study, and the repeats of one measurement (2 to
// 20, as many in every row) for a card of repeats. A row that does not fit is refused with
// its number.
Status FillCardFromRows(TLomiraV& card, Ttyp_danych typ,
                        const std::vector<std::vector<double>>& rows);

} // namespace lomira::cli
