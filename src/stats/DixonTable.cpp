#include "stats/DixonTable.h"

#include <array>
#include <cstddef>

namespace lomira {

namespace {

constexpr int kFirstRow = 3;
constexpr double kFromFortyOn = 0.371;

// n = 3..39. The r10 ratio is tested up to n = 7, r11 up to 12 and r22 from 13,
// which is why the values jump at n = 8 and n = 13.
constexpr std::array<double, 37> kDixon = {
    0.970, 0.829, 0.710, 0.628, 0.569,                      // 3..7
    0.608, 0.564, 0.530, 0.502, 0.479,                      // 8..12
    0.611, 0.586, 0.565, 0.546, 0.529, 0.514, 0.501, 0.489, // 13..20
    0.478, 0.468, 0.459, 0.451, 0.443, 0.436, 0.429, 0.423, // 21..28
    0.417, 0.412, 0.407, 0.402, 0.397, 0.393, 0.388, 0.384, // 29..36
    0.381, 0.377, 0.374,                                    // 37..39
};

} // namespace

double DixonQKryt(int n) {
    if (n < kFirstRow)
        return 0;
    const auto row = static_cast<std::size_t>(n - kFirstRow);
    return row < kDixon.size() ? kDixon[row] : kFromFortyOn;
}

} // namespace lomira
