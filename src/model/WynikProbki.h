#pragma once

#include "calc/TRegresja.h"

#include <QString>
#include <optional>
#include <vector>

namespace lomira {

class TLomiraV;

// The readings typed for one sample; an empty cell is no reading, never a zero.
using OdczytyProbki = std::vector<std::optional<double>>;

// The concentration of one sample read from a fitted curve.
struct TWynikProbki {
    int m = 0;          // the readings the mean is taken over
    double srednia = 0; // their mean
    double x = 0;
    // The straight lines only: the other formulas have no uncertainty model.
    std::optional<TNiepewnosc> niepewnosc;
    QString blad; // why there is no X; empty when there is one

    bool ok() const { return blad.isEmpty(); }
};

// True for the formulas whose X comes with standard and expanded uncertainty.
bool MaNiepewnosc(TWariantWzoru wariant);

// Reads the sample's X from the curve the study has last fitted, with the logarithmic
// dependence of its method.
TWynikProbki ObliczWynikProbki(TLomiraV& krzywa, const OdczytyProbki& odczyty);

// The standard uncertainty behind an expanded one, for results stored without it: U over
// the Student t that the curve's fit expands with.
double NiepewnoscStandardowa(const TRegresja& krzywa, double U);

} // namespace lomira
