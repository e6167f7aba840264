/*
 * Gives the validated grid a context menu, matching keys and helpers for rows, sums and sizes. The
 * constructor registers each command once as an action that serves both the menu and the keyboard,
 * and updateCommands shows, hides or disables these actions when the extra-item bits or the
 * model's read-only state change. Menu entries, key presses and direct calls end in the same
 * methods, and the block commands and the row commands that ask first check read-only again before
 * they change cells. Signals then tell the window what was done. A derived grid can reword the
 * questions, refuse an insert or append menu entries through the virtual methods.
 */
#include "reports/ui/TPopupGrid.h"

#include "base/NumberParse.h"
#include "base/Prompt.h"
#include "reports/grids/GridClipboardText.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace lomira {

TPopupGrid::TPopupGrid(Prompt& prompt, QWidget* parent)
    : TValidatedStringGrid(prompt, parent) {
    setTabKeyNavigation(true);
    // The order of these calls is the order of the menu; the separator goes into the same list,
    // between the selection commands and the row commands.
    addCommand(QStringLiteral("Wytnij"), QStringLiteral("Ctrl+X"), -1, true,
               [this] { cutCommand(); });
    addCommand(QStringLiteral("Kopiuj"), QStringLiteral("Ctrl+C"), -1, false,
               [this] { copyCommand(); });
    addCommand(QStringLiteral("Wklej"), QStringLiteral("Ctrl+V"), -1, true,
               [this] { pasteCommand(); });
    addCommand(QStringLiteral("Zaznacz wszystko"), QStringLiteral("Ctrl+A"), 0, false,
               [this] { SelectAll(); });
    m_rowSeparator = new QAction(this);
    m_rowSeparator->setSeparator(true);
    m_menuActions << m_rowSeparator;
    addCommand(QStringLiteral("Usuń wiersz"), QStringLiteral("Ctrl+Del"), 1, true,
               [this] { DelRow(); });
    addCommand(QStringLiteral("Wstaw wiersz powyżej"), QStringLiteral("Ctrl+Ins"), 2, true,
               [this] { InsertRowAbove(); });
    addCommand(QStringLiteral("Wstaw wiersz poniżej"), QStringLiteral("Alt+Ins"), 3, true,
               [this] { InsertRowBelow(); });
    addCommand(QStringLiteral("Skopiuj wszystko"), QStringLiteral("Ctrl+W"), 4, false,
               [this] { CopyAll(false); });
    addCommand(QStringLiteral("Skopiuj wszystkie komórki z danymi"), QStringLiteral("Ctrl+D"), 5,
               false, [this] { CopyAllData(); });
    connect(&cells(), &TGridModel::readOnlyChanged, this, &TPopupGrid::updateCommands);
    // Has to come after all addCommand calls and the creation of m_rowSeparator, because it walks
    // m_commands and dereferences the separator. With no extra bits set yet, it hides the optional
    // commands.
    updateCommands();
}

void TPopupGrid::addCommand(const QString& caption, const QString& keys, int extraItem,
                            bool modifies, const std::function<void()>& run) {
    auto* action = new QAction(caption, this);
    action->setShortcut(QKeySequence(keys));
    // The keys work while the grid or its cell editor has the keyboard, menu or not.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, run);
    // Adding the action to the grid itself is what keeps its shortcut alive; a menu exists only
    // from buildMenu until it is deleted.
    addAction(action);
    m_menuActions << action;
    m_commands.push_back({action, extraItem, modifies});
}

void TPopupGrid::SetExtraMenuItems(unsigned bits) {
    m_extraItems = bits;
    updateCommands();
}

void TPopupGrid::updateCommands() {
    // Bits 6 (binary 110), for example, show items 1 and 2. Testing k < 0 first accepts the
    // permanent commands and keeps a negative count out of the shift.
    const auto shown = [this](int k) { return k < 0 || (m_extraItems & (1U << k)) != 0; };
    // A hidden command's keys do nothing either.
    for (const Command& c : m_commands) {
        c.action->setVisible(shown(c.extraItem));
        c.action->setEnabled(!(c.modifies && cells().readOnly()));
    }
    m_rowSeparator->setVisible(shown(1) || shown(2));
}

