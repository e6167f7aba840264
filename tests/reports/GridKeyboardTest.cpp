/*
 * Drives a shown grid, and at the end a list window, with synthetic key presses and checks the
 * cells, current index, clipboard and signals that result. A window must be active before keys are
 * sent, because they go to the widget with the focus: the grid at first, then the cell editor that
 * typing opens. Answers are queued in the ScriptedPrompt before the key that asks for them, and
 * the questions shown are read back afterwards. The clipboard belongs to the whole application, so
 * its content carries over from one test to the next.
 */
#include "ScriptedPrompt.h"
#include "reports/ui/TPopupGrid.h"
#include "reports/ui/TfrmTLista.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

// A shown, focused grid of row numbers and two data columns, typed into with keys.
class GridKeys : public ::testing::Test {
protected:
    // Leaves four rows with the numbers 1 to 4 in fixed column 0 and empty data cells in columns 1
    // and 2.
    void SetUp() override {
        grid.cells().setSize(4, 3);
        grid.cells().setFixedColumns(1);
        grid.cells().numberRows();
        grid.resize(400, 300);
        grid.show();
        grid.activateWindow();
        // A fatal failure here keeps the test body from running, which matters because
        // focusWidget() can be null when no window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
    }
    // Types the text into the cell that has the keyboard and leaves it with `key`.
    void type(const QString& text, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // The focus widget is looked up again for each character: the first one opens an editor,
        // which must receive the rest.
        for (const QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), c);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        // Qt's delegate commits on Return through a queued call, so the cell holds the new text
        // only after events have run.
        QCoreApplication::processEvents();
    }
    QModelIndex at(int row, int col) const { return grid.cells().index(row, col); }

    // The grid is built with the prompt, so the prompt has to be declared first; it is then also
    // destroyed last.
    ScriptedPrompt prompt;
    TPopupGrid grid{prompt};
};

TEST_F(GridKeys, TabFromTheEndOfARowGoesToTheNextRowsFirstDataCell) {
    grid.setCurrentIndex(at(0, 1));
    type(QStringLiteral("1"), Qt::Key_Tab);
    type(QStringLiteral("2"), Qt::Key_Tab);
    // Tab left (0, 2), the last column, and skipped the row number at (1, 0).
    EXPECT_EQ(grid.currentIndex(), at(1, 1));
    type(QStringLiteral("34"), Qt::Key_Tab);
    EXPECT_EQ(grid.cells().cell(0, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.cells().cell(0, 2), QStringLiteral("2"));
    EXPECT_EQ(grid.cells().cell(1, 1), QStringLiteral("34")) << "digits land in the next row";
    EXPECT_EQ(grid.cells().cell(1, 0), QStringLiteral("2")) << "row numbers stay";
    // The last Tab moved on to (1, 2), so the first Backtab reaches (1, 1) and the second crosses
    // to the row above.
    QTest::keyClick(&grid, Qt::Key_Backtab);
    QTest::keyClick(&grid, Qt::Key_Backtab);
    EXPECT_EQ(grid.currentIndex(), at(0, 2)) << "back from the first data cell to the row above";
}

TEST_F(GridKeys, RowNumberColumnTakesNoFocus) {
    // No current cell has been set, so this also shows where the grid puts the keyboard when it
    // gets the focus.
    type(QStringLiteral("7"), Qt::Key_Return);
    EXPECT_EQ(grid.cells().cell(0, 1), QStringLiteral("7"))
        << "typing starts in the first data cell";
    EXPECT_EQ(grid.cells().cell(0, 0), QStringLiteral("1"));
    grid.setCurrentIndex(at(2, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(at(0, 0)).center());
    EXPECT_EQ(grid.currentIndex(), at(2, 1));
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_Home);
    EXPECT_EQ(grid.currentIndex(), at(2, 1));
}

// The darkest pixel of a cell: the colour its text is drawn in.
QRgb textColour(const QImage& image, const QRect& cell) {
    // Starting from white means a cell with nothing darker drawn in it gives white. QRect's bottom
    // and right are inclusive, hence the <= in both loops.
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(darkest))
                darkest = image.pixel(x, y);
    return darkest;
}

