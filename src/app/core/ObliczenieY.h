#pragma once

#include "calc/TWariantWzoru.h"

#include <QString>
#include <optional>

namespace lomira {

class TLomiraV;

// Y of a typed X by a chosen formula, or the message box that says why there is none.
struct TWynikY {
    std::optional<double> y;
    QString tytul;
    QString tekst;
};

// Fits the curve with `wzor` and reads Y at `x` (log10 x for a logarithmic method).
TWynikY ObliczY(TLomiraV& krzywa, TWariantWzoru wzor, double x);

// The line of the running list for one calculation: "X = " + the typed X padded or cut to
// ten characters + " Y = " + the shown result.
QString LiniaObliczeniaY(const QString& xTekst, const QString& yTekst);

// "Wykonano n obliczenie", "... obliczenia" or "... obliczeń" by the Polish plural of n.
QString LicznikObliczen(int n);

} // namespace lomira
