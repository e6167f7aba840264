/*
 * Wraps and draws the text of a grid cell that may hold markup codes. PaintMarkupCell insets the
 * cell, has WrapCellText break the text by its width without codes, then draws the lines: one
 * without codes in a single call, one with codes run by run through drawRuns. The measuring
 * function is passed in, so wrapping itself needs no painter or font.
 */
#include "reports/script/MarkupCellPainter.h"

#include "base/RoundToInt.h"
#include "reports/text/Markup.h"

#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <cmath>

namespace lomira {

namespace {

constexpr char16_t kLineEndMark = 4;
const QString kProbe = QStringLiteral("ŹWg");

// The text up to and including the first cutting place, in order of preference.
qsizetype pieceLength(const QString& text) {
    // Order counts before position: in "a-b c" the cut comes after the space, giving "a-b ", and a
    // hyphen is tried only once no space is left.
    static constexpr std::array<char16_t, 6> kCuts = {u' ', u'-', u'.', u'/', u')', u'('};
    for (const char16_t cut : kCuts) {
        const qsizetype at = text.indexOf(QChar(cut));
        if (at >= 0)
            return at + 1;
    }
    return text.size();
}

QFont withSize(const QFont& font, long double factor) {
    QFont sized = font;
    // A font sized in points has a pixelSize() of -1, so the size is changed in the unit it was
    // set in: 9 points times 0.7 is 6.3, rounded to 6.
    if (font.pixelSize() > 0)
        sized.setPixelSize(std::max(1, roundToInt(font.pixelSize() * factor)));
    else
        sized.setPointSizeF(std::max(1.0L, std::round(font.pointSizeF() * factor)));
    return sized;
}

void drawRuns(QPainter& painter, QPoint origin, const QString& line) {
    const QFont font = painter.font();
    const QFont reduced = withSize(font, 0.7L);
    const int fullHeight = QFontMetrics(font).height();
    const int reducedHeight = QFontMetrics(reduced).boundingRect(kProbe).height();
    int x = origin.x();
    for (const MarkupRun& run : ParseMarkup(line, MarkupDialect::GridCell)) {
        int top = origin.y();
        QString shown = run.text;
        switch (run.kind) {
        case MarkupRunKind::Plain:
            break;
        case MarkupRunKind::Superscript:
            painter.setFont(reduced);
            // With a full height of 16 and a reduced one of 12, superscript starts 3 above the
            // line's top, and subscript starts 7 below it and hangs 3 past the bottom.
            top = roundToInt(origin.y() - 0.25L * reducedHeight);
            break;
        case MarkupRunKind::Subscript:
            painter.setFont(reduced);
            top = roundToInt(origin.y() + fullHeight - 0.75L * reducedHeight);
            break;
        case MarkupRunKind::Symbol:
            shown = SymbolFontToUnicode(run.text);
            break;
        }
        const QFontMetrics metrics(painter.font());
        // The runs are placed by their upper edge, while drawText takes the baseline.
        painter.drawText(QPoint(x, top + metrics.ascent()), shown);
        x += metrics.horizontalAdvance(shown) + (run.kind == MarkupRunKind::Plain ? 0 : 1);
        // The next run and the caller count on the full-size font.
        painter.setFont(font);
    }
}

} // namespace

QStringList WrapCellText(const QString& text, int availableWidth,
                         const std::function<int(const QString&)>& codeFreeWidth) {
    QString rest = text;
    rest.replace(u'\r', QChar(kLineEndMark));
    QStringList lines;
    QString line;
    while (!rest.isEmpty()) {
        const qsizetype length = pieceLength(rest);
        const QString piece = rest.left(length);
        rest.remove(0, length);
        if (codeFreeWidth(line + piece) <= availableWidth) {
            line += piece;
        } else {
            if (!line.isEmpty())
                lines.append(line);
            // A piece wider than the available width still gets a line of its own; it is not
            // broken further.
            line = piece;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    // A line end that begins a line adds no empty line.
    QString joined = lines.join(u'\n');
    QString result;
    for (const QChar c : joined) {
        if (c == QChar(kLineEndMark)) {
            // When the width allows, "A\r\rB" so becomes two lines, not three, while a final "\r"
            // leaves an empty last line.
            if (!result.isEmpty() && !result.endsWith(u'\n'))
                result.append(u'\n');
        } else {
            result.append(c);
        }
    }
    return result.split(u'\n');
}

void PaintMarkupCell(QPainter& painter, const QRect& cell, const QString& text, TAlignment align,
                     bool fillBackground) {
    const QRect area = cell.adjusted(2, 2, -2, -2);
    if (fillBackground)
        painter.fillRect(area, painter.brush());
    QString shown = text;
    // A leading mark overrides the align argument and is removed so that it is neither measured
    // nor drawn.
    if (shown.startsWith(QChar(kCentreCellMark))) {
        shown.remove(0, 1);
        align = taCenter;
    }
    const QFontMetrics metrics(painter.font());
    const auto codeFreeWidth = [&metrics](const QString& part) {
        return metrics.horizontalAdvance(MarkupPlainText(part, MarkupDialect::GridCell));
    };
    const int lineHeight = metrics.height();
    int y = area.top();
    for (const QString& line : WrapCellText(shown, area.width() - 2, codeFreeWidth)) {
        // Skipped before y moves, so such a line takes up no height.
        if (line.isEmpty() || line == QStringLiteral(" "))
            continue;
        if (!HasMarkupCodes(line, MarkupDialect::GridCell)) {
            const Qt::Alignment flags = align == taRightJustify ? Qt::AlignRight
                                        : align == taCenter     ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
            painter.drawText(QRect(area.left(), y, area.width(), lineHeight), flags | Qt::AlignTop,
                             MarkupPlainText(line, MarkupDialect::GridCell));
        } else {
            // Centring uses the width without codes: a line of 40 in an area of 100 starts 30 from
            // the left.
            const int x = align == taCenter ? area.left() + (area.width() - codeFreeWidth(line)) / 2
                                            : area.left() + 2;
            drawRuns(painter, QPoint(x, y + 2), line);
        }
        y += metrics.boundingRect(QStringLiteral("W")).height();
    }
}

} // namespace lomira
