#pragma once

#include <QStringList>
#include <cstdint>

namespace lomira {

// The calibration formula of a curve. The numeric values are stored in BADANIA.DEF_WZOR
// and index the caption lists, so their order never changes.
enum TWariantWzoru : std::uint8_t {
    kOdzera = 0,       // Y = b*X
    kLiniowa = 1,      // Y = a + b*X
    kOdwrotn = 2,      // Y = a + b/X
    kExpX = 3,         // Y = a*exp(b*X)
    kXdoPot = 4,       // Y = a*X^b
    kWielomian2st = 5, // Y = a + b*X + c*X^2
    kWielomian3st = 6, // Y = a + b*X + c*X^2 + d*X^3
    k7 = 7,
    k8 = 8,
    kNone = 9,
};

// The two straight lines, the only formulas with a confidence band and an uncertainty.
constexpr bool IsStraightLine(TWariantWzoru wariant) {
    return wariant == kOdzera || wariant == kLiniowa;
}

// Plain captions for lists and menus; ten entries, the reserved values are empty.
const QStringList& FormulaNames();
// The same captions with the superscript markup of the reports.
const QStringList& FormulaNamesMarkup();

// The fewest points a formula accepts before any fitting is tried (0 for no formula).
int MinimumPoints(TWariantWzoru wariant);

} // namespace lomira
