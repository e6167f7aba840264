#pragma once

#include <cmath>
#include <limits>

namespace lomira {

// Rounds a computed size or position to the nearest int. std::lround is
// undefined for NaN and for values beyond long, so those give 0 and the int
// limits instead of an arbitrary number.
inline int roundToInt(long double value) {
    if (std::isnan(value))
        return 0;
    constexpr long double lowest = std::numeric_limits<int>::min();
    constexpr long double highest = std::numeric_limits<int>::max();
    if (value <= lowest)
        return std::numeric_limits<int>::min();
    if (value >= highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(value));
}

} // namespace lomira
