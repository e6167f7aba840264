#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace lomira {

// The text followed by blanks up to n characters, or its first n characters.
QString PadRight(const QString& text, int n);

// Blanks in front of the text up to n characters, or its first n characters.
QString PadLeft(const QString& text, int n);

// Empty for dates up to 1900-01-01 (the "no date" of old data) and invalid
// dates, else the date in the locale's short format.
QString DateText(const QDate& date, const QLocale& locale);

} // namespace lomira
