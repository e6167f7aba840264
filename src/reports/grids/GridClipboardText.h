#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace lomira {

// The text of a grid cell by (row, column).
using CellText = std::function<QString(int row, int col)>;

// The clipboard text of the rectangle top..bottom × left..right: one cell as it
// stands; several cells with a blank for an empty one, Tab between columns and
// CR LF between rows, stopping before the cell that would make the text longer
// than the clipboard takes.
QString SelectionClipboardText(int top, int left, int bottom, int right, const CellText& cell);

// One cell a paste writes, relative to the top-left cell of the selection.
struct PastedCell {
    int row = 0;
    int col = 0;
    QString text;
};

// The cells a clipboard text fills from the top-left cell on: Tab moves to the
// next column, CR, LF or CR LF to the next row (a line end at the very end adds no
// row), control characters are ignored. Every cell reached is listed, so a paste
// empties the cells the text passes.
std::vector<PastedCell> PastedCells(const QString& text);

// Rows of cells as one text: each cell followed by `separator`, each row by CR LF;
// CR and the characters of codes 3 and 4 are taken out of the cells.
QString RowsText(int firstRow, int lastRow, int firstCol, int lastCol, const CellText& cell,
                 const QString& separator);

} // namespace lomira
