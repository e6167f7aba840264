/*
 * Holds the small conversions between a study's values and their stored form: limits and rounding
 * for numbers, cutting and line joining for texts, and dates counted from a fixed day zero.
 */
#include "db/study/StudyValues.h"

#include <QRegularExpression>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace lomira {

double clampNormative(double value) {
    return std::clamp(value, 1e-8, 1e8);
}

double zeroFrom(double value, double limit) {
    return std::fabs(value) >= limit ? 0.0 : value;
}

double RoundTo3Significant(double value) {
    const long double v = value;
    if (v > 100000.0L)
        return static_cast<double>(std::round(v));
    // Zero has to leave before the logarithm below, which has no finite value for it.
    if (v == 0.0L || std::trunc(v) == v)
        return value;
    // For 50.123 the logarithm 1.70 rounds to 2, leaving one decimal: 50.1. Negative values below
    // -100000 also end up here and get no decimals, so they become integers too.
    const long double magnitude = std::round(std::log10(std::fabs(v)));
    const long double decimals = std::max(0.0L, 3.0L - magnitude);
    const long double scale = std::pow(10.0L, decimals);
    return static_cast<double>(std::round(v * scale) / scale);
}

QString cut(const QString& text, int n) {
    return text.left(n);
}

QString joinLines(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

QStringList splitLines(const QString& text) {
    // Splitting an empty text would give one empty line instead of none.
    if (text.isEmpty())
        return {};
    QString lines = text;
    // A text ended by a line break has no empty last line.
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(lines.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
    return lines.split(QRegularExpression(QStringLiteral("\r?\n")));
}

QDate dayZero() {
    return {1899, 12, 30};
}

QDate storedDate(const QVariant& value) {
    const QDate date = value.toDate();
    return !date.isValid() || date < dayZero() ? dayZero() : date;
}

int writeStamp(const QDateTime& moment) {
    // Noon on 1 January 1900 is 2.5 days after day zero and gives 25000. One unit is 8.64 seconds.
    const long double days =
        static_cast<long double>(dayZero().daysTo(moment.date())) +
        static_cast<long double>(moment.time().msecsSinceStartOfDay()) / 86400000.0L;
    return static_cast<int>(std::lround(days * 10000.0L));
}

} // namespace lomira
