#pragma once

#include <QString>
#include <array>

namespace lomira {

class ReportScript;

// The two limit lines under a card's table: the upper action and warning limits, then the
// lower ones, each value rounded to one decimal more than the card's and aligned in 11
// characters, followed by the unit.
void PrintLimitLines(ReportScript& script, const std::array<double, 6>& granice, int decimals,
                     const QString& unit, QChar separator);

// One "name=value" of those lines.
QString LimitText(const QString& name, double value, int decimals, const QString& unit,
                  QChar separator);

} // namespace lomira
