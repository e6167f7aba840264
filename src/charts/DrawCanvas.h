#pragma once

#include "charts/RealTypes.h"

#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>

namespace lomira {

// Font points become device units at this resolution on every target but the
// printer: the font-size rules of the drawing scale sizes to the target's extent
// as if it were a screen of this resolution.
inline constexpr int kChartScreenDpi = 96;

struct CanvasPen {
    TColor color = clBlack;
    int width = 1; // device units
    TPenStyle style = psSolid;
    TPenMode mode = pmCopy;
};

struct CanvasBrush {
    TColor color = clWhite;
    TBrushStyle style = bsSolid;
};

struct CanvasFont {
    QString name = QStringLiteral("Arial");
    int size = 9; // points at the canvas's font resolution
    TFontStyles style = 0;
    TColor color = clBlack;
};

// The surface a recorded picture is replayed on, in device units (pixels of
// the target, y growing downwards). The pen, brush and font are plain state that
// every primitive reads; font sizes are points at fontDpi().
class DrawCanvas {
public:
    virtual ~DrawCanvas() = default;

    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;

    // Dots per inch that turn font points into device units.
    virtual int fontDpi() const = 0;

    void moveTo(QPoint p) { m_position = p; }
    void lineTo(QPoint p) {
        drawLine(m_position, p);
        m_position = p;
    }

    virtual void drawLine(QPoint from, QPoint to) = 0;
    // Outline with the pen, inside with the brush; corners in any order.
    virtual void drawRectangle(QPoint corner1, QPoint corner2) = 0;
    // The brush only.
    virtual void fillRect(QPoint corner1, QPoint corner2) = 0;
    virtual void drawEllipse(QPoint centre, int radius) = 0;
    virtual void drawPolygon(const QPolygon& points) = 0;
    virtual void drawPolyline(const QPolygon& points) = 0;
    // A line of the pen's colour and width with dashes and gaps of the given lengths.
    virtual void drawDashedLine(QPoint from, QPoint to, int dash, int gap) = 0;
    virtual void setPixel(QPoint p, TColor color) = 0;
    // Text with the top-left corner of its unrotated box at origin, turned
    // counter-clockwise round that corner by angle degrees; the background stays.
    virtual void drawText(QPoint origin, const QString& text, double angle) = 0;
    // Width and height of a text at the current font.
    virtual QSize textExtent(const QString& text) = 0;
    virtual int textAscent() = 0;

private:
    QPoint m_position;
};

} // namespace lomira
