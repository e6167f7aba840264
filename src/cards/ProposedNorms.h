#pragma once

#include "base/Result.h"
#include "cards/CardOptions.h"
#include "model/TLomiraV.h"

namespace lomira {

// The normative values the next card of a series may take from this one: its own accepted
// values, or its mean and SD (of each range, of the signal when a blank card is charted in
// it) to about four significant digits, and for a card of repeats the mean range and the
// repeatability SD to about three. An analytical-range card is left at its upper range.
// Fails when the card cannot be computed.
Result<TWartNormat> Proponowane_wart_norm(TLomiraV& karta, const OpcjeKart& opcje);

} // namespace lomira
