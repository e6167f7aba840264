#pragma once

namespace lomira {

// base^e, with the roots of a negative base taken as negative real roots
// (the cube root of -8 is -2) instead of failing.
long double SignedPower(long double base, long double e);

} // namespace lomira
