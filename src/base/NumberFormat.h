#pragma once

#include <QChar>
#include <QString>

// The number-to-text routines every report, table, chart label and export
// shares. Each takes the decimal separator explicitly (the settings decide it,
// a comma on Polish systems), so the same value looks the same everywhere.
namespace lomira {

// x with about `digits` significant digits: "0" for 0, the exponent form when
// |x| > limit or |x| < 1/limit or more than 10 decimals would be needed,
// trailing zeros dropped, integral values in their plain form.
QString FormatSignificant(int digits, double limit, double x, QChar decimalSeparator);

// Scientific form with `digits` significant digits and a plain exponent
// ("1,2346E5", "1,2346E-5"); with markup the exponent becomes a superscript
// run: "1,2346*10&^5&".
QString FormatExponent(int digits, bool markup, double x, QChar decimalSeparator);

// Fixed notation right-aligned in a column of w digits before and d after the
// separator; trailing zeros of the decimals become blanks so the digits of a
// column stay aligned. d = -1 picks the decimals from the magnitude, w = -1
// means three decimals. Empty for infinities and NaN.
QString FormatFixedPadded(int w, int d, double x, QChar decimalSeparator);

// FormatFixedPadded without its leading and trailing blanks.
QString FormatFixed(int w, int d, double x, QChar decimalSeparator);

// x rounded half away from zero to d decimals and printed with exactly d
// decimals, right-aligned in w + d (+1) characters. d < 0 or d = 255 falls
// back to FormatFixedPadded.
QString FormatRounded(int w, int d, double x, QChar decimalSeparator);

// The significant-digit form right-aligned in width w.
QString FormatSignificantWidth(int w, int digits, double x, QChar decimalSeparator);

// The shortest plain text of x (up to 15 significant digits).
QString FormatShortest(double x, QChar decimalSeparator);

// x rounded to a multiple of step, halves away from zero with a small margin
// against representation errors; step <= 0 rounds to the nearest integer.
double RoundToStep(double step, double x);

// x rounded, halves away from zero, to about `digits` significant digits;
// values above 100000 to the nearest integer; 0 and integral values unchanged.
double RoundSignificant(int digits, double x);

// 10^k; 1 when the power cannot be represented.
double PowerOfTen(int k);

// 0 when base = 0, else base^e.
double SafePower(double base, double e);

} // namespace lomira