TEST_F(GridKeys, RowNumbersAreDrawnInTheDataCellsTextColour) {
    // Row 1 carries the number 2, so the same digit in the data cell makes both rectangles show
    // the same glyph.
    grid.cells().setCell(1, 1, QStringLiteral("2"));
    const QImage image = grid.viewport()->grab().toImage();
    // One pixel comes off each side to keep grid lines out of the search for the darkest pixel.
    const QRect number = grid.visualRect(at(1, 0)).adjusted(1, 1, -1, -1);
    const QRect data = grid.visualRect(at(1, 1)).adjusted(1, 1, -1, -1);
    EXPECT_EQ(textColour(image, number), textColour(image, data));
}

TEST_F(GridKeys, DeleteEmptiesTheSelectionAsACutWithoutTheClipboard) {
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    for (int r = 0; r < 4; ++r)
        for (int c = 1; c < 3; ++c)
            grid.cells().setCell(r, c, QStringLiteral("%1%2").arg(r).arg(c));
    // The numbers are top row, left column, bottom row, right column, so four cells in rows 1 and
    // 2 are emptied.
    grid.selectCells({1, 1, 2, 2});
    QSignalSpy blocks(&grid, &TPopupGrid::afterBlockCommand);
    QTest::keyClick(&grid, Qt::Key_Delete);
    for (int r = 0; r < 4; ++r)
        for (int c = 1; c < 3; ++c)
            EXPECT_EQ(grid.cells().cell(r, c).isEmpty(), r == 1 || r == 2) << r << "," << c;
    EXPECT_EQ(grid.cells().cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    // One signal covers the whole block, not one for each emptied cell.
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks.at(0).at(0).toInt(), TPopupGrid::blockCut) << "the window hears a cut";

    // In a read-only grid Delete must neither change the cell nor emit the signal, so the count
    // stays at 1.
    grid.cells().setReadOnly(true);
    grid.selectCells({0, 1, 0, 1});
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.cells().cell(0, 1), QStringLiteral("01"));
    EXPECT_EQ(blocks.size(), 1);
}

TEST_F(GridKeys, DeleteInsideTheCellEditorEditsTheText) {
    grid.setCurrentIndex(at(0, 1));
    // The editor holds "12" after the two digits; Home and Delete then remove the "1" and leave
    // "2". Had the grid handled Delete itself, the whole cell would have been emptied.
    QTest::keyClick(&grid, Qt::Key_1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    type(QString(), Qt::Key_Delete);
    type(QString(), Qt::Key_Return);
    EXPECT_EQ(grid.cells().cell(0, 1), QStringLiteral("2"));
}

TEST_F(GridKeys, RowCommandKeysWorkWithoutTheMenu) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString question;
        int rows;
        int emptyRow; // the inserted row; -1 when one was deleted
    };
    const Case cases[] = {
        {Qt::Key_Delete, Qt::ControlModifier, QStringLiteral("Usunąć wiersz nr 2"), 3, -1},
        {Qt::Key_Insert, Qt::ControlModifier,
         QStringLiteral("Wstawić nowy wiersz powyżej bieżącego"), 5, 1},
        {Qt::Key_Insert, Qt::AltModifier, QStringLiteral("Wstawić nowy wiersz poniżej bieżącego"),
         5, 2},
    };
    // The row keys depend on this call: KeysFollowWhatTheMenuOffers leaves it out, and there
    // Ctrl+Delete neither asks nor deletes.
    grid.SetExtraMenuItems(0b111110);
    for (const Case& c : cases) {
        // The previous command left 3 or 5 rows, so size and texts are set again for each case.
        grid.cells().setSize(4, 3);
        for (int r = 0; r < 4; ++r)
            grid.cells().setCell(r, 1, QString::number(r));
        grid.setCurrentIndex(at(1, 1));
        prompt.answer(true);
        QTest::keyClick(&grid, c.key, c.modifiers);
        ASSERT_FALSE(prompt.shown().empty()) << c.question.toStdString();
        EXPECT_EQ(prompt.shown().back().text, c.question);
        EXPECT_EQ(grid.cells().rowCount(), c.rows) << c.question.toStdString();
        // The old last row held "3" and must still be last: at index 2 after the deletion, at
        // index 4 after an insertion.
        EXPECT_EQ(grid.cells().cell(c.rows - 1, 1), QStringLiteral("3"));
        if (c.emptyRow >= 0) {
            EXPECT_EQ(grid.cells().cell(c.emptyRow, 1), QString()) << c.question.toStdString();
        }
    }
    EXPECT_TRUE(prompt.allAnswersUsed());
}

