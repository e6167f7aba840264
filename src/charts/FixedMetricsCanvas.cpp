/*
 * Turns each drawing call into one line of text appended to m_log, built from the arguments and
 * from the pen, brush or font set on the canvas at that moment. Text measurement is plain
 * arithmetic on the font size and resolution, so the results do not depend on installed fonts.
 * Small helpers write points, colours and polygons the same way for every primitive.
 */
#include "charts/FixedMetricsCanvas.h"

#include <cmath>

namespace lomira {

namespace {

QString pointText(QPoint p) {
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// The digits follow the stored integer, blue first: pure red, 0x0000FF, is written #0000ff.
QString colorText(TColor color) {
    return QStringLiteral("#%1").arg(color, 6, 16, QLatin1Char('0'));
}

QString polygonText(const QPolygon& points) {
    QStringList parts;
    for (const QPoint& p : points)
        parts << pointText(p);
    return parts.join(QLatin1Char(' '));
}

} // namespace

int FixedMetricsCanvas::fontPixels() const {
    // 10 points at 96 dpi give 13.33, so 13 pixels. The floor of 1 below keeps a zero or negative
    // size measurable.
    const long double pixels =
        std::nearbyint(static_cast<long double>(font.size) * m_fontDpi / 72.0L);
    return std::max(1, static_cast<int>(pixels));
}

// pen.mode is not written, so a pmNop pen, with which QtCanvas paints no line, still leaves its
// line in the log.
QString FixedMetricsCanvas::penText() const {
    return QStringLiteral("[pen %1 w%2 s%3]")
        .arg(colorText(pen.color))
        .arg(pen.width)
        .arg(pen.style);
}

QString FixedMetricsCanvas::brushText() const {
    return QStringLiteral("[brush %1 s%2]").arg(colorText(brush.color)).arg(brush.style);
}

void FixedMetricsCanvas::drawLine(QPoint from, QPoint to) {
    m_log << QStringLiteral("line %1 %2 %3").arg(pointText(from), pointText(to), penText());
}

void FixedMetricsCanvas::drawRectangle(QPoint corner1, QPoint corner2) {
    m_log << QStringLiteral("rectangle %1 %2 %3 %4")
                 .arg(pointText(corner1), pointText(corner2), penText(), brushText());
}

void FixedMetricsCanvas::fillRect(QPoint corner1, QPoint corner2) {
    m_log
        << QStringLiteral("fill %1 %2 %3").arg(pointText(corner1), pointText(corner2), brushText());
}

void FixedMetricsCanvas::drawEllipse(QPoint centre, int radius) {
    m_log << QStringLiteral("ellipse %1 r%2 %3").arg(pointText(centre)).arg(radius).arg(penText());
}

void FixedMetricsCanvas::drawPolygon(const QPolygon& points) {
    m_log << QStringLiteral("polygon %1 %2 %3").arg(polygonText(points), penText(), brushText());
}

void FixedMetricsCanvas::drawPolyline(const QPolygon& points) {
    m_log << QStringLiteral("polyline %1 %2").arg(polygonText(points), penText());
}

void FixedMetricsCanvas::drawDashedLine(QPoint from, QPoint to, int dash, int gap) {
    m_log << QStringLiteral("dashed %1 %2 %3/%4 %5")
                 .arg(pointText(from), pointText(to))
                 .arg(dash)
                 .arg(gap)
                 .arg(penText());
}

void FixedMetricsCanvas::setPixel(QPoint p, TColor color) {
    m_log << QStringLiteral("pixel %1 %2").arg(pointText(p), colorText(color));
}

void FixedMetricsCanvas::drawText(QPoint origin, const QString& text, double angle) {
    // The text goes in last, in one call with the colour, so a "%1" inside it stays as written and
    // is not taken for a placeholder.
    m_log << QStringLiteral("text %1 a=%2 [%3 %4 %5] %6")
                 .arg(pointText(origin))
                 .arg(angle)
                 .arg(font.name)
                 .arg(font.size)
                 .arg(colorText(font.color), text);
}

QSize FixedMetricsCanvas::textExtent(const QString& text) {
    const int pixels = fontPixels();
    // Adding 1 before halving rounds up: at 13 pixels a character is 7 wide and "abc" measures 21
    // × 13. The count is of UTF-16 units, so a character outside the basic plane counts twice.
    return {static_cast<int>(text.size()) * ((pixels + 1) / 2), pixels};
}

int FixedMetricsCanvas::textAscent() {
    // Integer division rounds down: 13 pixels give an ascent of 10.
    return fontPixels() * 4 / 5;
}

} // namespace lomira
