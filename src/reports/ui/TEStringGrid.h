#pragma once

#include "reports/grids/TGridModel.h"

#include <QTableView>

namespace lomira {

// A rectangle of grid cells: rows top..bottom, columns left..right.
struct TGridRect {
    int top = 0;
    int left = 0;
    int bottom = -1;
    int right = -1;
    bool isEmpty() const { return bottom < top || right < left; }
};

// The program's string grid: a table of texts with clipboard cut, copy and
// paste over rectangular selections.
class TEStringGrid : public QTableView {
    Q_OBJECT
public:
    explicit TEStringGrid(QWidget* parent = nullptr);

    TGridModel& cells() { return m_model; }
    const TGridModel& cells() const { return m_model; }
    bool CanModify(int col, int row) const { return m_model.CanModify(row, col); }

    // The smallest rectangle around the selected cells (the current cell when none).
    TGridRect selection() const;
    void selectCells(const TGridRect& rect);

    void CopyToClipboard(const TGridRect& grc);
    void CutToClipboard(const TGridRect& grc);
    // Empties the cells of the rectangle that may be modified.
    void ClearCells(const TGridRect& grc);
    // Fills the grid from the clipboard text at the rectangle's top-left cell;
    // adds rows when canAddRows. False when the clipboard holds no text.
    bool PasteFromClipboard(const TGridRect& grc, bool canAddRows);
    void GCopy() { CopyToClipboard(selection()); }
    void Cut() { CutToClipboard(selection()); }
    bool Paste() { return PasteFromClipboard(selection(), false); }
    // Selects every cell outside the fixed columns.
    void SelectAll();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TGridModel m_model;
};

} // namespace lomira
