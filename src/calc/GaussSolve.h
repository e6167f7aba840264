#pragma once

#include <vector>

namespace lomira {

using TMatrix = std::vector<std::vector<long double>>;
using TColumn = std::vector<long double>;

enum class GaussStatus {
    Solved = 0,
    NoEquations = 1, // an empty system
    Singular = 2,    // a zero pivot
};

// Solves a·x = b by Gaussian elimination with partial pivoting: in each column the
// row with the largest absolute entry at or below the diagonal (the first on ties) becomes the
// pivot. a and b are worked on in place; x receives the solution when it is Solved.
GaussStatus GaussSolve(TMatrix& a, TColumn& b, TColumn& x);

} // namespace lomira
