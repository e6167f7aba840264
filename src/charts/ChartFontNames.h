#pragma once

#include <QString>

namespace lomira {

// The two program-wide font names chart defaults are made of: the serif
// setting ("Times" of the program's fonts) and the sans-serif one ("Arial").
struct ChartFontNames {
    QString serif = QStringLiteral("Times New Roman");
    QString sansSerif = QStringLiteral("Arial");
};

} // namespace lomira