// The actions belong to the grid and the menu only refers to them, so a menu can be deleted and
// built again without losing a command.
QMenu* TPopupGrid::buildMenu() {
    auto* menu = new QMenu(this);
    menu->addActions(m_menuActions);
    addOwnMenuItems(*menu);
    return menu;
}

void TPopupGrid::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = buildMenu();
    // popup() returns at once while the menu is still open, so the menu has to delete itself when
    // it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Delete counts only without modifiers, which leaves Ctrl+Del to the row command.
void TPopupGrid::keyPressEvent(QKeyEvent* event) {
    // The other keys of the platform for the block commands, so the window hears them too.
    if (event->matches(QKeySequence::Copy))
        copyCommand();
    else if (event->matches(QKeySequence::Cut))
        cutCommand();
    else if (event->matches(QKeySequence::Paste))
        pasteCommand();
    else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier)
        clearCommand();
    else
        TValidatedStringGrid::keyPressEvent(event);
}

void TPopupGrid::copyCommand() {
    GCopy();
    Q_EMIT afterBlockCommand(blockCopy);
}

void TPopupGrid::cutCommand() {
    // The menu action is disabled in a read-only grid, but keyPressEvent calls this method
    // directly, so the check is needed here too.
    if (cells().readOnly())
        return;
    Cut();
    Q_EMIT afterBlockCommand(blockCut);
}

void TPopupGrid::pasteCommand() {
    if (cells().readOnly())
        return;
    // The result is not looked at: afterBlockCommand says that the command ran, not that cells
    // changed.
    Paste();
    Q_EMIT afterBlockCommand(blockPaste);
}

void TPopupGrid::clearCommand() {
    if (cells().readOnly())
        return;
    ClearCells(selection());
    // Sent with the code of a cut, so listeners cannot tell the two apart and handle both as
    // removed cell contents.
    Q_EMIT afterBlockCommand(blockCut);
}

double TPopupGrid::ColumnSum(int acol) const {
    long double sum = 0;
    for (int r = 0; r < cells().rowCount(); ++r)
        sum += ParseNumber(cells().cell(r, acol).trimmed(), checkSettings().decimalSeparator);
    return static_cast<double>(sum);
}

// Takes the column first, while cells().cell() takes the row first. A dot is accepted whatever the
// decimal separator is: with a comma set, "1.5" is parsed as "1,5".
double TPopupGrid::CellValue(int acol, int arow) const {
    QString text = cells().cell(arow, acol).trimmed();
    const int dot = static_cast<int>(text.indexOf(QLatin1Char('.')));
    if (dot >= 0)
        text[dot] = checkSettings().decimalSeparator;
    return ParseNumber(text, checkSettings().decimalSeparator);
}

QString TPopupGrid::CopyAllText(bool doubletab) const {
    const QString separator = doubletab ? QStringLiteral("\t\t") : QStringLiteral("\t");
    const int lastCol = cells().columnCount() - 1;
    QStringList headers;
    for (int c = 0; c <= lastCol; ++c)
        headers << cells().header(c);
    // The headers go through RowsText as a block of one row, so they get the same separators as
    // the data rows below them.
    const QString head = RowsText(
        0, 0, 0, lastCol, [&](int, int c) { return headers.value(c); }, separator);
    return head + RowsText(
                      0, cells().rowCount() - 1, 0, lastCol,
                      [this](int r, int c) { return cells().cell(r, c); }, separator);
}

void TPopupGrid::CopyAll(bool doubletab) {
    QGuiApplication::clipboard()->setText(CopyAllText(doubletab));
}

