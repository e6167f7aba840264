/*
 * Follows tangents from x0 towards a root, taking the polynomial's value and slope from one Horner
 * pass per step.
 */
#include "calc/NewtonPolyRoot.h"

#include <algorithm>
#include <cmath>

namespace lomira {

namespace {

struct ValueAndSlope {
    long double value = 0;
    long double slope = 0;
};

ValueAndSlope Horner(const Tcoef& coef, long double x) {
    ValueAndSlope r;
    for (auto it = coef.rbegin(); it != coef.rend(); ++it) {
        // The slope must use the value from before this step. For 3x² + 2x + 1 at x = 2 the value
        // runs 3, 8, 17 and the slope 0, 3, 14.
        r.slope = r.slope * x + r.value;
        r.value = r.value * x + static_cast<long double>(*it);
    }
    return r;
}

} // namespace

NewtonResult NewtonPolyRoot(const Tcoef& coef, long double x0, long double tolerance,
                            int maxIterations) {
    NewtonResult result;
    if (coef.size() < 2 || maxIterations <= 0) {
        return result;
    }
    result.root = x0;
    // An exact root at x0 is accepted here, even where the slope is zero and a step would be
    // impossible.
    if (Horner(coef, x0).value == 0) {
        result.status = NewtonStatus::Converged;
        return result;
    }
    result.status = NewtonStatus::IterationLimit;
    long double x = x0;
    for (int k = 0; k < maxIterations; ++k) {
        const ValueAndSlope p = Horner(coef, x);
        if (p.slope == 0) {
            result.status = NewtonStatus::ZeroDerivative;
            break;
        }
        const long double next = x - p.value / p.slope;
        const long double scale = std::max(std::fabs(x), std::fabs(next));
        // A zero scale means both estimates are 0, which would otherwise divide 0 by 0.
        const bool converged = scale == 0 || std::fabs(next - x) / scale <= tolerance;
        x = next;
        if (converged) {
            result.status = NewtonStatus::Converged;
            break;
        }
    }
    result.root = x;
    return result;
}

} // namespace lomira
