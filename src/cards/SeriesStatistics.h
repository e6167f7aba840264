#pragma once

#include "base/Result.h"
#include "model/TLomiraV.h"

#include <vector>

namespace lomira {

// Sum, mean and sample standard deviation (n - 1 in the denominator) of a card's values,
// with the smallest value and the largest one not below 0, as the chart scales them.
struct StatystykaSerii {
    double suma = 0;
    double srednia = 0;
    double suma_odchyl = 0;
    double wariancja = 0;
    double odchyl = 0;
    double min = 0;
    double max = 0;
};

// Fails with the card's message when there are no values or only one: the spread of a
// single value is undefined, so such a card has no limits.
Result<StatystykaSerii> ObliczStatystyke(const std::vector<double>& wartosci);

// Writes the statistics into the card's result fields.
void ZapiszStatystyke(TLomiraV& karta, const StatystykaSerii& s);

} // namespace lomira
