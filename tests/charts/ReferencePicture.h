#pragma once

#include <QImage>
#include <QString>

namespace lomira {

class TRealDrawing;

namespace test {

// Records a small fixed chart: frame, grid, lines of several pens, a filled
// polygon, a circle, a rectangle and texts with super- and subscripts, in the
// bundled Liberation Sans font so renders do not depend on font aliases.
void RecordReferencePicture(TRealDrawing& drawing);

// Share of pixels whose colour differs by more than a small amount in any channel.
double DifferingShare(const QImage& actual, const QImage& expected);
// Renders may differ from the stored references only along glyph edges.
constexpr double kAllowedShare = 0.005;

QString ReferenceFile(const QString& name);

} // namespace test
} // namespace lomira
