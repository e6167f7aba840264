#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lomira {

// How single values of a study are rounded, limited and cut on their way into
// the database, and the date conventions of the stored study.

// Normative values are kept within [1e-8, 1e8].
double clampNormative(double value);
// Values whose magnitude reaches `limit` are stored as 0.
double zeroFrom(double value, double limit);
// The card summary columns: values above 100000 become integers, 0 and integral
// values stay, any other value keeps three significant digits by the rounded
// decimal logarithm (12.3456 -> 12.35, 0.0123456 -> 0.01235).
double RoundTo3Significant(double value);
// The first n characters.
QString cut(const QString& text, int n);

// Lines of a string list as one column value, and back.
QString joinLines(const QStringList& lines);
QStringList splitLines(const QString& text);

// Day 0 of the stored dates: a date before it (or none) reads as this day.
QDate dayZero();
QDate storedDate(const QVariant& value);
// The moment of a write as days since day 0 times 10000, rounded.
int writeStamp(const QDateTime& moment);

} // namespace lomira
