#pragma once

#include "base/Result.h"

namespace lomira {

// The F ratio of two variances, the larger one on top: F = V1/V2 when V1 > V2,
// else F = V2/V1 with nu1 and nu2 swapped to match. Fails with
// "dzielenie przez zero" when the smaller variance is zero or negative (the
// caller shows it under "Nie można obliczyć F"). The caller prints
// "s1&^2&/s2&^2&" or "s2&^2&/s1&^2&" by which variance was larger.
Result<double> FRatio(int& nu1, int& nu2, double V1, double V2);

// The t statistic of two means with a pooled variance:
// t = sqrt(n1 n2 (N - 2) / N) |x1 - x2| / sqrt((n1 - 1) s1^2 + (n2 - 1) s2^2),
// N = n1 + n2; sredniaWspolna receives the common mean (n1 x1 + n2 x2)/N.
// Fails with "dzielenie przez zero" when N <= 2 or both variances are 0.
Result<double> TDwochSrednich(int n1, int n2, double& sredniaWspolna, double x1, double x2,
                              double s1Kwadrat, double s2Kwadrat);

} // namespace lomira
