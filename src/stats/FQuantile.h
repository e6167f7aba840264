#pragma once

#include <boost/math/distributions/fisher_f.hpp>
#include <cmath>
#include <cstdint>

// The upper quantiles of the F distribution in the precision each F table stores them, so
// that a value computed beyond the tables' 255 degrees of freedom is the value the tables
// would hold there.
namespace lomira::fquantile {

inline double upper(double p, int nu1, int nu2) {
    const boost::math::fisher_f_distribution<double> f(nu1, nu2);
    return boost::math::quantile(f, p);
}

// The 0,95 table keeps F x 100 as a 2-byte integer.
inline std::int16_t hundredths95(int nu1, int nu2) {
    return static_cast<std::int16_t>(std::lround(upper(0.95, nu1, nu2) * 100));
}

// The 0,99 table keeps F as a single-precision value.
inline float single99(int nu1, int nu2) {
    return static_cast<float>(upper(0.99, nu1, nu2));
}

} // namespace lomira::fquantile
