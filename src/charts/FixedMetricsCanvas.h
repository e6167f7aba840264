#pragma once

#include "charts/DrawCanvas.h"

#include <QStringList>

namespace lomira {

// A canvas with invented, font-independent text metrics that writes down every
// primitive it is asked to draw, one line each, so tests can assert exact device
// coordinates. Metrics at a font of p pixels (p = round(points × dpi / 72)):
// every character is ceil(p / 2) wide, a text is p high, its ascent is p × 4 / 5.
// Lines look like "line 0,495 990,0", "text 10,20 a=0 [Arial 12 #000000] Y".
class FixedMetricsCanvas : public DrawCanvas {
public:
    explicit FixedMetricsCanvas(int fontDpi = 96)
        : m_fontDpi(fontDpi) {}

    const QStringList& log() const { return m_log; }
    void clearLog() { m_log.clear(); }
    int fontPixels() const;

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
    QString penText() const;
    QString brushText() const;

    int m_fontDpi;
    QStringList m_log;
};

} // namespace lomira
