#include "reports/ui/TPopupGrid.h"

#include "base/Prompt.h"
#include "reports/grids/GridClipboardText.h"
#include "base/NumberParse.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace lomira {

TPopupGrid::TPopupGrid(Prompt& prompt, QWidget* parent)
    : TValidatedStringGrid(prompt, parent) {
    setTabKeyNavigation(true);
}

void TPopupGrid::addAction(QMenu& menu, const QString& caption, const QKeySequence& keys,
                           bool enabled, void (TPopupGrid::*slot)()) {
    QAction* action = menu.addAction(caption, this, slot);
    action->setShortcut(keys);
    action->setEnabled(enabled);
}

QMenu* TPopupGrid::buildMenu() {
    auto* menu = new QMenu(this);
    const bool writable = !cells().readOnly();
    addAction(*menu, QStringLiteral("Wytnij"), QKeySequence(QStringLiteral("Ctrl+X")), writable,
              &TPopupGrid::cutCommand);
    addAction(*menu, QStringLiteral("Kopiuj"), QKeySequence(QStringLiteral("Ctrl+C")), true,
              &TPopupGrid::copyCommand);
    addAction(*menu, QStringLiteral("Wklej"), QKeySequence(QStringLiteral("Ctrl+V")), writable,
              &TPopupGrid::pasteCommand);
    const auto shown = [this](unsigned k) { return (m_extraItems & (1U << k)) != 0; };
    if (shown(0))
        addAction(*menu, QStringLiteral("Zaznacz wszystko"), QKeySequence(QStringLiteral("Ctrl+A")),
                  true, &TPopupGrid::SelectAll);
    if (shown(1) || shown(2))
        menu->addSeparator();
    if (shown(1))
        addAction(*menu, QStringLiteral("Usuń wiersz"), QKeySequence(QStringLiteral("Ctrl+Del")),
                  writable, &TPopupGrid::DelRow);
    if (shown(2))
        addAction(*menu, QStringLiteral("Wstaw wiersz powyżej"),
                  QKeySequence(QStringLiteral("Ctrl+Ins")), writable, &TPopupGrid::InsertRowAbove);
    if (shown(3))
        addAction(*menu, QStringLiteral("Wstaw wiersz poniżej"),
                  QKeySequence(QStringLiteral("Alt+Ins")), writable, &TPopupGrid::InsertRowBelow);
    if (shown(4))
        menu->addAction(QStringLiteral("Skopiuj wszystko"), QKeySequence(QStringLiteral("Ctrl+W")),
                        this, [this] { CopyAll(false); });
    if (shown(5))
        addAction(*menu, QStringLiteral("Skopiuj wszystkie komórki z danymi"),
                  QKeySequence(QStringLiteral("Ctrl+D")), true, &TPopupGrid::CopyAllData);
    addOwnMenuItems(*menu);
    return menu;
}

void TPopupGrid::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = buildMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TPopupGrid::copyCommand() {
    GCopy();
    Q_EMIT afterBlockCommand(blockCopy);
}

void TPopupGrid::cutCommand() {
    Cut();
    Q_EMIT afterBlockCommand(blockCut);
}

void TPopupGrid::pasteCommand() {
    Paste();
    Q_EMIT afterBlockCommand(blockPaste);
}

double TPopupGrid::ColumnSum(int acol) const {
    long double sum = 0;
    for (int r = 0; r < cells().rowCount(); ++r)
        sum += ParseNumber(cells().cell(r, acol).trimmed(), checkSettings().decimalSeparator);
    return static_cast<double>(sum);
}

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
    const QString head = RowsText(
        0, 0, 0, lastCol, [&](int, int c) { return headers.value(c); }, separator);
    return head + RowsText(
                      0, cells().rowCount() - 1, 0, lastCol,
                      [this](int r, int c) { return cells().cell(r, c); }, separator);
}

void TPopupGrid::CopyAll(bool doubletab) {
    QGuiApplication::clipboard()->setText(CopyAllText(doubletab));
}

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
    case rowInsertedBelow:
        break;
    }
    return QStringLiteral("Wstawić nowy wiersz poniżej bieżącego");
}

void TPopupGrid::DelRow() {
    const int row = currentIndex().row();
    if (row < 0 || row >= cells().rowCount() || cells().readOnly())
        return;
    if (!prompt().askYesNo(rowQuestion(rowDeleted, row + 1), rowQuestion(rowDeleted, row + 1)))
        return;
    cells().removeRowAt(row);
    Q_EMIT afterDelInsRow(row, rowDeleted);
}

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
    insertRow(currentIndex().row() + 1, rowInsertedBelow);
}

void TPopupGrid::AddRow() {
    cells().insertEmptyRow(cells().rowCount());
    Q_EMIT afterDelInsRow(cells().rowCount() - 1, rowInsertedBelow);
}

void TPopupGrid::AddrowsTo(int newrowcount, int minrowcount) {
    const int old = cells().rowCount();
    const int target = std::max(newrowcount, minrowcount);
    while (cells().rowCount() < target)
        cells().insertEmptyRow(cells().rowCount());
    while (cells().rowCount() > target)
        cells().removeRowAt(cells().rowCount() - 1);
    for (int r = old; r < newrowcount; ++r)
        cells().ClearRow(r, true);
}

void TPopupGrid::ChangeRowCount(int newCount, bool numberFirstCol, bool startFromFirstRow) {
    const int old = cells().rowCount();
    AddrowsTo(newCount, 0);
    if (!numberFirstCol)
        return;
    for (int r = startFromFirstRow ? 0 : old; r < cells().rowCount(); ++r)
        cells().setCell(r, 0, QString::number(r + 1));
}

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
    for (int c = 0; c < cells().columnCount(); ++c)
        setColumnWidth(c, static_cast<int>(std::lround(columnWidth(c) * factor)));
}

void TPopupGrid::Fittowidth(int awidth, bool justZoomIn) {
    // Qt draws the grid lines inside the cells, so the columns' widths are all they take.
    const int inside = width() - 2 * frameWidth();
    const int scrollBar =
        verticalScrollBar()->isVisibleTo(this) ? verticalScrollBar()->sizeHint().width() : 0;
    const int used = columnsWidth() + scrollBar;
    if (used <= 0)
        return;
    const long double factor = static_cast<long double>(awidth > 0 ? awidth : inside) / used;
    if (justZoomIn && factor < 1)
        return;
    scaleColumns(factor);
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
    if (columnsWidth() + frameAndBar > totalwidth)
        for (int c = 0; c < cells().columnCount(); ++c)
            setColumnWidth(c, columnWidth(c) - 1);
}

int TPopupGrid::CalcWidth(bool withScrollBar) const {
    int total = columnsWidth() + 2 * frameWidth();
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
    const double heightFactor = std::sqrt(factor);
    for (int r = 0; r < cells().rowCount(); ++r)
        setRowHeight(r, static_cast<int>(std::lround(rowHeight(r) * heightFactor)));
}

} // namespace lomira
