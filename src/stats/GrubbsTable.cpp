/*
 * Looks up a Grubbs critical value by probability level, set size and column. The set size becomes
 * a row index that is shared by all the tables, so each array has to list its entries in order
 * from n = 3 to n = 50. Column 1 is read from the common table data, columns 2 and 3 from the
 * arrays below. The lookup keeps no state and answers an unsupported request with 0, so a caller
 * must test the result before dividing by it.
 */
#include "stats/GrubbsTable.h"

#include "base/NumberFormat.h"
#include "stats/CriticalTablesData.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace lomira {

namespace {

constexpr int kFirstGrubbsN = 3;
constexpr int kLastGrubbsN = 50;
// 50 - 3 + 1 = 48 rows, both ends included.
constexpr std::size_t kRows = kLastGrubbsN - kFirstGrubbsN + 1;

// Columns 2 and 3 from the published tables for n = 3..50. Rows that broke the
// monotone course of a column (A2 at n = 26, A3 at 16, B2 at 16 and 26) are
// the mean of their neighbours. Column 3 has no value for n = 3.
constexpr std::array<double, kRows> kPairA = {
    2.00,  2.43, 2.75, 3.01, 3.22,  3.40,  3.55,  3.68,  3.80,  3.91,  4.00,  4.09,
    4.17,  4.24, 4.31, 4.38, 4.43,  4.49,  4.53,  4.57,  4.61,  4.65,  4.73,  4.75,
    4.77,  4.81, 4.85, 4.89, 4.916, 4.942, 4.968, 4.994, 5.026, 5.046, 5.072, 5.098,
    5.124, 5.15, 5.17, 5.19, 5.21,  5.23,  5.25,  5.27,  5.29,  5.31,  5.33,  5.35};
// The leading 0 is a placeholder for n = 3 that keeps later rows aligned; column 3 therefore
// returns 0 there.
constexpr std::array<double, kRows> kTwoSameSideA = {
    0,       0.9992,  0.9817,  0.9436,   0.898,   0.8522,  0.8091,  0.7695, 0.74451, 0.7004,
    0.6705,  0.66954, 0.6182,  0.606385, 0.59457, 0.56958, 0.54459, 0.5196, 0.50756, 0.49552,
    0.48348, 0.47144, 0.4505,  0.44736,  0.43532, 0.42328, 0.41124, 0.3992, 0.39204, 0.38488,
    0.37772, 0.37056, 0.3595,  0.35624,  0.34908, 0.34192, 0.33476, 0.3276, 0.32281, 0.31802,
    0.31323, 0.30844, 0.30365, 0.29886,  0.29407, 0.28928, 0.28449, 0.2797};
constexpr std::array<double, kRows> kPairB = {
    2.00,  2.44,   2.80,  3.10,  3.34,  3.54,  3.72,  3.88,  3.971, 4.13,  4.24,  4.244,
    4.43,  4.4735, 4.517, 4.608, 4.699, 4.79,  4.83,  4.87,  4.91,  4.95,  5.03,  5.05,
    5.07,  5.11,   5.15,  5.19,  5.216, 5.242, 5.268, 5.294, 5.326, 5.346, 5.372, 5.398,
    5.424, 5.45,   5.47,  5.49,  5.51,  5.53,  5.55,  5.57,  5.59,  5.61,  5.63,  5.65};
constexpr std::array<double, kRows> kTwoSameSideB = {
    0,       1.0,     0.9965, 0.9814,  0.956,   0.925,   0.8918,  0.8586, 0.83365, 0.7957,
    0.7667,  0.7588,  0.7141, 0.7089,  0.68395, 0.659,   0.63405, 0.6091, 0.59551, 0.58192,
    0.56833, 0.55474, 0.532,  0.52756, 0.51397, 0.50038, 0.48679, 0.4732, 0.46484, 0.45648,
    0.44812, 0.43976, 0.427,  0.42304, 0.41468, 0.40632, 0.39796, 0.3896, 0.38392, 0.37824,
    0.37256, 0.36688, 0.3612, 0.35552, 0.34984, 0.34416, 0.33848, 0.3328};

// Stops the build if the column 1 tables differ in length from the row range, since the row index
// is not checked again at run time.
static_assert(tables::kGrubbsSingleA.size() == kRows && tables::kGrubbsSingleB.size() == kRows);

} // namespace

double GrubbsKryt(Tprawd_testu level, int n, int column) {
    if (n < kFirstGrubbsN)
        return 0;
    // n = 3 gives row 0, n = 10 gives row 7 (3.68 in kPairA), and n = 80 is clamped to 50 and
    // gives row 47, the last one.
    const auto row = static_cast<std::size_t>(std::min(n, kLastGrubbsN) - kFirstGrubbsN);
    const bool b = level == Tprawd_testu::p99;
    switch (column) {
    case 1:
        return RoundToStep(0.01, (b ? tables::kGrubbsSingleB : tables::kGrubbsSingleA)[row]);
    case 2:
        return RoundToStep(0.01, (b ? kPairB : kPairA)[row]);
    case 3:
        // Column 3 holds values below or equal to 1, so it keeps one more decimal: 0.74451 for n =
        // 11 becomes 0.745.
        return RoundToStep(0.001, (b ? kTwoSameSideB : kTwoSameSideA)[row]);
    default:
        return 0;
    }
}

} // namespace lomira
