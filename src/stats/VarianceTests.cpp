/*
 * Computes the F ratio of two variances and the t statistic of two means, returning a failure
 * instead of dividing by zero.
 */
#include "stats/VarianceTests.h"

#include <cmath>
#include <utility>

namespace lomira {

namespace {

const QString kDivisionByZero = QStringLiteral("dzielenie przez zero");

} // namespace

Result<double> FRatio(int& nu1, int& nu2, double V1, double V2) {
    const double denominator = V1 > V2 ? V2 : V1;
    if (denominator <= 0)
        return Result<double>::failure(kDivisionByZero);
    if (V1 > V2)
        return V1 / V2;
    // Keeps nu1 with the numerator: V1 = 2, V2 = 8 with nu 4 and 9 gives F = 4 with nu 9 and 4.
    // Equal variances also swap.
    std::swap(nu1, nu2);
    return V2 / V1;
}

Result<double> TDwochSrednich(int n1, int n2, double& sredniaWspolna, double x1, double x2,
                              double s1Kwadrat, double s2Kwadrat) {
    const long double N = static_cast<long double>(n1) + n2;
    // The common mean is set before the failure check, so it is available even when t is not.
    if (N > 0)
        sredniaWspolna = static_cast<double>((n1 * static_cast<long double>(x1) + n2 * x2) / N);
    const long double pooled =
        (n1 - 1) * static_cast<long double>(s1Kwadrat) + (n2 - 1) * s2Kwadrat;
    if (N <= 2 || pooled <= 0)
        return Result<double>::failure(kDivisionByZero);
    // With n1 = n2 = 2, means 1 and 3 and both variances 1, this is sqrt(2) * 2 / sqrt(2) = 2.
    const long double t = std::sqrt(n1 * static_cast<long double>(n2) * (N - 2) / N) *
                          std::fabs(static_cast<long double>(x1) - x2) / std::sqrt(pooled);
    return static_cast<double>(t);
}

} // namespace lomira
