#pragma once

#include "stats/TestProbabilities.h"

#include <QString>

namespace lomira {

// Two-sided Student t critical values for nu = 1..255 degrees of freedom; a nu
// outside that range (0 for a straight line through two points, say) gives
// the normal-distribution values 1.96 and 2.58.
double TKryt95(int nu);
double TKryt99(int nu);
// t at the chosen level: TKrytT(probabilities.t, nu).
double TKrytT(Tprawd_testu level, int nu);

// "&*(nu; 0,95)&": the subscript that names a t critical value in reports.
QString TKrytLabel(Tprawd_testu level, int nu);

} // namespace lomira
