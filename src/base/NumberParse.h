#pragma once

#include "base/Result.h"

#include <QChar>
#include <QString>

// Text-to-number readers. The lenient forms give 0 for text that is not a
// number, as the reports and grids expect; data entry and the command line
// use the checked form, which says what was wrong.
namespace lomira {

// Blanks removed, the decimal separator (or ".") read as the decimal point;
// 0 for anything that is not a number.
double ParseNumber(const QString& text, QChar decimalSeparator);

// The same reading, but text that is not a finite number is a failure with
// the message "To nie jest liczba: <text>".
Result<double> ParseNumberChecked(const QString& text, QChar decimalSeparator);

// The trimmed text read with "." as the separator; 0 when empty or not a number.
double ParseRealDot(const QString& text);

// The trimmed text read as an integer; 0 when empty or not an integer.
int ParseIntDef(const QString& text);

} // namespace lomira
