#pragma once

#include "cards/CardOptions.h"
#include "model/TLomiraV.h"

#include <vector>

namespace lomira {

// The CUSUM of a card: relative deviations of its values from their reference, in per cent,
// summed from the first point. A CUSUM study pairs each reference (X) with its result (Y);
// the mean, blank-sample and analytical-range cards take the normative mean (when accepted
// and above 0) or the card's own mean of the charted quantity, which the card computation
// must have set for the range. A reference not above 0 contributes 0 %.
double WzorzecCusum(const TLomiraV& karta, TZakresy zakres, int n, const OpcjeKart& opcje);
double WartoscCusum(const TLomiraV& karta, TZakresy zakres, int n, const OpcjeKart& opcje);
double OdchylenieCusum(const TLomiraV& karta, TZakresy zakres, int n, const OpcjeKart& opcje);
std::vector<double> SumyCusum(const TLomiraV& karta, TZakresy zakres, const OpcjeKart& opcje);

// True for the study types that have a CUSUM.
bool MaCusum(Ttyp_danych typ);

} // namespace lomira
