#pragma once

#include "model/TLomiraV.h"

namespace lomira {

// The centre line of a card for one range: the card's mean, or the range's normative mean
// when normative values are accepted.
double LiniaCentralna(const TLomiraV& karta, TZakresy zakres);

// Sets `granice` at 1, 2 and 3 standard deviations around the card's own mean and SD, or
// around the normative values of the range when they are accepted (a normative SD of 0
// leaves the card's own SD in its place).
void Ustal_granice(TLomiraV& karta, TZakresy zakres);
// The same around a given mean `Asr` and SD `ASd` instead of the card's own.
void Ustal_graniceU(TLomiraV& karta, TZakresy zakres, double ASd, double Asr);

} // namespace lomira
