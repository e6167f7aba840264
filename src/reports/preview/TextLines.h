#pragma once

#include "base/Result.h"

#include <QStringList>

class QFont;
class QPagedPaintDevice;

namespace lomira {

// The lines of the text report as they go to the clipboard: each followed by
// CR LF, stopping before the first line that would take the running count
// (1, plus each line's length + 3) past 11999.
QString TextReportClipboard(const QStringList& lines);

// Prints the lines in the font's name and size (regular), one per line, 40
// device pixels from the left and top edges of the printable area (on a
// full-page device, inside the printer's unprintable edges), the line height
// round(1.1 x the height of "A"); a line that would start past the bottom of
// that area less 40 starts a new page.
Status PrintTextLines(QPagedPaintDevice& device, const QStringList& lines, const QFont& font);

} // namespace lomira
