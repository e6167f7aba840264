/*
 * Reduces the system to upper triangular form column by column, then finds the unknowns from the
 * last row upwards; p is taken from b, so a needs at least p rows of p entries.
 */
#include "calc/GaussSolve.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace lomira {

GaussStatus GaussSolve(TMatrix& a, TColumn& b, TColumn& x) {
    const std::size_t p = b.size();
    if (p == 0) {
        return GaussStatus::NoEquations;
    }
    for (std::size_t col = 0; col < p; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < p; ++row) {
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) {
                pivot = row;
            }
        }
        // The pivot is the largest entry left in the column, so an exact zero leaves nothing to
        // divide by.
        if (a[pivot][col] == 0) {
            return GaussStatus::Singular;
        }
        std::swap(a[pivot], a[col]);
        std::swap(b[pivot], b[col]);
        for (std::size_t row = col + 1; row < p; ++row) {
            const long double factor = a[row][col] / a[col][col];
            for (std::size_t k = col; k < p; ++k) {
                a[row][k] -= factor * a[col][k];
            }
            b[row] -= factor * b[col];
        }
    }
    x.assign(p, 0);
    // Counting down with row-- > 0 stops after row 0 without wrapping the unsigned index.
    for (std::size_t row = p; row-- > 0;) {
        long double sum = b[row];
        for (std::size_t k = row + 1; k < p; ++k) {
            sum -= a[row][k] * x[k];
        }
        x[row] = sum / a[row][row];
    }
    return GaussStatus::Solved;
}

} // namespace lomira
