#pragma once

namespace lomira {

// The published control-chart factors for subgroups of n = 2..25; a smaller n is taken
// as 2 and a larger one as 25.
double D1(int n); // lower range limit from a normative sigma
double D2(int n); // upper range limit from a normative sigma
double D3(int n); // lower range limit from a mean range
double D4(int n); // upper range limit from a mean range
double c4(int n); // bias of the standard deviation of a subgroup

// The warning factor of the duplicates' "r" card: 2 sigma of a range over d2(2) = 1.128.
// It is no value of the D3 table, which holds 0 for duplicates.
double MnoznikOstrzegawczyKartyR();

} // namespace lomira
