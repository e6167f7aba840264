/*
 * Turns doubles into report text and supplies the rounding behind it. Qt's text with "." is
 * trimmed first, and withSeparator then puts in the caller's separator. FormatShortest and
 * FormatExponent are the fallbacks for the fixed and significant forms when a value or width falls
 * outside their range. The number of decimals comes from roundedLog10, so small values get more of
 * them. Infinities and NaN give empty text from each Format function.
 */
#include "base/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lomira {

namespace {

constexpr std::array<double, 21> kPowersOfTen = {1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4,
                                                 1e-3,  1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,
                                                 1e4,   1e5,  1e6,  1e7,  1e8,  1e9,  1e10};

// Decimal magnitude as the formats count it: log10 rounded to the nearest integer.
int roundedLog10(double x) {
    // x must be finite and not 0, otherwise the logarithm is infinite or NaN and its conversion to
    // int is undefined; callers sort those cases out first. The count steps up near 3.16, not at
    // 10: 2.3 gives 0 and 5.6 gives 1.
    return static_cast<int>(std::nearbyint(std::log10(std::fabs(static_cast<long double>(x)))));
}

bool isIntegral(double x) {
    return x == std::trunc(x);
}

QString withSeparator(QString text, QChar decimalSeparator) {
    return text.replace(QLatin1Char('.'), decimalSeparator);
}

QString rightAligned(const QString& text, int width) {
    return text.rightJustified(std::max(width, 0), QLatin1Char(' '));
}

QString blanks(int count) {
    return QString(std::max(count, 0), QLatin1Char(' '));
}

// Width taken by d decimals and their separator.
int decimalsWidth(int d) {
    return d > 0 ? d + 1 : 0;
}

// "1.2346e+05" -> "1.2346E5": a plain exponent without plus sign or leading zeros.
QString plainExponent(const QString& cText) {
    const qsizetype at = cText.indexOf(QLatin1Char('e'));
    if (at < 0)
        return cText;
    return cText.left(at) + QLatin1Char('E') + QString::number(cText.mid(at + 1).toInt());
}

// The decimals of a fixed text turned into blanks from the right while they
// are zeros; a separator left without digits becomes a blank too.
void blankTrailingZeros(QString& text, int decimals) {
    // This looks for "." itself, so it has to run before the separator is replaced. With 3
    // decimals, "1.500" keeps "1.5" and gains two blanks, while "0.000" keeps only "0" and gains
    // four.
    int blanked = 0;
    while (blanked < decimals) {
        const qsizetype at = text.size() - 1 - blanked;
        if (at < 0 || text[at] != QLatin1Char('0'))
            break;
        text[at] = QLatin1Char(' ');
        ++blanked;
    }
    const qsizetype separatorAt = text.size() - 1 - decimals;
    if (decimals > 0 && blanked == decimals && separatorAt >= 0 &&
        text[separatorAt] == QLatin1Char('.'))
        text[separatorAt] = QLatin1Char(' ');
}

} // namespace

QString FormatShortest(double x, QChar decimalSeparator) {
    if (!std::isfinite(x))
        return {};
    // Adding 0.0 turns a negative zero into plain 0, so no "-0" appears. Fifteen digits hide
    // binary noise: 0.1 + 0.2 prints as 0.3.
    return withSeparator(plainExponent(QString::number(x + 0.0, 'g', 15)), decimalSeparator);
}

QString FormatExponent(int digits, bool markup, double x, QChar decimalSeparator) {
    if (!std::isfinite(x))
        return {};
    // One digit stands before the separator, so 5 digits mean 4 decimals; anything below 1 counts
    // as 1.
    const int precision = std::max(digits, 1) - 1;
    QString text =
        withSeparator(plainExponent(QString::number(x + 0.0, 'e', precision)), decimalSeparator);
    if (markup)
        text.replace(QLatin1Char('E'), QStringLiteral("*10&^")).append(QLatin1Char('&'));
    return text;
}

