#pragma once

#include "base/Result.h"
#include "cards/CardOptions.h"
#include "model/TLomiraV.h"
#include "stats/TestProbabilities.h"

#include <optional>
#include <vector>

namespace lomira {

// One card's column of the statistical comparison of cards. The comparison with the first
// card (`f`, `fKryt`, `t`, `tKryt`, `sredniaWariancja`) is empty in the first card's column.
struct StatystykaKarty {
    bool obliczona = false; // false: the card could not be computed ("Błąd!")
    int n = 0;
    double srednia = 0;
    double odchyl = 0;
    double zmiennosc = 0;        // s / mean * 100, 0 for a mean not above 0
    double przedzialUfnosci = 0; // t s / sqrt n, the card's own for a repeated-samples card
    double kurtoza = 0;
    double skosnosc = 0;
    double bladSystematyczny = 0; // sqrt n |mean - P| / s
    double tKrytWlasne = 0;       // t for n - 1
    double wzorzec = 0;           // P
    std::optional<double> sredniaWariancja;
    std::optional<double> f;
    std::optional<double> fKryt;
    std::optional<double> t;
    std::optional<double> tKryt;
};

// Every card of the comparison needs this many measurements.
constexpr int kMinimumPomiarowPorownania = 4;

// The columns of the cards, the first being the one the others are compared with. A card
// that cannot be computed gets an empty column; a zero variance against the first card fails
// the whole comparison ("dzielenie przez zero").
Result<std::vector<StatystykaKarty>> StatystykiKart(const std::vector<TLomiraV*>& karty,
                                                    const OpcjeKart& opcje,
                                                    const TestProbabilities& poziomy);

} // namespace lomira
