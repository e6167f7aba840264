#pragma once

#include "base/Result.h"

#include <QSize>
#include <QString>
#include <optional>

namespace lomira {
class TRealDrawing;
}

namespace lomira::cli {

// True for the picture files a chart command writes: ".png", ".svg" and ".pdf".
bool IsChartPictureFile(const QString& path);

// Writes the recorded chart as the picture its extension names. A PNG of a given size is
// the chart scaled to fit it, centred on white; an SVG of a given size shows its whole
// picture in that box. The failure is the message to show.
Status SaveChartPicture(TRealDrawing& drawing, const QString& path, std::optional<QSize> size);

} // namespace lomira::cli
