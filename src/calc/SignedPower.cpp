/*
 * Raises to a power, mirroring the positive base's root for a negative base when |e| < 1.
 */
#include "calc/SignedPower.h"

#include <cmath>

namespace lomira {

long double SignedPower(long double base, long double e) {
    if (base >= 0 || std::fabs(e) >= 1) {
        return std::pow(base, e);
    }
    return -std::pow(std::fabs(base), e);
}

} // namespace lomira
