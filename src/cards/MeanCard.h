#pragma once

#include "base/Result.h"
#include "model/TLomiraV.h"
#include "stats/TestProbabilities.h"

namespace lomira {

// The mean card: the statistics of the charted values and the limits of the lower range.
// The mean and SD are zeroed first, so a failed card never shows an earlier result.
Status Oblicz_Shewharta(TLomiraV& karta);

// The mean of n values of SD s compared with a reference value P: the standard uncertainty
// s / sqrt n, the confidence half-width with Student's t for n - 1 degrees of freedom, and
// t = |mean - P| / s * sqrt n against the same critical value. The comparison needs P > 0
// and s > 0; without them `porownanie` is false and t is 0.
struct PorownanieZWzorcem {
    double niepewnosc = 0;
    double przedzial = 0;
    double tKryt = 0;
    bool porownanie = false;
    double tObl = 0;
    bool rozniSie = false;
};
PorownanieZWzorcem PorownajZWzorcem(double srednia, double odchyl, int n, double wzorzec,
                                    Tprawd_testu poziom);

} // namespace lomira
