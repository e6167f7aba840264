/*
 * Shows a TRealDrawing in a window control. PlotDrawing and UnlockPaint change a flag, the zoom
 * calls go to the drawing, and a repaint is then scheduled. The replay itself runs in paintEvent,
 * which resets scale and offsets for the screen and reports the outcome by signal.
 */
#include "charts/ui/RealDrawingWidget.h"

#include "charts/QtCanvas.h"
#include "charts/TRealDrawing.h"

#include <QPainter>

namespace lomira {

RealDrawingWidget::RealDrawingWidget(TRealDrawing& drawing, QWidget* parent)
    : QWidget(parent)
    , m_drawing(drawing) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RealDrawingWidget::PlotDrawing() {
    m_plotRequested = true;
    update();
}

void RealDrawingWidget::IncZoom(double increment) {
    m_drawing.IncZoom(increment);
    if (m_drawing.ready())
        update();
}

void RealDrawingWidget::Zoomtofit(int awidth, int aheight, bool redraw) {
    m_drawing.Zoomtofit(awidth, aheight);
    if (redraw && m_drawing.ready())
        update();
}

void RealDrawingWidget::UnlockPaint() {
    m_locked = false;
    update();
}

void RealDrawingWidget::paintEvent(QPaintEvent*) {
    // This returns before m_plotRequested is cleared, so a replay asked for while locked is still
    // pending when UnlockPaint schedules the next paint.
    if (m_locked)
        return;
    QPainter painter(this);
    // The client area in the control colour, as before every screen replay.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!m_plotRequested && !m_drawing.ready())
        return;
    m_plotRequested = false;
    m_drawing.propdr_x = 1;
    m_drawing.propdr_Y = 1;
    m_drawing.offsetX = 0;
    m_drawing.offsetY = 0;
    QtCanvas canvas(painter, logicalDpiY());
    const Result<bool> drawn = m_drawing.Draw(canvas, dScreen);
    if (!drawn)
        Q_EMIT drawFailed(drawn.error());
    else if (*drawn)
        Q_EMIT afterPaint(m_drawing.LastDrawrect);
}

} // namespace lomira
