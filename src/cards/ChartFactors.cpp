/*
 * Serves control-chart factors from a constant table, each accessor returning one field of the row
 * that wiersz finds for the subgroup size.
 */
#include "cards/ChartFactors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lomira {

namespace {

struct Czynniki {
    double c4, D1, D2, D3, D4;
};

// Rows for n = 2..25.
constexpr std::array<Czynniki, 24> kTablica{{
    {0.7979, 0.000, 3.686, 0.000, 3.267}, {0.8862, 0.000, 4.358, 0.000, 2.574},
    {0.9213, 0.000, 4.698, 0.000, 2.282}, {0.9400, 0.000, 4.918, 0.000, 2.114},
    {0.9515, 0.000, 5.078, 0.000, 2.004}, {0.9594, 0.204, 5.204, 0.076, 1.924},
    {0.9650, 0.388, 5.306, 0.136, 1.864}, {0.9693, 0.547, 5.393, 0.184, 1.816},
    {0.9727, 0.687, 5.469, 0.223, 1.777}, {0.9754, 0.811, 5.535, 0.256, 1.744},
    {0.9776, 0.922, 5.594, 0.283, 1.717}, {0.9794, 1.025, 5.647, 0.307, 1.693},
    {0.9810, 1.118, 5.696, 0.328, 1.672}, {0.9823, 1.203, 5.741, 0.347, 1.653},
    {0.9835, 1.282, 5.782, 0.363, 1.637}, {0.9845, 1.356, 5.820, 0.378, 1.622},
    {0.9854, 1.424, 5.856, 0.391, 1.608}, {0.9862, 1.487, 5.891, 0.403, 1.597},
    {0.9869, 1.549, 5.921, 0.415, 1.585}, {0.9876, 1.605, 5.951, 0.425, 1.575},
    {0.9882, 1.659, 5.979, 0.434, 1.566}, {0.9887, 1.710, 6.006, 0.443, 1.557},
    {0.9892, 1.759, 6.031, 0.451, 1.548}, {0.9896, 1.806, 6.056, 0.459, 1.541},
}};

const Czynniki& wiersz(int n) {
    // Clamping first keeps the index within 0 to 23, so a zero or negative size is accepted too.
    // For n = 5 it reads row 3, with c4 = 0.9400 and D4 = 2.114.
    return kTablica.at(static_cast<std::size_t>(std::clamp(n, 2, 25) - 2));
}

} // namespace

double D1(int n) {
    return wiersz(n).D1;
}
double D2(int n) {
    return wiersz(n).D2;
}
double D3(int n) {
    return wiersz(n).D3;
}
double D4(int n) {
    return wiersz(n).D4;
}
double c4(int n) {
    return wiersz(n).c4;
}

double MnoznikOstrzegawczyKartyR() {
    // The root of 2 carries the sigma of one result over to the difference of two. The factor is
    // about 2.507, so a mean range of 0.40 gives 1.003.
    return 2 * std::sqrt(2.0) / 1.128;
}

} // namespace lomira
