#pragma once

#include "charts/TRealDrawing.h"

#include <QPolygon>
#include <QRect>
#include <optional>

namespace lomira {

class DrawCanvas;

// One pass over a drawing's commands onto a canvas. In Draw mode it paints the
// background, the grids, the commands and the frame and notes the device
// extent it touched; in Extent mode it only measures the commands and the
// frame, pulling edges that lie near the frame onto it.
class DrawingReplay {
public:
    enum class Mode { Draw, Extent };

    struct Outcome {
        bool complete = false;
        // Index of the command that could not be drawn, if any.
        std::optional<int> failedIndex;
        QRect touched;
        QRect extent;
    };

    DrawingReplay(const TRealDrawing& drawing, DrawCanvas& canvas, Mode mode);

    Outcome run(const TRealDrawing::CommandGate& gate);

private:
    bool execute(const TDrawItem& item);
    bool executeText(const TDrawItem& item);
    void drawBackground();
    void drawGrid(const TChartGridRect& grid);
    void drawBorder();
    void resetCanvas();

    std::optional<QPoint> map(double x, double y) const;
    std::optional<QPolygon> mapPoints(const TRealPointArray& points) const;
    void touch(QPoint p);
    void touchBox(QPoint origin, QSize size, double angle);

    const TRealDrawing& m_drawing;
    DrawCanvas& m_canvas;
    Mode m_mode;
    QRect m_touched;
    QRect m_extent;
    std::optional<QRect> m_borderDevice;
};

} // namespace lomira
