/*
 * Prints four limits as two lines of two "name=value" texts. Names are brought to 27 characters
 * and values to at least 11, so in a fixed-width font the two lines stand in step as long as no
 * value is longer than that.
 */
#include "reports/cards/LimitLines.h"

#include "base/NumberFormat.h"
#include "reports/script/ReportScript.h"

#include <cmath>

namespace lomira {

namespace {

// A short name takes 25 characters plus two spaces and a longer one is padded or cut to 27, so
// both end at the same width.
QString limitName(const QString& name) {
    if (name.size() < 16)
        return name.rightJustified(25) + QStringLiteral("  ");
    return name.leftJustified(27, QLatin1Char(' '), true);
}

QString limitValue(double value, int decimals, QChar separator) {
    const double magnitude = std::fabs(value);
    // Zero is excepted, as its magnitude would otherwise pick the exponent form.
    if (value != 0 && (magnitude <= 1e-10 || magnitude >= 1e10))
        return FormatExponent(4, false, value, separator).rightJustified(11);
    // With decimals 2, a value of 98.7654 is written with three, as 98.765 behind five spaces.
    return FormatRounded(1, decimals + 1, value, separator).trimmed().rightJustified(11);
}

} // namespace

QString LimitText(const QString& name, double value, int decimals, const QString& unit,
                  QChar separator) {
    return limitName(name) + QLatin1Char('=') + limitValue(value, decimals, separator) + unit;
}

void PrintLimitLines(ReportScript& script, const std::array<double, 6>& granice, int decimals,
                     const QString& unit, QChar separator) {
    // The action limits, elements 5 and 2, come first in their lines; elements 0 and 3 are not
    // printed.
    script.ReportLine(LimitText(QStringLiteral("górna granica dopuszczalna"), granice[5], decimals,
                                unit, separator) +
                      QLatin1Char(' ') +
                      LimitText(QStringLiteral("górna granica ostrzegawcza"), granice[4], decimals,
                                unit, separator));
    script.ReportLine(LimitText(QStringLiteral("dolna granica dopuszczalna"), granice[2], decimals,
                                unit, separator) +
                      QLatin1Char(' ') +
                      LimitText(QStringLiteral("dolna granica ostrzegawcza"), granice[1], decimals,
                                unit, separator));
}

} // namespace lomira
