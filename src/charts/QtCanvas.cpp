/*
 * Carries out the canvas primitives on a QPainter, translating the canvas's pen, brush and font
 * into Qt objects at each call, so a change to those fields takes effect with the next primitive.
 * Rectangles accept their corners in either order and leave out the far edges. Text is placed by
 * its top-left corner and shifted down by the ascent, because QPainter draws from the baseline.
 * The painter is only borrowed and must outlive the canvas.
 */
#include "charts/QtCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace lomira {

namespace {

// psInsideFrame, like a value outside the enum, comes out as a solid line.
Qt::PenStyle toQtPenStyle(TPenStyle style) {
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    case psSolid:
    case psInsideFrame:
        break;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle toQtBrushStyle(TBrushStyle style) {
    switch (style) {
    case bsClear:
        return Qt::NoBrush;
    case bsHorizontal:
        return Qt::HorPattern;
    case bsVertical:
        return Qt::VerPattern;
    case bsFDiagonal:
        return Qt::FDiagPattern;
    case bsBDiagonal:
        return Qt::BDiagPattern;
    case bsCross:
        return Qt::CrossPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    case bsSolid:
        break;
    }
    return Qt::SolidPattern;
}

} // namespace

// Red sits in the lowest byte, so 0x0000FF becomes pure red. The top byte is ignored and the
// result is opaque.
QColor toQColor(TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Alpha is dropped, as TColor has no place for it.
TColor fromQColor(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QFont toQFont(const CanvasFont& font, int dpi) {
    QFont qfont(font.name);
    // 9 points become 12 pixels at 96 dpi and 75 at 600 dpi. Qt needs a pixel size above zero,
    // hence the floor of 1 below.
    const long double pixels = std::nearbyint(static_cast<long double>(font.size) * dpi / 72.0L);
    qfont.setPixelSize(std::max(1, static_cast<int>(pixels)));
    qfont.setBold((font.style & fsBold) != 0);
    qfont.setItalic((font.style & fsItalic) != 0);
    qfont.setUnderline((font.style & fsUnderline) != 0);
    qfont.setStrikeOut((font.style & fsStrikeOut) != 0);
    return qfont;
}

QtCanvas::QtCanvas(QPainter& painter, int fontDpi)
    : m_painter(painter)
    , m_fontDpi(fontDpi) {}

// Returns false when no outline is to be painted. Line methods then stop, while the filled shapes
// ignore the result and paint their inside with the NoPen set here. Modes other than pmNop,
// pmBlack and pmWhite paint in the pen's own colour, as pmCopy does.
bool QtCanvas::applyPen() {
    if (pen.mode == pmNop || pen.style == psClear) {
        m_painter.setPen(Qt::NoPen);
        return false;
    }
    QColor color = toQColor(pen.color);
    if (pen.mode == pmBlack)
        color = Qt::black;
    else if (pen.mode == pmWhite)
        color = Qt::white;
    // A width of 0 would be a cosmetic pen in Qt, one pixel wide under any scaling; the minimum of
    // 1 makes the width follow the painter's transformation.
    QPen qpen(color, std::max(1, pen.width), toQtPenStyle(pen.style), Qt::RoundCap, Qt::RoundJoin);
    m_painter.setPen(qpen);
    return true;
}

void QtCanvas::applyBrush() {
    m_painter.setBrush(QBrush(toQColor(brush.color), toQtBrushStyle(brush.style)));
}

void QtCanvas::drawLine(QPoint from, QPoint to) {
    if (applyPen())
        m_painter.drawLine(from, to);
}

namespace {

// The area between two corners, the far edges excluded as on the old canvas.
QRect spanned(QPoint corner1, QPoint corner2) {
    // Corners (10, 20) and (4, 8) give a top-left of (4, 8) and a size of 6 × 12, so columns 4 to
    // 9. Equal coordinates give an empty side.
    const QPoint topLeft(std::min(corner1.x(), corner2.x()), std::min(corner1.y(), corner2.y()));
    const QPoint bottomRight(std::max(corner1.x(), corner2.x()),
                             std::max(corner1.y(), corner2.y()));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

} // namespace

void QtCanvas::drawRectangle(QPoint corner1, QPoint corner2) {
    applyPen();
    applyBrush();
    const QRect area = spanned(corner1, corner2);
    // With a 1-pixel pen drawRect covers one pixel more than the rectangle's size in each
    // direction. Taking one off keeps corners at x 4 and 10 to columns 4 to 9, the same as
    // fillRect.
    m_painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void QtCanvas::fillRect(QPoint corner1, QPoint corner2) {
    // The brush is passed directly, so the painter's own pen and brush stay as they were and no
    // outline is drawn.
    if (brush.style != bsClear)
        m_painter.fillRect(spanned(corner1, corner2),
                           QBrush(toQColor(brush.color), toQtBrushStyle(brush.style)));
}

void QtCanvas::drawEllipse(QPoint centre, int radius) {
    applyPen();
    applyBrush();
    m_painter.drawEllipse(centre, radius, radius);
}

void QtCanvas::drawPolygon(const QPolygon& points) {
    applyPen();
    applyBrush();
    m_painter.drawPolygon(points);
}

void QtCanvas::drawPolyline(const QPolygon& points) {
    if (applyPen())
        m_painter.drawPolyline(points);
}

void QtCanvas::drawDashedLine(QPoint from, QPoint to, int dash, int gap) {
    if (!applyPen())
        return;
    QPen qpen = m_painter.pen();
    const qreal width = qpen.widthF();
    // Qt counts dashes in pen widths, so lengths in device units are divided by the width: a dash
    // of 6 with a pen 2 wide becomes 3. applyPen sets at least 1, so the divisor is not zero.
    qpen.setDashPattern({std::max<qreal>(1, dash) / width, std::max<qreal>(1, gap) / width});
    // The round caps from applyPen would lengthen each dash by half the pen width at both ends and
    // eat into the gaps.
    qpen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(qpen);
    m_painter.drawLine(from, to);
}

void QtCanvas::setPixel(QPoint p, TColor color) {
    // The point takes the given colour and ignores the canvas's pen. This pen stays on the
    // painter, which is harmless to later primitives because they set their own.
    m_painter.setPen(QPen(toQColor(color), 1));
    m_painter.drawPoint(p);
}

void QtCanvas::drawText(QPoint origin, const QString& text, double angle) {
    const QFont qfont = toQFont(font, m_fontDpi);
    m_painter.setFont(qfont);
    m_painter.setPen(toQColor(font.color));
    const int ascent = QFontMetrics(qfont, m_painter.device()).ascent();
    if (angle == 0) {
        m_painter.drawText(origin + QPoint(0, ascent), text);
        return;
    }
    // Moving the origin first makes the text turn about its top-left corner. QPainter turns
    // clockwise for positive angles, so the sign is reversed: 90 makes the text run upwards. save
    // and restore keep the turn from reaching later primitives.
    m_painter.save();
    m_painter.translate(origin);
    m_painter.rotate(-angle);
    m_painter.drawText(QPoint(0, ascent), text);
    m_painter.restore();
}

QSize QtCanvas::textExtent(const QString& text) {
    // Metrics are taken for the painter's device, as in drawText, so measured and painted texts
    // agree.
    const QFontMetrics metrics(toQFont(font, m_fontDpi), m_painter.device());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

int QtCanvas::textAscent() {
    return QFontMetrics(toQFont(font, m_fontDpi), m_painter.device()).ascent();
}

} // namespace lomira
