#pragma once

#include <vector>

namespace lomira {

// Polynomial coefficients, the index being the power of X.
using Tcoef = std::vector<double>;

enum class NewtonStatus {
    Converged = 0,      // the root was found within the tolerance
    NothingDone = 1,    // no polynomial (degree below 1) or no iterations allowed
    ZeroDerivative = 2, // a horizontal tangent stopped the iteration
    IterationLimit = 3, // the iterations ran out; the last estimate stands
};

struct NewtonResult {
    NewtonStatus status = NewtonStatus::NothingDone;
    long double root = 0;
};

// Newton's iteration for a root of the polynomial from x0, p and p' by Horner's scheme;
// stops when the relative step is within the tolerance.
NewtonResult NewtonPolyRoot(const Tcoef& coef, long double x0, long double tolerance,
                            int maxIterations);

} // namespace lomira
