#include "reports/script/ReportPage.h"

#include "reports/script/ReportMetrics.h"

#include <QRect>
#include <algorithm>
#include <cmath>

namespace lomira {

int CmToScreenPixels(double cm) {
    return static_cast<int>(std::lround(kTableUnitsPerInch * static_cast<long double>(cm) / 2.54L));
}

int PrintableWidth(const ReportPage& page) {
    const QRect printable = page.printer.paintRectPixels(kTableUnitsPerInch);
    const int x = printable.width() - CmToScreenPixels(page.leftCm);
    // The bottom margin is added here, as the program has always measured it;
    // in portrait the width is the smaller value anyway.
    const int y =
        printable.height() - CmToScreenPixels(page.topCm) + CmToScreenPixels(page.bottomCm);
    return page.printer.orientation() == QPageLayout::Portrait ? std::min(x, y) : std::max(x, y);
}

} // namespace lomira
