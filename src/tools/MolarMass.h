#pragma once

#include "base/Result.h"
#include "tools/ElementTable.h"

#include <QChar>
#include <QString>
#include <array>

namespace lomira {

// The molar mass of a chemical formula with what the report lists.
struct MolarMass {
    QString normalised;   // the formula as computed: blanks removed, a hydrate made a group
    double mass = 0;      // g/mol
    int precision = 8;    // decimals the element masses support, at most 8
    double carbonFraction = 0; // mass of carbon / molar mass; 0 without carbon
    std::array<long long, kElementCount> counts{}; // atoms of each element of the table
};

// Blanks removed, and a hydrate written "CuSO4*5H2O" or "Na2CO3x10H2O" turned
// into the group "CuSO4(H2O)5", "Na2CO3(H2O)10".
QString NormaliseFormula(const QString& formula);

// The molar mass of a formula of element symbols (exact case), counts and
// nested parentheses, with "*" or "x" joining parts such as a hydrate. An
// unknown symbol, a digit that follows neither an element nor ")", any other
// character, unbalanced or empty parentheses, nesting deeper than 10 and
// counts beyond a billion give "Błędny wzór" rather than a wrong mass.
Result<MolarMass> MasaCzasteczkowa(const QString& formula);

// The report: the formula, one line per element in table order
// (" 5 H  *   1.00794 =   5.03970"), a rule and "Razem:" with the mass.
QString MolarMassReport(const MolarMass& result, QChar decimalSeparator);

// The mass as its label shows it: "%7.<precision>f".
QString FormatMolarMass(const MolarMass& result, QChar decimalSeparator);

// The carbon multiplier as "#0.######".
QString FormatCarbonFraction(double fraction, QChar decimalSeparator);

} // namespace lomira
