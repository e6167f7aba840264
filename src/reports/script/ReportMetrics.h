#pragma once

#include "reports/script/ReportFont.h"

#include <QFont>

namespace lomira {

// Reports measure their texts in table units (pixels at 96 dots per inch),
// whatever the screen, so a table's widths do not depend on the machine.
inline constexpr int kTableUnitsPerInch = 96;

// The Qt font of a report font; its pixel size is the point size at 96 dpi.
QFont ReportQFont(const ReportFont& font);

// Width and height of a text, in table units.
int ReportTextWidth(const ReportFont& font, const QString& text);
int ReportTextHeight(const ReportFont& font, const QString& text);

} // namespace lomira
