#pragma once

#include "charts/RealTypes.h"

#include <QStringList>

namespace lomira {

// Lines above the plot (the title) or below the panel (the bottom inscription).
// Distances in per cent of the top (bottom) margin and of the plot width.
struct TTitle {
    QStringList Text;
    TFontInfo firstlinefont{QStringLiteral("Times New Roman"), 12, 0, clBlack};
    TFontInfo nextlinefont{QStringLiteral("Times New Roman"), 11, 0, clBlack};
    bool wdecr = false;
    double vertdist = 10;
    double horizdist = 0;
    TAlignment align = taCenter;
};

// Lines of regression information inside the plot; distances in per cent of
// the plot's width and height from its upper-left corner.
struct TRegrInfo {
    TFontInfo font{QStringLiteral("Times New Roman"), 10, 0, clBlack};
    QStringList Text;
    double distX = 10;
    double distY = 10;
};

} // namespace lomira
