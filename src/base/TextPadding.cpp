/*
 * Pads or cuts text to a fixed width, where a negative width gives empty text, and prints dates in
 * the locale's short format.
 */
#include "base/TextPadding.h"

namespace lomira {

QString PadRight(const QString& text, int n) {
    return text.leftJustified(std::max(n, 0), QLatin1Char(' '), true);
}

QString PadLeft(const QString& text, int n) {
    return text.rightJustified(std::max(n, 0), QLatin1Char(' '), true);
}

QString DateText(const QDate& date, const QLocale& locale) {
    if (!date.isValid() || date <= QDate(1900, 1, 1))
        return {};
    return locale.toString(date, QLocale::ShortFormat);
}

} // namespace lomira
