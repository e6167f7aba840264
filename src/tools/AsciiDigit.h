#pragma once

#include <QChar>

namespace lomira {

// Formulas and expressions take only the digits 0-9; QChar::isDigit would also
// accept the digits of other scripts.
inline bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace lomira
