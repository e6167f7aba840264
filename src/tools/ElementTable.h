#pragma once

#include <QString>
#include <array>

namespace lomira {

// One element of the molar-mass table. The mass is kept as written, because
// its number of decimals limits the precision of a result.
struct Element {
    const char* symbol;
    const char* writtenMass;
};

constexpr int kElementCount = 112;

// The element table in the order of the report lines.
const std::array<Element, kElementCount>& Elements();

double ElementMass(int index);
// Digits after the decimal point of the written mass; 2 for a whole number.
int ElementDecimals(int index);
// The first entry with exactly this symbol (case counts); -1 when none.
int FindElement(const QString& symbol);

} // namespace lomira
