/*
 * Turns grid cells into text and clipboard text back into cells. Cells are read through the
 * caller's function, and a paste comes back as a list of positions and texts, so no grid is
 * touched here. Nothing is kept between calls.
 */
#include "reports/grids/GridClipboardText.h"

namespace lomira {

namespace {

constexpr int kMaxClipboardText = 262143;

bool ignoredInPaste(char16_t c) {
    return c <= 8 || (c >= 28 && c <= 31);
}

} // namespace

QString SelectionClipboardText(int top, int left, int bottom, int right, const CellText& cell) {
    if (top == bottom && left == right)
        return cell(top, left);
    QString text;
    // Starting at 1 leaves room for one character beyond the text, so the result holds at most
    // 262142.
    int count = 1;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            QString value = cell(r, c);
            if (value.isEmpty())
                value = QStringLiteral(" ");
            // The separator is counted with the cell after it, so a cut leaves no dangling Tab or
            // line end.
            const QString before =
                c > left ? QStringLiteral("\t") : (r > top ? QStringLiteral("\r\n") : QString());
            if (count + before.size() + value.size() > kMaxClipboardText)
                return text;
            count += before.size() + value.size();
            text += before + value;
        }
    }
    return text;
}

std::vector<PastedCell> PastedCells(const QString& clipboardText) {
    // Text copied from programs on this system ends lines with LF alone.
    QString text = clipboardText;
    // CR LF must go first; otherwise the replacement of LF would turn it into two row ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    // One cell exists from the start, so an empty text still yields an empty cell at 0, 0.
    std::vector<PastedCell> cells{PastedCell{}};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\t') {
            cells.push_back({cells.back().row, cells.back().col + 1, QString()});
        } else if (c == u'\r') {
            if (i < text.size() - 1)
                cells.push_back({cells.back().row + 1, 0, QString()});
        } else if (!ignoredInPaste(c)) {
            cells.back().text += text[i];
        }
    }
    return cells;
}

// Unlike the clipboard text, empty cells stay empty here and no length limit applies.
QString RowsText(int firstRow, int lastRow, int firstCol, int lastCol, const CellText& cell,
                 const QString& separator) {
    QString text;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstCol; c <= lastCol; ++c) {
            QString value = cell(r, c);
            value.remove(QLatin1Char('\r'));
            value.remove(QChar(3));
            value.remove(QChar(4));
            text += value + separator;
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace lomira
