#pragma once

#include "charts/RealTypes.h"

#include <QRect>
#include <QStringList>
#include <functional>

class QPainter;

namespace lomira {

// Marked-up text in a grid cell (the grid dialect of reports/text/Markup.h),
// wrapped to the cell's width.

// The character that, first in a cell's text, centres it.
inline constexpr char16_t kCentreCellMark = 3;

// The lines of a wrapped cell text. Line ends (CR) are kept; the rest is cut
// after blanks, else after "-", ".", "/", ")" or "(", and the pieces are put
// on a line while its code-free width fits availableWidth.
QStringList WrapCellText(const QString& text, int availableWidth,
                         const std::function<int(const QString&)>& codeFreeWidth);

// Paints a cell's text at the painter's font: the cell shrunk by 2 pixels on
// every side, the background filled when asked, the text wrapped, lines with
// codes drawn run by run (reduced size for indices and exponents, Greek letters
// for symbol runs).
void PaintMarkupCell(QPainter& painter, const QRect& cell, const QString& text, TAlignment align,
                     bool fillBackground);

} // namespace lomira
