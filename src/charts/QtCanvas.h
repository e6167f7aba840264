#pragma once

#include "charts/DrawCanvas.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace lomira {

QColor toQColor(TColor color);
TColor fromQColor(const QColor& color);

// The Qt font for a canvas font at a resolution: the size in points becomes a
// pixel size, so every device (screen, image, SVG, PDF, printer) gets the same
// proportions whatever resolution Qt assumes for it.
QFont toQFont(const CanvasFont& font, int dpi);

// A canvas over a QPainter: widgets, images, SVG generators, PDF writers and
// printers all paint through it.
class QtCanvas : public DrawCanvas {
public:
    QtCanvas(QPainter& painter, int fontDpi);

    int fontDpi() const override { return m_fontDpi; }
    void drawLine(QPoint from, QPoint to) override;
    void drawRectangle(QPoint corner1, QPoint corner2) override;
    void fillRect(QPoint corner1, QPoint corner2) override;
    void drawEllipse(QPoint centre, int radius) override;
    void drawPolygon(const QPolygon& points) override;
    void drawPolyline(const QPolygon& points) override;
    void drawDashedLine(QPoint from, QPoint to, int dash, int gap) override;
    void setPixel(QPoint p, TColor color) override;
    void drawText(QPoint origin, const QString& text, double angle) override;
    QSize textExtent(const QString& text) override;
    int textAscent() override;

private:
    bool applyPen();
    void applyBrush();

    QPainter& m_painter;
    int m_fontDpi;
};

} // namespace lomira
