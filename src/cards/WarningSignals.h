#pragma once

#include "base/Result.h"
#include "cards/CardOptions.h"
#include "model/TLomiraV.h"

#include <array>
#include <set>
#include <vector>

namespace lomira {

// The input of the pattern tests: a card's limits (lower at 1, 2, 3 s, then upper), its
// centre line and its charted values with the numbers of their measurements.
struct TDanedoSygnOstrz {
    std::array<double, 6> granice{};
    double srednia = 0;
    std::vector<double> wart;
    std::vector<int> nry;
};

// The distinct measurements that take part in a signalling run: overlapping runs count
// each point once.
using Tlicznik = std::set<int>;

constexpr int kLiczbaTestow = 8;

// The name of test 1..8 as the report prints it.
QString NazwaTestu(int test);

// The points that fire test 1..8.
Tlicznik PunktyTestu(int test, const TDanedoSygnOstrz& dane);

// The report cell of a test that marked `ile` points.
QString WynikTestu(int ile);

// Computes the card for the range (which becomes the current range) and gathers its
// values and lines. A failure's text is the computation's own.
Result<TDanedoSygnOstrz> DaneSygnalow(TLomiraV& karta, TZakresy zakres, const OpcjeKart& opcje);

} // namespace lomira
