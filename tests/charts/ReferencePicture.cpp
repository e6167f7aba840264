/*
 * Draws the reference chart, compares images pixel by pixel and locates stored reference files.
 * The tests record the chart, render it in some format and pass the result with the stored PNG to
 * DifferingShare. A change to the recorded shapes or texts therefore needs a new stored PNG and
 * may alter the image sizes the tests expect.
 */
#include "ReferencePicture.h"

#include "charts/TRealDrawing.h"

#include <algorithm>
#include <cstdlib>

namespace lomira::test {

namespace {

// Anti-aliased edges of glyphs may shift by a shade between font renderers.
constexpr int kChannelTolerance = 64;

} // namespace

void RecordReferencePicture(TRealDrawing& drawing) {
    drawing.Border.visible = true;
    drawing.Border.Line = TLineProp{clBlack, 2, psSolid};
    drawing.PrintGrid = true;
    drawing.GridRect = TChartGridRect{};
    drawing.GridRect.px = 60;
    drawing.GridRect.py = 60;
    drawing.GridRect.kx = 480;
    drawing.GridRect.ky = 460;
    drawing.GridRect.dx = 60;
    drawing.GridRect.dy = 50;
    drawing.GridRect.edgeLines = true;
    drawing.GridRect.edgePen = TLineProp{clBlack, 2, psSolid};

    drawing.SetPen(0x0000C0, 3, psSolid, pmCopy);
    drawing.Line(60, 80, 480, 420);
    drawing.SetPen(0x008000, 1, psDash, pmCopy);
    drawing.Line(60, 420, 480, 80);
    drawing.SetBrushColor(0xFFC080);
    drawing.Polygon({{300, 100}, {380, 100}, {340, 180}}, true);
    drawing.SetPen(clBlack, 1, psSolid, pmCopy);
    // Without this the polygon's brush colour would still fill the circle and the rectangle.
    drawing.SetBrushStyle(bsClear);
    drawing.Circle(150, 300, 40);
    drawing.Rectangle(380, 380, 460, 440);
    drawing.SetFont(QStringLiteral("Liberation Sans"), 12, clBlack, fsBold);
    drawing.TextOutCent(270, 495, QStringLiteral("Krzywa kalibracji"));
    drawing.SetFont(QStringLiteral("Liberation Sans"), 9, 0x800000, 0);
    // In these texts &^ opens a superscript, &* a subscript, and a single & closes it.
    drawing.TextOutRightH(470, 250, QStringLiteral("Y&*i& = 0,5X&^2&"));
    drawing.TextOutCentVert(20, 460, 400, QStringLiteral("Absorbancja"));
    drawing.TextOutCent(270, 40, QStringLiteral("Stężenie [mg/dm&^3&]"));
}

double DifferingShare(const QImage& actual, const QImage& expected) {
    // Different sizes count as entirely different, so callers with a larger picture crop it first.
    if (actual.size() != expected.size())
        return 1;
    // RGB32 gives one QRgb per pixel in each row, which the casts below rely on.
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowE = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int diff = std::max({std::abs(qRed(rowA[x]) - qRed(rowE[x])),
                                       std::abs(qGreen(rowA[x]) - qGreen(rowE[x])),
                                       std::abs(qBlue(rowA[x]) - qBlue(rowE[x]))});
            // A difference of 64 still passes, 65 counts.
            if (diff > kChannelTolerance)
                ++differing;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

QString ReferenceFile(const QString& name) {
    // The macro has to be a string literal, since it is joined with the slash at compile time.
    return QStringLiteral(LOMIRA_CHARTS_TEST_DATA "/") + name;
}

} // namespace lomira::test