TEST_F(GridKeys, CopyAllKeysWorkWithoutTheMenu) {
    grid.SetExtraMenuItems(0b110000);
    grid.cells().setHeaders({QStringLiteral("Lp."), QStringLiteral("X"), QStringLiteral("Y")});
    grid.cells().setCell(0, 1, QStringLiteral("1,5"));
    grid.cells().setCell(1, 2, QStringLiteral("7"));
    grid.setCurrentIndex(at(0, 1));
    QTest::keyClick(&grid, Qt::Key_W, Qt::ControlModifier);
    // Ctrl+W copies the same text as CopyAllText(false), while Ctrl+D below leaves out the headers
    // and the row number column. Each of its two data cells is followed by a tab, and each row by
    // a line end.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), grid.CopyAllText(false));
    QTest::keyClick(&grid, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("1,5\t\t\r\n\t7\t\r\n\t\t\r\n\t\t\r\n"));
}

TEST_F(GridKeys, KeysFollowWhatTheMenuOffers) {
    grid.setCurrentIndex(at(1, 1));
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid.cells().rowCount(), 4) << "no row commands in this grid's menu";
    EXPECT_TRUE(prompt.shown().empty());

    QSignalSpy blocks(&grid, &TPopupGrid::afterBlockCommand);
    grid.cells().setCell(1, 1, QStringLiteral("5"));
    grid.cells().setReadOnly(true);
    QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(grid.cells().cell(1, 1), QStringLiteral("5"));
    // The refused cut emits nothing, so the single signal counted below belongs to the second
    // Ctrl+X.
    EXPECT_EQ(blocks.size(), 0);
    grid.cells().setReadOnly(false);
    QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(grid.cells().cell(1, 1), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
    ASSERT_EQ(blocks.size(), 1) << "the window hears a cut made with the keys";
    EXPECT_EQ(blocks.at(0).at(0).toInt(), TPopupGrid::blockCut);
}

TEST(ListWindowKeys, MenuKeysWorkOnTheListWithoutTheMenu) {
    ScriptedPrompt prompt;
    TfrmTLista window(prompt);
    window.setLines({QStringLiteral("xABy"), QStringLiteral("zz"), QStringLiteral("ab2")});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QListWidget& list = window.Lista();
    ASSERT_TRUE(list.hasFocus());

    prompt.answer(QStringLiteral("ab"));
    QTest::keyClick(&list, Qt::Key_F, Qt::ControlModifier);
    // The search ignores case, so "ab" finds "xABy" first; F3 continues after that row, passes
    // "zz" and stops at "ab2".
    EXPECT_EQ(list.currentRow(), 0);
    QTest::keyClick(&list, Qt::Key_F3);
    EXPECT_EQ(list.currentRow(), 2);

    QGuiApplication::clipboard()->clear();
    // With no extra selection made, the copy still takes the whole list, each line ended by a line
    // feed.
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("xABy\nzz\nab2\n"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lista.txt"));
    prompt.answer(path);
    QTest::keyClick(&list, Qt::Key_S, Qt::ControlModifier);
    QFile saved(path);
    // Text mode turns CR LF into LF on reading, so the comparison holds whichever line end the
    // platform writes.
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), QStringLiteral("xABy\nzz\nab2\n"));
    EXPECT_TRUE(prompt.allAnswersUsed());
}

} // namespace
