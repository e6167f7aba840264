#include "charts/DeviceRounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace lomira {

std::optional<int> ToDeviceInt(long double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint follows the current rounding mode, which is round-half-even
    // unless someone changed it; make sure of it for this one conversion.
    const int previous = std::fegetround();
    if (previous != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const long double rounded = std::nearbyint(value);
    if (previous != FE_TONEAREST)
        std::fesetround(previous);
    if (rounded < static_cast<long double>(std::numeric_limits<int>::min()) ||
        rounded > static_cast<long double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(rounded);
}

int RoundOrZero(long double value) {
    return ToDeviceInt(value).value_or(0);
}

} // namespace lomira
