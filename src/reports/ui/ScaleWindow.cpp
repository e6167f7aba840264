/*
 * Enlarges a window and its fonts to suit the screen's pixel count and keeps it on the work area.
 * ScaleWindow gets the percentage from WindowScalePercent, grows the fonts, then passes the
 * enlarged rectangle through FitWindowToWorkArea and applies the result. Both helpers only
 * calculate and touch no widget.
 */
#include "reports/ui/ScaleWindow.h"

#include <QFont>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace lomira {

namespace {

constexpr double kSmallMenuPoints = 8.0;

// Qt reports a point size of -1 for a font set in pixels, so such a font grows by its pixel size.
void scaleFont(QWidget& widget, double ratio) {
    QFont font = widget.font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * ratio);
    else if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * ratio)));
    widget.setFont(font);
}

// One pixel is added after rounding: 400 at 1.44 becomes 577.
int scaled(int size, double ratio) {
    return static_cast<int>(std::lround(size * ratio)) + 1;
}

} // namespace

// A screen of 1920 x 1080 has 2.0736 megapixels, whose root is 1.44, so factor 1 gives 144. For
// 1024 x 768 the sum comes to 89 and is raised to 100.
int WindowScalePercent(QSize screen, double factor) {
    const long double megapixels =
        static_cast<long double>(screen.width()) * screen.height() / 1e6L;
    const long percent = std::lround(std::sqrt(megapixels) * factor * 100);
    return static_cast<int>(std::max(percent, 100L));
}

QRect FitWindowToWorkArea(const QRect& window, const QRect& workArea, int largestWidth,
                          int largestHeight) {
    const int maxWidth = largestWidth > 0 ? largestWidth : workArea.width() - 4;
    const int maxHeight = largestHeight > 0 ? largestHeight : workArea.height() - 4;
    const int width = std::min(window.width(), maxWidth);
    const int height = std::min(window.height(), maxHeight);
    // The work area's left edge is applied last, so it wins when the window is wider than the
    // area. In an area from 0 to 1920, a window 800 wide at 1700 moves to 1120.
    const int left = std::max(std::min(window.left(), workArea.left() + workArea.width() - width),
                              workArea.left());
    const int top = std::max(std::min(window.top(), workArea.top() + workArea.height() - height),
                             workArea.top());
    return {left, top, width, height};
}

void ScaleWindow(QWidget& form, int largestWidth, int largestHeight, double factor) {
    const QScreen* screen = form.screen();
    if (!screen)
        return;
    const int percent = WindowScalePercent(screen->size(), factor);
    if (percent <= 100)
        return;
    const double ratio = percent / 100.0;
    // Taken before the fonts change, as larger fonts can make a layout resize the form and the
    // ratio would then count twice.
    const QSize designed = form.size();

    // The menu rule looks at the menu's font as designed, before the form's grows.
    std::vector<QMenuBar*> smallMenus;
    for (QMenuBar* menu : form.findChildren<QMenuBar*>()) {
        const double points = menu->font().pointSizeF();
        if (points > 0 && points <= kSmallMenuPoints)
            smallMenus.push_back(menu);
    }
    // Children with a font of their own do not inherit the form's new one.
    scaleFont(form, ratio);
    for (QWidget* child : form.findChildren<QWidget*>()) {
        // Menu bars are left out here, so that the small ones are not enlarged both here and in
        // the loop below.
        if (child->testAttribute(Qt::WA_SetFont) && !qobject_cast<QMenuBar*>(child))
            scaleFont(*child, ratio);
    }
    for (QMenuBar* menu : smallMenus) {
        QFont font = menu->font();
        // Worked out from the 8-point limit and not from the menu's own size, so a 7-point menu at
        // ratio 1.5 also gets 12 points.
        font.setPointSize(static_cast<int>(std::lround(kSmallMenuPoints * ratio)));
        menu->setFont(font);
    }

    const QRect grown(form.pos(),
                      QSize(scaled(designed.width(), ratio), scaled(designed.height(), ratio)));
    const QRect fitted =
        FitWindowToWorkArea(grown, screen->availableGeometry(), largestWidth, largestHeight);
    form.resize(fitted.size());
    form.move(fitted.topLeft());
}

} // namespace lomira
