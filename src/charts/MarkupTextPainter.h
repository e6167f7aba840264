#pragma once

#include <QPoint>
#include <QString>

namespace lomira {

class DrawCanvas;

// Draws a chart text with its formatting codes (see ChartMarkup.h) at the
// canvas's current font, its top-left corner at origin. Plain runs use the
// font as it is; superscript and subscript runs use round(0.7 × size), the
// superscript with its top at round(top − 0.25 × h'), the subscript at
// round(top + H − 0.75 × h'), h' being the height of "ŹWg" at the reduced
// size and H at the full size; symbol runs show their Greek letters at the
// full size. Each run moves on by its width + 1. The font is left as found.
// Returns the x reached after the last run.
int DrawMarkupText(DrawCanvas& canvas, QPoint origin, const QString& text);

} // namespace lomira
