#pragma once

#include "base/Result.h"
#include "model/TLomiraV.h"

namespace lomira {

// The recovery card: the mean and SD of the recoveries of single readings (a point with
// more valid readings weighs more), the SD of the mean and the limits at 1, 2 and 3 SD,
// around the accepted normative values as they stand or around the card's own. Points
// without an added amount have no recovery and are left out. Fails when fewer than two
// recoveries are left; the results are then those of what there is (0 without any).
Status Oblicz_odzysk(TLomiraV& karta);

// How many readings the recovery card counts: the valid readings of points with an added
// amount.
int IleOdzyskow(const TLomiraV& karta);

// The straight line Y = a + b·X through (added amount, concentration found) of the points
// that have a valid reading.
struct RegresjaOdzysku {
    double a = 0;
    double b = 0;
    double r = 0;
    int n = 0;
};

// Fails with "Do sporządzenia wykresu potrzebne są przynajmniej dwa różne dodatki wzorca"
// when the added amounts do not differ, or with the fit's own text.
Result<RegresjaOdzysku> Oblicz_regresje_odzysku(const TLomiraV& karta);

// The caption of the refusal when the added amounts do not differ.
QString BrakDanychRegresjiOdzysku();

} // namespace lomira
