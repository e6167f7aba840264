#pragma once

#include "charts/DrawCanvas.h"

namespace lomira {

// A canvas that draws nothing and measures texts with the real fonts: the
// extent pass replays onto it to learn how far a picture reaches.
class MeasuringCanvas : public DrawCanvas {
public:
    explicit MeasuringCanvas(int fontDpi)
        : m_fontDpi(fontDpi) {}

    int fontDpi() const override { return m_fontDpi; }
    void drawLine(QPoint, QPoint) override {}
    void drawRectangle(QPoint, QPoint) override {}
    void fillRect(QPoint, QPoint) override {}
    void drawEllipse(QPoint, int) override {}
    void drawPolygon(const QPolygon&) override {}
    void drawPolyline(const QPolygon&) override {}
    void drawDashedLine(QPoint, QPoint, int, int) override {}
    void setPixel(QPoint, TColor) override {}
    void drawText(QPoint, const QString&, double) override {}
    QSize textExtent(const QString& text) override;
    int textAscent() override;

private:
    int m_fontDpi;
};

} // namespace lomira
