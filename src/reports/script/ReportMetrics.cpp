/*
 * Measures report texts with fonts sized in pixels, so the results do not follow the screen's
 * resolution. Both measuring functions build their font through ReportQFont and round to whole
 * table units.
 */
#include "reports/script/ReportMetrics.h"

#include <QFontMetricsF>
#include <cmath>

namespace lomira {

QFont ReportQFont(const ReportFont& font) {
    QFont qfont(font.name);
    // A 10-point font gives 10 * 96 / 72 = 13.33, hence 13 pixels. The lower bound matters because
    // Qt does not accept a pixel size of 0 or less.
    qfont.setPixelSize(
        std::max(1, static_cast<int>(std::lround(font.size * kTableUnitsPerInch / 72.0L))));
    qfont.setBold((font.style & fsBold) != 0);
    qfont.setItalic((font.style & fsItalic) != 0);
    qfont.setUnderline((font.style & fsUnderline) != 0);
    qfont.setStrikeOut((font.style & fsStrikeOut) != 0);
    return qfont;
}

int ReportTextWidth(const ReportFont& font, const QString& text) {
    return static_cast<int>(std::lround(QFontMetricsF(ReportQFont(font)).horizontalAdvance(text)));
}

int ReportTextHeight(const ReportFont& font, const QString& text) {
    return static_cast<int>(
        std::lround(QFontMetricsF(ReportQFont(font)).boundingRect(text).height()));
}

} // namespace lomira
