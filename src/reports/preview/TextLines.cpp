/*
 * Puts the lines of a text report into a size-limited string or onto a paged device. Printing
 * measures its font on the device, finds the area that can take ink and walks down it line by
 * line, starting pages as needed; a painter or page that fails ends it with a failed Status.
 */
#include "reports/preview/TextLines.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace lomira {

QString TextReportClipboard(const QStringList& lines) {
    constexpr qsizetype kLimit = 11999;
    QString text;
    qsizetype count = 1;
    for (const QString& line : lines) {
        // Lines of 80 characters add 83 each: 144 of them bring the count to 11953, and the next
        // would make it 12036, so it is left out.
        count += line.size() + 3;
        if (count > kLimit)
            break;
        text += line + QStringLiteral("\r\n");
    }
    return text;
}

namespace {

// Where the device can put ink, in its own coordinates. A device that paints
// from the sheet's corner (full-page mode) cannot reach its unprintable edges.
QRect printableArea(const QPagedPaintDevice& device) {
    const QRect sheet(0, 0, device.width(), device.height());
    QPageLayout layout = device.pageLayout();
    if (layout.mode() != QPageLayout::FullPageMode)
        return sheet;
    // Full-page mode ignores margins when giving the paint rectangle, so the mode is switched
    // first; this is a copy, and the device keeps its own layout.
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    return layout.paintRectPixels(device.logicalDpiX()) & sheet;
}

} // namespace

Status PrintTextLines(QPagedPaintDevice& device, const QStringList& lines, const QFont& font) {
    constexpr int kEdge = 40;
    QPainter painter;
    if (!painter.begin(&device))
        return Status::failure(QStringLiteral("Nie można rozpocząć wydruku."));
    QFont printerFont(font.family());
    // A font sized in pixels reports a point size of -1 and is printed at 9 points.
    printerFont.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() : 9);
    painter.setFont(printerFont);
    const QFontMetrics metrics(printerFont, &device);
    const int lineHeight =
        static_cast<int>(std::lround(1.1 * metrics.boundingRect(QStringLiteral("A")).height()));
    const QRect area = printableArea(device);
    const int top = area.top() + kEdge;
    const int bottom = area.top() + area.height() - kEdge;
    int y = top;
    for (const QString& line : lines) {
        // Tested before drawing, so no blank page follows the last line.
        if (y > bottom) {
            if (!device.newPage()) {
                painter.end();
                return Status::failure(QStringLiteral("Nie można rozpocząć nowej strony wydruku."));
            }
            y = top;
        }
        painter.drawText(area.left() + kEdge, y + metrics.ascent(), line);
        y += lineHeight;
    }
    if (!painter.end())
        return Status::failure(QStringLiteral("Nie można zakończyć wydruku."));
    return success();
}

} // namespace lomira
