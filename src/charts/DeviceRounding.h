#pragma once

#include <optional>

namespace lomira {

// The one way a computed device value becomes an integer: rounded to the
// nearest integer with halves to even; nothing for NaN, infinity or a value
// outside the range of int, so such values never reach a device coordinate.
std::optional<int> ToDeviceInt(long double value);

// The same where a failure may quietly count as 0 (sizes of targets).
int RoundOrZero(long double value);

} // namespace lomira
