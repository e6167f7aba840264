#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace lomira {

// The enlargement in percent for a screen: round(sqrt(megapixels) x factor x 100),
// never below 100 (windows are designed for small screens and never shrink).
int WindowScalePercent(QSize screen, double factor);

// The window's geometry cut to the largest size (0 means the work area less
// 4 pixels) and moved towards the top left of the work area until it fits,
// never past the work area's top-left corner.
QRect FitWindowToWorkArea(const QRect& window, const QRect& workArea, int largestWidth,
                          int largestHeight);

// Enlarges a window on large screens: its fonts (and with them the controls
// in its layouts) and its size grow by WindowScalePercent, a small menu font
// grows too, and the window is kept inside the work area. Call it once after
// the window is built.
void ScaleWindow(QWidget& form, int largestWidth, int largestHeight, double factor);

} // namespace lomira