// Unlike CopyAllText, leaves out the headers and the fixed columns and puts a single Tab between
// cells.
void TPopupGrid::CopyAllData() {
    QGuiApplication::clipboard()->setText(RowsText(
        0, cells().rowCount() - 1, cells().fixedColumns(), cells().columnCount() - 1,
        [this](int r, int c) { return cells().cell(r, c); }, QStringLiteral("\t")));
}

QString TPopupGrid::rowQuestion(RowChange code, int n) const {
    switch (code) {
    case rowDeleted:
        return QStringLiteral("Usunąć wiersz nr ") + QString::number(n);
    case rowInsertedAbove:
        return QStringLiteral("Wstawić nowy wiersz powyżej bieżącego");
    // Leaves the switch for the final return, so that the function returns a text for every code.
    case rowInsertedBelow:
        break;
    }
    return QStringLiteral("Wstawić nowy wiersz poniżej bieżącego");
}

void TPopupGrid::DelRow() {
    const int row = currentIndex().row();
    // The current row is -1 when no cell is current. The question counts rows from 1, while the
    // model and the signal count from 0: row 4 is asked about as number 5.
    if (row < 0 || row >= cells().rowCount() || cells().readOnly())
        return;
    if (!prompt().askYesNo(rowQuestion(rowDeleted, row + 1), rowQuestion(rowDeleted, row + 1)))
        return;
    cells().removeRowAt(row);
    // The row is already gone here; the index tells where it was, and what followed it has moved
    // up by one.
    Q_EMIT afterDelInsRow(row, rowDeleted);
}

// at is where the new row goes, while the question names the current row. mayInsertRow comes
// before the question, so a refused insert does not ask the user first.
void TPopupGrid::insertRow(int at, RowChange code) {
    const int row = currentIndex().row();
    if (row < 0 || cells().readOnly() || !mayInsertRow())
        return;
    if (!prompt().askYesNo(rowQuestion(code, row + 1), rowQuestion(code, row + 1)))
        return;
    cells().insertEmptyRow(at);
    Q_EMIT afterDelInsRow(at, code);
}

void TPopupGrid::InsertRowAbove() {
    insertRow(currentIndex().row(), rowInsertedAbove);
}

void TPopupGrid::InsertRowBelow() {
    // Without a current cell this passes 0, which looks like a valid place; insertRow therefore
    // tests the current row and not at.
    insertRow(currentIndex().row() + 1, rowInsertedBelow);
}

// Appends without asking and signals the new row's index, which is the last one after the insert.
void TPopupGrid::AddRow() {
    cells().insertEmptyRow(cells().rowCount());
    Q_EMIT afterDelInsRow(cells().rowCount() - 1, rowInsertedBelow);
}

void TPopupGrid::AddrowsTo(int newrowcount, int minrowcount) {
    const int old = cells().rowCount();
    // The larger number wins: AddrowsTo(3, 5) on 4 rows gives 5 rows. Surplus rows are taken from
    // the end, so the remaining rows keep their indices.
    const int target = std::max(newrowcount, minrowcount);
    while (cells().rowCount() < target)
        cells().insertEmptyRow(cells().rowCount());
    while (cells().rowCount() > target)
        cells().removeRowAt(cells().rowCount() - 1);
    // Clears only added rows below newrowcount; rows added just to reach minrowcount are not
    // cleared here.
    for (int r = old; r < newrowcount; ++r)
        cells().ClearRow(r, true);
}

void TPopupGrid::ChangeRowCount(int newCount, bool numberFirstCol, bool startFromFirstRow) {
    const int old = cells().rowCount();
    AddrowsTo(newCount, 0);
    if (!numberFirstCol)
        return;
    // Growing from 3 to 5 rows writes "4" and "5" into rows 3 and 4. When the grid shrinks,
    // nothing is renumbered unless startFromFirstRow is set.
    for (int r = startFromFirstRow ? 0 : old; r < cells().rowCount(); ++r)
        cells().setCell(r, 0, QString::number(r + 1));
}

