/*
 * Reads numbers from text in a tolerant form for typed or localised input and a plain form with
 * "." only. ParseNumber and ParseNumberChecked share readNumber and differ only in how they report
 * a failure.
 */
#include "base/NumberParse.h"

#include <cmath>
#include <optional>

namespace lomira {

namespace {

// Digit groups are written with blanks or, in the Polish locale, no-break spaces.
QString withoutBlanks(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            result += c;
    }
    return result;
}

std::optional<double> readNumber(const QString& text, QChar decimalSeparator) {
    // Blanks go first, then the separator becomes a point: "1 234,5" with a comma reads as 1234.5.
    // "1.234,5" ends up with two points and is refused.
    QString normalised = withoutBlanks(text);
    normalised.replace(decimalSeparator, QLatin1Char('.'));
    bool ok = false;
    const double value = normalised.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

double ParseNumber(const QString& text, QChar decimalSeparator) {
    return readNumber(text, decimalSeparator).value_or(0.0);
}

Result<double> ParseNumberChecked(const QString& text, QChar decimalSeparator) {
    if (const std::optional<double> value = readNumber(text, decimalSeparator))
        return *value;
    return Result<double>::failure(QStringLiteral("To nie jest liczba: ") + text.trimmed());
}

double ParseRealDot(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

int ParseIntDef(const QString& text) {
    bool ok = false;
    // Text with a fraction, such as "12.5", and values beyond int both give 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace lomira
