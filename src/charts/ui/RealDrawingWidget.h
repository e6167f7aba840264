#pragma once

#include <QRect>
#include <QWidget>

namespace lomira {

class TRealDrawing;

// The window control that shows a drawing: paints the client area and, when the
// drawing is ready or a replay was asked for, replays it for the screen.
class RealDrawingWidget : public QWidget {
    Q_OBJECT
public:
    explicit RealDrawingWidget(TRealDrawing& drawing, QWidget* parent = nullptr);

    TRealDrawing& drawing() const { return m_drawing; }

    // Replays the drawing on the next paint (screen pixels square, no offsets).
    void PlotDrawing();
    void IncZoom(double increment);
    void Zoomtofit(int awidth, int aheight, bool redraw);
    void LockPaint() { m_locked = true; }
    void UnlockPaint();
    bool LockedPaint() const { return m_locked; }

Q_SIGNALS:
    // After each screen replay, with the device extent it touched.
    void afterPaint(const QRect& drawn);
    // A screen replay stopped at a command it could not draw; the window tells the user.
    void drawFailed(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TRealDrawing& m_drawing;
    bool m_locked = false;
    bool m_plotRequested = false;
};

} // namespace lomira
