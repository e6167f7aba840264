/*
 * Measures with the font toQFont builds, as QtCanvas does, but with metrics bound to no paint
 * device, so no painter is needed.
 */
#include "charts/MeasuringCanvas.h"

#include "charts/QtCanvas.h"

#include <QFontMetrics>

namespace lomira {

QSize MeasuringCanvas::textExtent(const QString& text) {
    const QFontMetrics metrics(toQFont(font, m_fontDpi));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

int MeasuringCanvas::textAscent() {
    return QFontMetrics(toQFont(font, m_fontDpi)).ascent();
}

} // namespace lomira