// Copies the current cell's text into the same column of every other row, straight into the model
// without the input check.
void TPopupGrid::CopyToRows() {
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    const QString text = cells().cell(current.row(), current.column());
    for (int r = 0; r < cells().rowCount(); ++r)
        if (r != current.row())
            cells().setCell(r, current.column(), text);
}

int TPopupGrid::columnsWidth() const {
    int sum = 0;
    for (int c = 0; c < cells().columnCount(); ++c)
        sum += columnWidth(c);
    return sum;
}

void TPopupGrid::scaleColumns(long double factor) {
    // Each width is rounded on its own, so the sum can miss the target: three columns of 33 times
    // 1.5 become 50 each, 150 instead of 148.5. The callers correct an excess afterwards.
    for (int c = 0; c < cells().columnCount(); ++c)
        setColumnWidth(c, static_cast<int>(std::lround(columnWidth(c) * factor)));
}

void TPopupGrid::Fittowidth(int awidth, bool justZoomIn) {
    // Qt draws the grid lines inside the cells, so the columns' widths are all they take.
    const int inside = width() - 2 * frameWidth();
    // isVisibleTo tells whether the bar would show inside the grid, so the answer also holds
    // before the window is on screen.
    const int scrollBar =
        verticalScrollBar()->isVisibleTo(this) ? verticalScrollBar()->sizeHint().width() : 0;
    const int used = columnsWidth() + scrollBar;
    if (used <= 0)
        return;
    const long double factor = static_cast<long double>(awidth > 0 ? awidth : inside) / used;
    if (justZoomIn && factor < 1)
        return;
    scaleColumns(factor);
    // Measured against the inside width even when awidth was given. With columns of 200 in all, no
    // scroll bar, an inside width of 300 and awidth 400, the columns grow to 400 and column 0
    // gives back 100, but not below zero.
    const int excess = columnsWidth() + scrollBar - inside;
    if (excess > 0 && cells().columnCount() > 0)
        setColumnWidth(0, std::max(0, columnWidth(0) - excess));
}

void TPopupGrid::ScaleColwidth(int totalwidth) {
    const int frameAndBar = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    const int used = columnsWidth() + frameAndBar;
    const long double factor = static_cast<long double>(totalwidth) / used;
    if (factor <= 1)
        return;
    scaleColumns(factor);
    // Rounding adds at most half a pixel to a column, so taking one pixel off each is enough to
    // get back within totalwidth.
    if (columnsWidth() + frameAndBar > totalwidth)
        for (int c = 0; c < cells().columnCount(); ++c)
            setColumnWidth(c, columnWidth(c) - 1);
}

int TPopupGrid::CalcWidth(bool withScrollBar) const {
    int total = columnsWidth() + 2 * frameWidth();
    // isHidden is true only for a header that was hidden on purpose, so the size comes out right
    // before the grid is first shown.
    if (!verticalHeader()->isHidden())
        total += std::max(verticalHeader()->minimumWidth(), verticalHeader()->sizeHint().width());
    if (withScrollBar)
        total += verticalScrollBar()->sizeHint().width();
    return total;
}

int TPopupGrid::CalcHeight(bool withScrollBar) const {
    int total = 2 * frameWidth();
    for (int r = 0; r < cells().rowCount(); ++r)
        total += rowHeight(r);
    if (!horizontalHeader()->isHidden())
        total +=
            std::max(horizontalHeader()->minimumHeight(), horizontalHeader()->sizeHint().height());
    if (withScrollBar)
        total += horizontalScrollBar()->sizeHint().height();
    return total;
}

void TPopupGrid::Skaluj(int scaleFactorPerc) {
    const double factor = scaleFactorPerc / 100.0;
    scaleColumns(factor);
    // Heights grow more slowly than widths: 400 percent makes columns four times as wide but rows
    // only twice as high.
    const double heightFactor = std::sqrt(factor);
    for (int r = 0; r < cells().rowCount(); ++r)
        setRowHeight(r, static_cast<int>(std::lround(rowHeight(r) * heightFactor)));
}

} // namespace lomira
