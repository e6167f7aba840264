/*
 * A table view that owns its model and adds clipboard work on rectangles of cells. selection and
 * selectCells translate between Qt's selection and a TGridRect, and the copy, cut, clear and paste
 * methods take such a rectangle. Changes to cells go through the model's CanModify and setCell, so
 * cells the model protects keep their text. keyPressEvent maps the standard shortcuts to these
 * actions and heeds the read-only state.
 */
#include "reports/ui/TEStringGrid.h"

#include "reports/grids/GridClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace lomira {

TEStringGrid::TEStringGrid(QWidget* parent)
    : QTableView(parent) {
    setModel(&m_model);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ContiguousSelection);
}

// Gives the smallest rectangle around the selected cells. With nothing selected the current cell
// stands in as a rectangle of one cell, and without a current cell the default rectangle is
// returned.
TGridRect TEStringGrid::selection() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    TGridRect rect;
    if (selected.isEmpty()) {
        const QModelIndex current = currentIndex();
        if (!current.isValid())
            return rect;
        return {current.row(), current.column(), current.row(), current.column()};
    }
    rect = {selected.first().row(), selected.first().column(), selected.first().row(),
            selected.first().column()};
    for (const QModelIndex& i : selected) {
        rect.top = std::min(rect.top, i.row());
        rect.bottom = std::max(rect.bottom, i.row());
        rect.left = std::min(rect.left, i.column());
        rect.right = std::max(rect.right, i.column());
    }
    return rect;
}

void TEStringGrid::selectCells(const TGridRect& rect) {
    // Done before the test for an empty rectangle, so passing one clears the selection.
    selectionModel()->clearSelection();
    if (rect.isEmpty())
        return;
    const QItemSelection range(m_model.index(rect.top, rect.left),
                               m_model.index(rect.bottom, rect.right));
    selectionModel()->select(range, QItemSelectionModel::Select);
    // NoUpdate moves the current cell without touching the selection just made.
    selectionModel()->setCurrentIndex(m_model.index(rect.top, rect.left),
                                      QItemSelectionModel::NoUpdate);
}

void TEStringGrid::CopyToClipboard(const TGridRect& grc) {
    if (grc.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(
        SelectionClipboardText(grc.top, grc.left, grc.bottom, grc.right,
                               [this](int r, int c) { return m_model.cell(r, c); }));
}

// The copy has to come first, while the cells still hold their text. It takes in protected cells
// as well, which ClearCells then leaves alone.
void TEStringGrid::CutToClipboard(const TGridRect& grc) {
    CopyToClipboard(grc);
    ClearCells(grc);
}

void TEStringGrid::ClearCells(const TGridRect& grc) {
    for (int r = grc.top; r <= grc.bottom; ++r)
        for (int c = grc.left; c <= grc.right; ++c)
            if (m_model.CanModify(r, c))
                m_model.setCell(r, c, QString());
}

// Only the top-left corner of `grc` counts as the anchor, so the pasted block may reach beyond it:
// with top 2 and left 1, the pasted cell (1, 2) lands at (3, 3). True means there was text and a
// place for it, not that a cell accepted it.
bool TEStringGrid::PasteFromClipboard(const TGridRect& grc, bool canAddRows) {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty() || grc.isEmpty())
        return false;
    for (const PastedCell& pasted : PastedCells(text)) {
        const int row = grc.top + pasted.row;
        const int col = grc.left + pasted.col;
        // At most one row is added per pasted cell, at the end, which suffices as long as pasted
        // rows arrive in order. A cell beyond the last column adds no row.
        if (canAddRows && row >= m_model.rowCount() && col < m_model.columnCount())
            m_model.insertEmptyRow(m_model.rowCount());
        if (m_model.CanModify(row, col))
            m_model.setCell(row, col, pasted.text);
    }
    return true;
}

// Leaves out the fixed columns: 10 rows and 4 columns with one fixed give rows 0 to 9 and columns
// 1 to 3. Without rows or free columns the selection stays as it was.
void TEStringGrid::SelectAll() {
    if (m_model.rowCount() == 0 || m_model.columnCount() <= m_model.fixedColumns())
        return;
    selectCells({0, m_model.fixedColumns(), m_model.rowCount() - 1, m_model.columnCount() - 1});
}

QModelIndex TEStringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableView::moveCursor(cursorAction, modifiers);
    // Without a current cell the view offers the corner, a row number that takes
    // no cursor; the keyboard starts in the first data cell instead.
    if (!currentIndex().isValid() && next.isValid() && next.column() < m_model.fixedColumns())
        return m_model.index(next.row(), m_model.fixedColumns());
    return next;
}

void TEStringGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        GCopy();
        return;
    }
    // In a read-only grid the key is still used up here, so the base class does not get to handle
    // it.
    if (event->matches(QKeySequence::Cut)) {
        if (!m_model.readOnly())
            Cut();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (!m_model.readOnly())
            Paste();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace lomira
