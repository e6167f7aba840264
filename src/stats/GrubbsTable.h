#pragma once

#include "stats/TestProbabilities.h"

namespace lomira {

// Grubbs critical values for n values, table A (0,95) or B (0,99):
// column 1 one extreme value |x - mean|/s, column 2 both extremes
// (max - min)/s, column 3 the two largest or two smallest values
// 1 - S2(n-2)/S2. Rows exist for n = 3..50; a larger n uses the row of 50.
// The value is rounded to 0.01 (columns 1 and 2) or 0.001 (column 3).
// 0 below n = 3 and for a column other than 1..3.
double GrubbsKryt(Tprawd_testu level, int n, int column);

} // namespace lomira
