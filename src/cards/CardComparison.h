#pragma once

#include "base/Result.h"
#include "cards/CardOptions.h"
#include "model/TLomiraV.h"
#include "stats/TestProbabilities.h"

#include <QString>

namespace lomira {

// What the comparison of two cards reads of one card: the number of its values, their mean
// and their variance.
struct SeriaKarty {
    int n = 0;
    double srednia = 0;
    double wariancja = 0;
    double odchyl() const;
};

// Computes the card (the given range of an analytical-range card, which stays its current
// range) and takes the values it charts; fails with the card's caption and reason.
Result<SeriaKarty> ObliczSerieKarty(TLomiraV& karta, TZakresy zakres, const OpcjeKart& opcje);

// Student's t of the two means against the two-sided value for n1 + n2 - 2 degrees of
// freedom; passes when t is below it.
struct TestTKart {
    double tObl = 0;
    double tKryt = 0;
    int stopnie = 0;
    double sredniaWspolna = 0; // (n1 x1 + n2 x2) / (n1 + n2)
    bool zdany = false;
};

// Fisher's F of the larger variance over the smaller, the numerator's degrees of freedom
// first; passes when F is below the critical value.
struct TestFKart {
    double fObl = 0;
    double fKryt = 0;
    int nu1 = 0;
    int nu2 = 0;
    bool pierwszaWieksza = false; // the first card's variance is the numerator
    bool zdany = false;
};

// The tests of card I (the current card) against card II (the compared one).
struct PorownanieDwochKart {
    SeriaKarty pierwsza;
    SeriaKarty druga;
    TestTKart t;
    TestFKart f;
    // sqrt(((n1 - 1) s1^2 + (n2 - 1) s2^2) / (n1 + n2 - 2))
    double odchylWspolne = 0;
};

// The caption under which a failed comparison is shown.
QString TytulBleduPorownania();

// Fails when a card has fewer than 2 values, when a variance is 0 (the F ratio and the
// pooled spread would divide by it: the message names the card) or when the F table
// cannot be read. The critical values come from the chosen t and F levels; beyond the F
// table's 255 degrees of freedom from the F distribution itself.
Result<PorownanieDwochKart> PorownajDwieKarty(const SeriaKarty& pierwsza, const SeriaKarty& druga,
                                              const TestProbabilities& poziomy);

} // namespace lomira
