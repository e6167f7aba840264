/*
 * Draws a marked-up text run by run from left to right, changing the canvas's font size for raised
 * and lowered runs and putting it back after each.
 */
#include "charts/MarkupTextPainter.h"

#include "charts/ChartMarkup.h"
#include "charts/DeviceRounding.h"
#include "charts/DrawCanvas.h"

namespace lomira {

namespace {

const QString kProbe = QStringLiteral("ŹWg");

} // namespace

int DrawMarkupText(DrawCanvas& canvas, QPoint origin, const QString& text) {
    const int fullSize = canvas.font.size;
    const int reducedSize = RoundOrZero(0.7L * fullSize);
    // Measured before the loop, while the font still has its full size.
    const int fullHeight = canvas.textExtent(kProbe).height();
    int x = origin.x();
    for (const MarkupRun& run : ParseChartMarkup(text)) {
        int top = origin.y();
        QString shown = run.text;
        if (run.kind == MarkupRunKind::Superscript || run.kind == MarkupRunKind::Subscript) {
            canvas.font.size = std::max(1, reducedSize);
            const long double reducedHeight = canvas.textExtent(kProbe).height();
            // With the origin at y 100, a full height of 20 and a reduced height of 12, a
            // superscript starts at 97 and a subscript at 111.
            if (run.kind == MarkupRunKind::Superscript)
                top = RoundOrZero(origin.y() - 0.25L * reducedHeight);
            else
                top = RoundOrZero(origin.y() + fullHeight - 0.75L * reducedHeight);
        } else if (run.kind == MarkupRunKind::Symbol) {
            shown = SymbolFontToUnicode(run.text);
        }
        canvas.drawText(QPoint(x, top), shown, 0);
        // The width is taken before the size is restored, so a reduced run advances by its reduced
        // width.
        x += canvas.textExtent(shown).width() + 1;
        canvas.font.size = fullSize;
    }
    return x;
}

} // namespace lomira
