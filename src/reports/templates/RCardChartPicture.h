#pragma once

#include "base/Result.h"
#include "cards/CardOptions.h"
#include "charts/ChartFontNames.h"

#include <QChar>
#include <QImage>
#include <QString>

namespace lomira {

class TLomiraV;

// How the "r" card chart of a document is drawn: the program's chart fonts, the folder of
// the user's chart settings files (none read when empty) and the decimal separator.
struct RCardChartLook {
    ChartFontNames fonts;
    QString settingsFolder;
    QChar decimalSeparator = QLatin1Char(',');
};

// The "r" card chart drawn without a window, as a picture for a document. A chart that
// cannot be computed or has too few points to draw gives a null image; a chart that cannot
// be drawn or rendered fails with the reason.
Result<QImage> RCardChartPicture(TLomiraV& karta, const OpcjeKart& opcje,
                                 const RCardChartLook& look);

} // namespace lomira
