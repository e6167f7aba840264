#include "stats/VarianceTests.h"

#include "base/Prompt.h"

#include <cmath>
#include <utility>

namespace lomira {

namespace {

const QString kDivisionByZero = QStringLiteral("dzielenie przez zero");

} // namespace

bool FRatio(double& F, int& nu1, int& nu2, double V1, double V2, Prompt& prompt) {
    const double denominator = V1 > V2 ? V2 : V1;
    if (denominator <= 0) {
        prompt.warning(QStringLiteral("Nie można obliczyć F"), kDivisionByZero);
        return false;
    }
    if (V1 > V2) {
        F = V1 / V2;
    } else {
        F = V2 / V1;
        std::swap(nu1, nu2);
    }
    return true;
}

Result<double> TDwochSrednich(int n1, int n2, double& sredniaWspolna, double x1, double x2,
                              double s1Kwadrat, double s2Kwadrat) {
    const long double N = static_cast<long double>(n1) + n2;
    if (N > 0)
        sredniaWspolna = static_cast<double>((n1 * static_cast<long double>(x1) + n2 * x2) / N);
    const long double pooled =
        (n1 - 1) * static_cast<long double>(s1Kwadrat) + (n2 - 1) * s2Kwadrat;
    if (N <= 2 || pooled <= 0)
        return Result<double>::failure(kDivisionByZero);
    const long double t = std::sqrt(n1 * static_cast<long double>(n2) * (N - 2) / N) *
                          std::fabs(static_cast<long double>(x1) - x2) / std::sqrt(pooled);
    return static_cast<double>(t);
}

} // namespace lomira
