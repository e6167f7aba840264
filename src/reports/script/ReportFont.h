#pragma once

#include "charts/RealTypes.h"

#include <QString>

namespace lomira {

// The state of a font as a report run or a table cell is written with: the
// Central European character set is implied everywhere.
struct ReportFont {
    QString name = QStringLiteral("Arial");
    int size = 10; // points
    TFontStyles style = 0;
    TColor color = clBlack;

    bool operator==(const ReportFont&) const = default;
};

} // namespace lomira
