#pragma once

#include "reports/ui/TValidatedStringGrid.h"

#include <QList>
#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace lomira {

// A validated grid with the pop-up menu of clipboard and row commands and the
// row and column helpers.
class TPopupGrid : public TValidatedStringGrid {
    Q_OBJECT
public:
    // Codes of afterDelInsRow.
    enum RowChange { rowDeleted = 1, rowInsertedAbove = 2, rowInsertedBelow = 3 };
    // Codes of afterBlockCommand.
    enum BlockCommand { blockCopy = 0, blockPaste = 1, blockCut = 2 };

    TPopupGrid(Prompt& prompt, QWidget* parent = nullptr);

    // Shows extra menu item k when bit k is set: 0 "Zaznacz wszystko", 1 "Usuń wiersz",
    // 2 "Wstaw wiersz powyżej", 3 "Wstaw wiersz poniżej", 4 "Skopiuj wszystko",
    // 5 "Skopiuj wszystkie komórki z danymi".
    // Only the keys of shown items work.
    void SetExtraMenuItems(unsigned bits);
    // The menu as it would pop up now (the caller owns it).
    QMenu* buildMenu();
    // The block commands of the menu, each followed by afterBlockCommand; those
    // that change cells do nothing in a read-only grid.
    void copyCommand();
    void cutCommand();
    void pasteCommand();
    // Delete: empties the selected cells, as a cut that leaves the clipboard alone.
    void clearCommand();

    double ColumnSum(int acol) const;
    double CellValue(int acol, int arow) const;
    // Every cell, headers included, each followed by a Tab (two with doubletab).
    QString CopyAllText(bool doubletab) const;
    void CopyAll(bool doubletab);
    void CopyAllData();
    // The row commands on the current row; each asks first.
    void DelRow();
    void InsertRowAbove();
    void InsertRowBelow();
    void AddRow();
    void AddrowsTo(int newrowcount, int minrowcount);
    void ChangeRowCount(int newCount, bool numberFirstCol, bool startFromFirstRow);
    void CopyToRows();
    // Scales the column widths so that the columns, with room for a shown vertical scroll
    // bar, fill awidth pixels (the grid's inside width when awidth <= 0); with justZoomIn
    // they never get narrower. Whatever then lies beyond the grid's inside width comes off
    // column 0.
    void Fittowidth(int awidth, bool justZoomIn);
    // Widens the columns so that they, the frame and a vertical scroll bar fill totalwidth;
    // never narrows them.
    void ScaleColwidth(int totalwidth);
    // Column widths times p / 100, row heights times the square root of that.
    void Skaluj(int scaleFactorPerc);
    // The size the grid needs to show every cell without scrolling: the columns (or the
    // header and the rows), the row header when shown and the frame; withScrollBar adds room
    // for the vertical (width) or the horizontal (height) scroll bar.
    int CalcWidth(bool withScrollBar = false) const;
    int CalcHeight(bool withScrollBar = false) const;

Q_SIGNALS:
    void afterBlockCommand(int code);
    void afterDelInsRow(int row, int code);

protected:
    // The question asked before a row command (code as afterDelInsRow) on data row n.
    virtual QString rowQuestion(RowChange code, int n) const;
    // Whether a row may be inserted now, asked before the question; a grid that
    // refuses tells the user why.
    virtual bool mayInsertRow() { return true; }
    // Room for a window's own commands at the end of the menu.
    virtual void addOwnMenuItems(QMenu&) {}
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A menu command: extraItem is its bit of SetExtraMenuItems (-1: always shown);
    // a command that modifies cells is disabled in a read-only grid.
    struct Command {
        QAction* action;
        int extraItem;
        bool modifies;
    };

    void addCommand(const QString& caption, const QString& keys, int extraItem, bool modifies,
                    const std::function<void()>& run);
    void updateCommands();
    void insertRow(int at, RowChange code);
    int columnsWidth() const;
    void scaleColumns(long double factor);

    unsigned m_extraItems = 0;
    std::vector<Command> m_commands;
    QAction* m_rowSeparator = nullptr;
    QList<QAction*> m_menuActions;
};

} // namespace lomira