QString FormatSignificant(int digits, double limit, double x, QChar decimalSeparator) {
    if (!std::isfinite(x))
        return {};
    if (x == 0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(x);
    if (magnitude > limit || magnitude < 1 / limit)
        return FormatExponent(digits, false, x, decimalSeparator);
    if (isIntegral(x))
        return FormatShortest(x, decimalSeparator);
    // With 3 digits, 5.678 gets 3 - 1 = 2 decimals and prints 5.68, while 2.3456 gets 3 - 0 = 3
    // and prints 2.346, one digit more.
    const int d = std::max(0, digits - roundedLog10(x));
    if (d > 10)
        return FormatExponent(digits, false, x, decimalSeparator);
    QString text = QString::number(x, 'f', d);
    // Zeros may be dropped only behind a decimal point: 99.7 with 1 digit prints as "100", which
    // would otherwise shrink to "1".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return withSeparator(text, decimalSeparator);
}

QString FormatFixedPadded(int w, int d, double x, QChar decimalSeparator) {
    if (!std::isfinite(x))
        return {};
    if (w < -1 || w >= 40)
        return FormatShortest(x, decimalSeparator);
    // w = -1 is settled first, so its three decimals win even when d is -1 as well.
    if (w == -1)
        d = 3;
    if (d == -1)
        d = x == 0 ? 0 : std::max(0, 3 - roundedLog10(x));
    d = std::max(d, 0);
    if (x == 0)
        return blanks(w - 1) + QLatin1Char('0') + blanks(decimalsWidth(d));
    // Whole numbers leave the decimals' room blank: 12 with w = 5 and d = 2 is three blanks, "12",
    // three blanks.
    if (isIntegral(x))
        return rightAligned(QString::number(x, 'f', 0), w) + blanks(decimalsWidth(d));

    // Small values get extra decimals so that their leading digits still show. For 0.01234 with w
    // = 5 and d = 2, e is 2 + 2 = 4 and the column is 8 wide; 4 is below 8 - 2, so n = 4. The
    // width grows by n - d to 10, which keeps the separator in line with the rows above while the
    // added digits stick out to the right.
    const int e = 2 - roundedLog10(x);
    const int columnWidth = w + decimalsWidth(d);
    int n = d;
    if (d < e)
        n = e < columnWidth - 2 ? e : columnWidth - 2;
    n = std::max(n, 0);
    const int width = n > d ? columnWidth + (n - d) : columnWidth;
    QString text = rightAligned(QString::number(x, 'f', n), width);
    blankTrailingZeros(text, n);
    return withSeparator(text, decimalSeparator);
}

QString FormatFixed(int w, int d, double x, QChar decimalSeparator) {
    return FormatFixedPadded(w, d, x, decimalSeparator).trimmed();
}

QString FormatRounded(int w, int d, double x, QChar decimalSeparator) {
    if (d < 0 || d == 255)
        return FormatFixedPadded(w, d, x, decimalSeparator);
    if (!std::isfinite(x))
        return {};
    // Rounding comes before printing because number() rounds the stored binary value: 1.005 lies
    // just under its decimal form and would print as 1.00 instead of 1.01.
    const double rounded = x == 0 ? 0.0 : RoundToStep(PowerOfTen(-d), x);
    return rightAligned(withSeparator(QString::number(rounded, 'f', d), decimalSeparator),
                        w + decimalsWidth(d));
}

QString FormatSignificantWidth(int w, int digits, double x, QChar decimalSeparator) {
    if (!std::isfinite(x))
        return {};
    QString text;
    if (x == 0) {
        text = QStringLiteral("0");
        if (digits > 1)
            text += decimalSeparator + QString(digits - 1, QLatin1Char('0'));
    } else if (!isIntegral(x)) {
        const double magnitude = std::fabs(x);
        // Trailing zeros are kept here, unlike in FormatSignificant: 2.5 with 3 digits gets 3
        // decimals and prints as 2.500.
        const int d = std::max(0, digits - roundedLog10(x));
        if (magnitude > 1e10 || magnitude < 1e-10 || d > 10)
            text = FormatExponent(digits, false, x, decimalSeparator);
        else
            text = FormatRounded(std::max(w - d, 1), d, x, decimalSeparator);
    } else {
        text = FormatShortest(x, decimalSeparator);
    }
    return rightAligned(text, w);
}

double RoundToStep(double step, double x) {
    if (step <= 0)
        return std::round(x) + 0.0;
    const long double s = step;
    // Half a step, widened by a hundred-thousandth. For 1.005 and step 0.01 the quotient is about
    // 101.000005, which truncates to 101 and gives 1.01.
    const long double margin = (s + s / 100000) / 2;
    const long double v = x;
    // Truncation goes towards zero, so the margin is added or subtracted by sign to make halves
    // move away from zero.
    const long double units = std::trunc(v > 0 ? (v + margin) / s : (v - margin) / s);
    return static_cast<double>(s * units) + 0.0;
}

double RoundSignificant(int digits, double x) {
    // This test is for positive values only; large negative ones go on to the digit count below.
    // Positive infinity also leaves here, unchanged.
    if (x > 100000)
        return std::round(x);
    if (x == 0 || isIntegral(x) || !std::isfinite(x))
        return x;
    const int decimals = std::max(0, digits - roundedLog10(x));
    // Dividing by an exact power of ten gives the double nearest the decimal result.
    const long double scale = std::pow(10.0L, decimals);
    // The same widened half as in RoundToStep, in units of the last decimal: 0.05678 with 3 digits
    // scales to 567.8, truncates to 568 and returns 0.0568.
    const long double half = 0.5L + 0.5e-5L;
    const long double v = x;
    const long double units = std::trunc(v > 0 ? v * scale + half : v * scale - half);
    return static_cast<double>(units / scale) + 0.0;
}

double PowerOfTen(int k) {
    if (k >= -10 && k <= 10)
        return kPowersOfTen[static_cast<std::size_t>(k + 10)];
    const double value = SafePower(10, k);
    // Overflow gives infinity and underflow 0; both become 1, so a caller may divide by the
    // result.
    return std::isfinite(value) && value != 0 ? value : 1;
}

double SafePower(double base, double e) {
    // Tested first because pow would give 1 for 0^0 and infinity for a negative exponent.
    if (base == 0)
        return 0;
    return static_cast<double>(
        std::pow(static_cast<long double>(base), static_cast<long double>(e)));
}

} // namespace lomira
