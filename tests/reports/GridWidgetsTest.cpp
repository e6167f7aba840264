/*
 * Exercises the grid widgets, the calendar popup and the list window by calling their commands
 * directly or by sending real mouse and key events. Questions and messages go to a ScriptedPrompt:
 * a test sets the answer first, runs the command, then reads what was shown. The grid tests look
 * at results through cells(), the model behind the view, while the sizing tests compare column
 * widths in pixels. Tests that depend on layout, visible scroll bars or an open editor show the
 * grid and wait until it is exposed.
 */
#include "ScriptedPrompt.h"
#include "reports/ui/CalendarPopup.h"
#include "reports/ui/TMyAdvGrid.h"
#include "reports/ui/TfrmTLista.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

// Gives each test four rows and three columns, with column 0 fixed and holding the row numbers 1
// to 4. Rows and columns are counted from 0, so cell(1, 0) reads "2".
class PopupGrid : public ::testing::Test {
protected:
    void SetUp() override {
        grid.cells().setSize(4, 3);
        grid.cells().setFixedColumns(1);
        grid.cells().setHeaders({QStringLiteral("Lp."), QStringLiteral("X"), QStringLiteral("Y")});
        grid.cells().numberRows();
    }
    ScriptedPrompt prompt;
    TPopupGrid grid{prompt};
};

TEST_F(PopupGrid, PasteFillsCellsFromTheSelectionsCorner) {
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\r\n3\t4"));
    // The range is given as top row, left column, bottom row, right column. One selected cell is
    // enough: the 2 by 2 text spreads right and down from it, past the selection.
    ASSERT_TRUE(grid.PasteFromClipboard({1, 1, 1, 1}, false));
    EXPECT_EQ(grid.cells().cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.cells().cell(1, 2), QStringLiteral("2"));
    EXPECT_EQ(grid.cells().cell(2, 1), QStringLiteral("3"));
    EXPECT_EQ(grid.cells().cell(2, 2), QStringLiteral("4"));
    EXPECT_EQ(grid.cells().cell(1, 0), QStringLiteral("2")) << "row numbers stay";
}

TEST_F(PopupGrid, PasteAddsRowsOnlyWhenAllowed) {
    QGuiApplication::clipboard()->setText(QStringLiteral("1\r\n2\r\n3"));
    // Three lines pasted at row 3 need rows 3, 4 and 5. Without leave to add rows the grid stays
    // at four; with it the grid grows to six and the last line lands in row 5.
    grid.PasteFromClipboard({3, 1, 3, 1}, false);
    EXPECT_EQ(grid.cells().rowCount(), 4);
    grid.PasteFromClipboard({3, 1, 3, 1}, true);
    EXPECT_EQ(grid.cells().rowCount(), 6);
    EXPECT_EQ(grid.cells().cell(5, 1), QStringLiteral("3"));
}

TEST_F(PopupGrid, CutEmptiesOnlyModifiableCells) {
    grid.cells().setCell(0, 1, QStringLiteral("7"));
    // The range takes in the row number, which is copied along with the 7 but not emptied, because
    // its column is fixed.
    grid.CutToClipboard({0, 0, 0, 1});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1\t7"));
    EXPECT_EQ(grid.cells().cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(grid.cells().cell(0, 1), QString());
}

TEST_F(PopupGrid, HooksGiveTheShownTextFontAlignmentAndWhatMayBeChanged) {
    TGridModel& cells = grid.cells();
    cells.setCell(1, 1, QStringLiteral("2,5"));
    cells.setCell(1, 2, QStringLiteral("5,03"));
    QFont bold;
    bold.setBold(true);
    // Each hook may return nullopt, which leaves the cell with its ordinary text, font or
    // alignment. Column 2 and row 1 are the overridden ones, so cell (1, 2) shows the hooks at
    // work and its neighbours show the fallback.
    cells.setDisplayedTextOf([](int, int col) -> std::optional<QString> {
        return col == 2 ? std::optional<QString>(QStringLiteral("= 5,03")) : std::nullopt;
    });
    cells.setFontOf([bold](int row, int) -> std::optional<QFont> {
        return row == 1 ? std::optional<QFont>(bold) : std::nullopt;
    });
    cells.setAlignmentOf([](int, int col) -> std::optional<Qt::Alignment> {
        return col == 2 ? std::optional<Qt::Alignment>(Qt::AlignRight) : std::nullopt;
    });
    cells.setModifiableOf([](int, int col) { return col != 2; });

    const QModelIndex computed = cells.index(1, 2);
    EXPECT_EQ(cells.data(computed, Qt::DisplayRole).toString(), QStringLiteral("= 5,03"));
    // The shown text differs from the stored one: editing must start from "5,03", not from the
    // decorated "= 5,03".
    EXPECT_EQ(cells.data(computed, Qt::EditRole).toString(), QStringLiteral("5,03"));
    EXPECT_EQ(cells.data(cells.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("2,5"));
    EXPECT_TRUE(cells.data(computed, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(cells.data(cells.index(0, 1), Qt::FontRole).isValid());
    EXPECT_EQ(cells.data(computed, Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignRight));
    EXPECT_EQ(cells.data(cells.index(1, 0), Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignCenter))
        << "row numbers stay centred";
    EXPECT_FALSE(cells.data(cells.index(1, 1), Qt::TextAlignmentRole).isValid());
    EXPECT_FALSE(cells.flags(computed).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(cells.flags(cells.index(1, 1)).testFlag(Qt::ItemIsEditable));

    // The modifiable hook governs pasting as well as the edit flag: of the two pasted values the 8
    // goes in and the 9 is dropped at column 2.
    QGuiApplication::clipboard()->setText(QStringLiteral("8\t9"));
    ASSERT_TRUE(grid.PasteFromClipboard({1, 1, 1, 1}, false));
    EXPECT_EQ(cells.cell(1, 1), QStringLiteral("8"));
    EXPECT_EQ(cells.cell(1, 2), QStringLiteral("5,03"));
    // Rendering the grid to a pixmap runs the painting code with the hooks in place, which the
    // data() calls above do not do.
    grid.resize(300, 200);
    EXPECT_FALSE(grid.grab().isNull());
}

TEST_F(PopupGrid, BadInputIsReportedAndKeptForRetyping) {
    // A refused text stays in the cell so that the user can correct it; the return value tells the
    // caller that the check failed.
    EXPECT_FALSE(grid.acceptInput(0, 1, QStringLiteral("abc")));
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("To nie jest liczba: abc!")});
    EXPECT_EQ(grid.cells().cell(0, 1), QStringLiteral("abc"));
    EXPECT_TRUE(grid.acceptInput(0, 1, QStringLiteral("2,5")));
    // FloatValue takes the column first and then the row, the reverse of cell() and acceptInput().
    // The decimal comma of "2,5" is read as a decimal point.
    EXPECT_DOUBLE_EQ(grid.FloatValue(1, 0), 2.5);
}

TEST_F(PopupGrid, WithoutRetryBadInputTakesTheDefault) {
    grid.setMustRetry(false);
    // The current settings are read, one field is changed and the whole is put back, so the rest
    // of the check keeps its set-up. With blanks refused, the default that replaces "abc" is "0".
    CellCheckSettings settings = grid.checkSettings();
    settings.blankAccepted = false;
    grid.setCheckSettings(settings);
    grid.acceptInput(0, 1, QStringLiteral("abc"));
    EXPECT_EQ(grid.cells().cell(0, 1), QStringLiteral("0"));
}

TEST_F(PopupGrid, TypedTextGoesThroughTheCheck) {
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QModelIndex cell = grid.cells().index(1, 1);
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    // The open editor is a child of the viewport, so it can be found there and driven like a
    // user's typing. This covers the way from the delegate to the check, which direct calls of
    // acceptInput() skip.
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("x1"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits on the next turn
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("To nie jest liczba: x1!")});
}

TEST_F(PopupGrid, RowCommandsAskAndKeepRowNumbersConsistent) {
    grid.setCurrentIndex(grid.cells().index(1, 1));
    grid.cells().setCell(1, 1, QStringLiteral("5"));
    // The answer must be set before the command, because the command asks its question while it
    // runs. The question counts rows from 1, so row index 1 is called "nr 2".
    prompt.answer(true);
    grid.DelRow();
    EXPECT_EQ(grid.cells().rowCount(), 3);
    EXPECT_EQ(prompt.shown().back().text, QStringLiteral("Usunąć wiersz nr 2"));
    // A refused question must leave the row count as it was. The current row is set anew after the
    // deletion, so that both insertions start from row 0.
    prompt.answer(false);
    grid.setCurrentIndex(grid.cells().index(0, 1));
    grid.InsertRowAbove();
    EXPECT_EQ(grid.cells().rowCount(), 3);
    prompt.answer(true);
    grid.InsertRowBelow();
    EXPECT_EQ(grid.cells().rowCount(), 4);
    EXPECT_EQ(grid.cells().cell(1, 1), QString());
}

TEST_F(PopupGrid, DeleteWithoutACurrentRowDoesNothing) {
    // An invalid index clears the current cell. The command must then return before asking, so no
    // answer is scripted.
    grid.setCurrentIndex(QModelIndex());
    grid.DelRow();
    EXPECT_EQ(grid.cells().rowCount(), 4);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(PopupGrid, CopyAllTakesHeadersAndStripsLineBreaks) {
    grid.cells().setHeaders(
        {QStringLiteral("Lp."), QStringLiteral("X\r[mg]"), QStringLiteral("Y")});
    grid.cells().setSize(1, 3);
    grid.cells().setCell(0, 0, QStringLiteral("1"));
    grid.cells().setCell(0, 1, QStringLiteral("2,5"));
    // Each cell, the last one included, is followed by a tab, and each row ends with a carriage
    // return and line feed. The empty third cell therefore leaves two tabs in a row, and the break
    // inside the header "X" disappears.
    EXPECT_EQ(grid.CopyAllText(false), QStringLiteral("Lp.\tX[mg]\tY\t\r\n1\t2,5\t\t\r\n"));
}

TEST_F(PopupGrid, SkalujScalesWidthsAndRootOfHeights) {
    grid.setColumnWidth(1, 50);
    grid.setRowHeight(0, 20);
    grid.Skaluj(400);
    // The argument is a percentage: 400 makes the width 50 * 4 = 200, while the height grows by
    // the square root of 4, giving 20 * 2 = 40.
    EXPECT_EQ(grid.columnWidth(1), 200);
    EXPECT_EQ(grid.rowHeight(0), 40);
}

// Scroll bars 20 pixels thick whatever the platform's style, so that sizes can be written down.
class FixedScrollBarStyle : public QProxyStyle {
public:
    // Other metrics go on to the base style, so the rest of the grid looks and measures as usual.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ScrollBarExtent)
            return 20;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Widths stay above the header's smallest section, which Qt lets no column go below.
struct SizingCase {
    // Also becomes the test's name through the generator below, so it must be unique within its
    // suite and hold just letters, digits and underscores.
    const char* name;
    std::vector<int> widths;
    int rows;        // enough rows for a vertical scroll bar when the grid is shown
    int gridWidth;   // without a frame this is all the room inside the grid
    int target;      // awidth of Fittowidth, totalwidth of ScaleColwidth
    bool justZoomIn; // Fittowidth only
    std::vector<int> expected;
};

class PopupGridSizing : public ::testing::TestWithParam<SizingCase> {
protected:
    // The styles and the frame are set before any sizing, since both change how much room the
    // columns get.
    void SetUp() override {
        const SizingCase& c = GetParam();
        grid.verticalScrollBar()->setStyle(&style);
        grid.horizontalScrollBar()->setStyle(&style);
        grid.setFrameShape(QFrame::NoFrame);
        grid.cells().setSize(c.rows, static_cast<int>(c.widths.size()));
        for (int col = 0; col < static_cast<int>(c.widths.size()); ++col)
            grid.setColumnWidth(col, c.widths.at(static_cast<std::size_t>(col)));
        grid.resize(c.gridWidth, 150);
        // A scroll bar is not visible until its grid is shown, so the case with 60 rows in a
        // height of 150 needs a real window. The small cases are measured without showing one.
        if (c.rows > 10) {
            grid.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
            ASSERT_TRUE(grid.verticalScrollBar()->isVisible());
        }
    }
    std::vector<int> widths() const {
        std::vector<int> w;
        for (int col = 0; col < grid.cells().columnCount(); ++col)
            w.push_back(grid.columnWidth(col));
        return w;
    }
    // Declared before the grid so that it is destroyed after it: setStyle() does not take
    // ownership, and the scroll bars point to this object for as long as they live.
    FixedScrollBarStyle style;
    ScriptedPrompt prompt;
    TPopupGrid grid{prompt};
};

// An own type per method lets the two suites share the set-up yet run different lists of cases.
class FitToWidth : public PopupGridSizing {};

TEST_P(FitToWidth, ScalesColumnsToTheWidth) {
    grid.Fittowidth(GetParam().target, GetParam().justZoomIn);
    EXPECT_EQ(widths(), GetParam().expected);
}

// Doubling is 300 / 150 = 2, and a target of 0 takes the grid's own width instead. In the
// overshoot case 30 * 104 / 90 = 34.67 rounds to 35, three of which make 105, so column 0 gives
// back one pixel. With a shown bar its 20 pixels count with the columns: 340 / (150 + 20) = 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitToWidth,
    ::testing::Values(
        SizingCase{"widensToTheGivenWidth", {30, 50, 70}, 3, 400, 300, false, {60, 100, 140}},
        SizingCase{"noWidthTakesTheGrids", {30, 50, 70}, 3, 300, 0, false, {60, 100, 140}},
        SizingCase{"narrows", {60, 100, 140}, 3, 400, 150, false, {30, 50, 70}},
        SizingCase{"justZoomInNeverNarrows", {30, 50, 70}, 3, 400, 120, true, {30, 50, 70}},
        SizingCase{"justZoomInStillWidens", {30, 50, 70}, 3, 400, 300, true, {60, 100, 140}},
        SizingCase{
            "roundingOvershootComesOffColumnZero", {30, 30, 30}, 3, 104, 0, false, {34, 35, 35}},
        SizingCase{
            "leavesRoomForAShownScrollBar", {30, 50, 70}, 60, 340, 0, false, {60, 100, 140}}),
    [](const auto& p) { return std::string(p.param.name); });

class ScaleColwidth : public PopupGridSizing {};

TEST_P(ScaleColwidth, WidensColumnsLeavingRoomForTheScrollBar) {
    grid.ScaleColwidth(GetParam().target);
    EXPECT_EQ(widths(), GetParam().expected);
}

// The bar's 20 pixels are counted here even though no bar is shown: 340 / (150 + 20) = 2 doubles
// the columns, and 170 is an exact fit. In the overshoot case 30 * 112 / 110 = 30.55 rounds to 31;
// 3 * 31 + 20 = 113 is over 112, so each column loses a pixel and ends at 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleColwidth,
    ::testing::Values(
        SizingCase{"doubles", {30, 50, 70}, 3, 400, 340, false, {60, 100, 140}},
        SizingCase{"exactFitStays", {30, 50, 70}, 3, 400, 170, false, {30, 50, 70}},
        SizingCase{"neverNarrows", {30, 50, 70}, 3, 400, 100, false, {30, 50, 70}},
        SizingCase{
            "roundingOvershootTakesAPixelOffEach", {30, 30, 30}, 3, 400, 112, false, {30, 30, 30}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PopupGridSize, CalculatedSizeShowsEveryCellWithoutScrolling) {
    FixedScrollBarStyle style;
    ScriptedPrompt prompt;
    TPopupGrid grid(prompt);
    grid.verticalScrollBar()->setStyle(&style);
    grid.horizontalScrollBar()->setStyle(&style);
    grid.cells().setSize(6, 4);
    grid.cells().setHeaders({QStringLiteral("Lp."), QStringLiteral("X\n[mg]"), QStringLiteral("Y"),
                             QStringLiteral("Z")});
    // One wider column and one higher row, with a two-line header above, make sure the calculation
    // adds up real sizes rather than multiplying a default.
    grid.setColumnWidth(2, 90);
    grid.setRowHeight(3, 40);
    // Returns the visibility of the horizontal bar first, then the vertical. Events are processed
    // after the resize so that the layout has settled before the bars are read.
    const auto scrollBarsAt = [&grid](int w, int h) {
        grid.resize(w, h);
        QCoreApplication::processEvents();
        return std::pair{grid.horizontalScrollBar()->isVisible(),
                         grid.verticalScrollBar()->isVisible()};
    };
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(scrollBarsAt(grid.CalcWidth(), grid.CalcHeight()), std::pair(false, false));
    // One pixel too narrow must bring the horizontal bar and nothing more. That bar takes height
    // from the rows, so without the room CalcHeight(true) adds, the vertical bar would appear as
    // well. The next check is the mirror image.
    EXPECT_EQ(scrollBarsAt(grid.CalcWidth() - 1, grid.CalcHeight(true)), std::pair(true, false))
        << "the height leaves room for the horizontal bar";
    EXPECT_EQ(scrollBarsAt(grid.CalcWidth(true), grid.CalcHeight() - 1), std::pair(false, true))
        << "the width leaves room for the vertical bar";
}

TEST_F(PopupGrid, ColumnSumAndCellValueReadDotsAndSkipWords) {
    grid.cells().setCell(0, 1, QStringLiteral("1,5"));
    grid.cells().setCell(1, 1, QStringLiteral("x"));
    grid.cells().setCell(2, 1, QStringLiteral("2.5"));
    // The word in row 1 adds nothing, so the sum is 1.5 + 2.5. CellValue, like FloatValue, takes
    // the column before the row, and a position outside the grid reads as 0.
    EXPECT_DOUBLE_EQ(grid.ColumnSum(1), 4.0);
    EXPECT_DOUBLE_EQ(grid.CellValue(1, 2), 2.5);
    EXPECT_DOUBLE_EQ(grid.CellValue(9, 9), 0.0);
}

TEST_F(PopupGrid, ChoiceColumnEditsWithAListOfItsTexts) {
    grid.setColumnChoices(2, {QStringLiteral("-"), QStringLiteral("Anna Nowak")});
    const QModelIndex cell = grid.cells().index(1, 2);
    QStyleOptionViewItem option;
    // createEditor() hands the widget to its caller. The pointer deletes it at the end of the
    // test, before the fixture's grid, so its parent does not delete it again.
    std::unique_ptr<QWidget> editor(
        grid.itemDelegate()->createEditor(grid.viewport(), option, cell));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    combo->setCurrentIndex(1);
    // Stands for the view's commit step: the delegate writes the text of the chosen entry into the
    // model, not its position in the list.
    grid.itemDelegate()->setModelData(combo, &grid.cells(), cell);
    EXPECT_EQ(grid.cells().cell(1, 2), QStringLiteral("Anna Nowak"));
}

TEST_F(PopupGrid, DoubleClickOnAPickerColumnRunsThePickerInsteadOfTheEditor) {
    int asked = 0;
    // The picker is given row and column and returns the new text, or nullopt to leave the cell
    // alone. Row 1 is answered and row 2 is cancelled, so both outcomes are covered.
    grid.setColumnPicker(1, [&](int row, int col) -> std::optional<QString> {
        ++asked;
        if (row == 2)
            return std::nullopt; // cancelled
        return QStringLiteral("%1/%2").arg(row).arg(col);
    });
    grid.resize(400, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    for (int row : {1, 2}) {
        // visualRect() gives viewport coordinates, so the events are sent to the viewport. The
        // single click before each double click must not run the picker, which is why two rows
        // give a count of 2.
        const QPoint centre = grid.visualRect(grid.cells().index(row, 1)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre);
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(grid.cells().cell(1, 1), QStringLiteral("1/1"));
    EXPECT_EQ(grid.cells().cell(2, 1), QString()) << "a cancelled picker leaves the cell";
    EXPECT_TRUE(grid.viewport()->findChildren<QLineEdit*>().isEmpty()) << "no editor was opened";
}

TEST(CalendarPopup, OpensOnThePresetDateAndAClickChoosesTheDay) {
    CalendarPopup popup(nullptr, QDate(2026, 2, 14));
    EXPECT_EQ(popup.calendar().selectedDate(), QDate(2026, 2, 14));
    // Emitting the calendar's signal stands for a click on the day and is enough to close the
    // popup as accepted, without running it modally.
    Q_EMIT popup.calendar().clicked(QDate(2026, 2, 20));
    EXPECT_EQ(popup.result(), QDialog::Accepted);
    EXPECT_EQ(popup.chosenDate(), QDate(2026, 2, 20));
    // An invalid date means no preset, and the calendar then opens on today.
    CalendarPopup empty(nullptr, QDate());
    EXPECT_EQ(empty.calendar().selectedDate(), QDate::currentDate());
}

TEST(MyAdvGrid, SpeaksInDataEntryWords) {
    ScriptedPrompt prompt;
    TMyAdvGrid grid(prompt);
    grid.cells().setSize(1, 2);
    // The check is the same as in TPopupGrid, but the caption and wording differ: this message has
    // a space before the colon.
    grid.acceptInput(0, 1, QStringLiteral("q"));
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("To nie jest liczba : q"));
}

// Closes the modal list window once it runs.
void whenShown(const std::function<void(TfrmTLista&)>& act) {
    // Must be called before the window is opened, because the modal call blocks and the timer
    // fires inside its event loop. The function is captured by copy, since a temporary passed in
    // is gone by then.
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<TfrmTLista*>(w); window && window->isVisible())
                act(*window);
    });
}

TEST(ListWindow, OkWithoutChoosingGivesMinusOne) {
    ScriptedPrompt prompt;
    int index = -1;
    whenShown([](TfrmTLista& w) { w.accept(); });
    // Accepting counts as success even with no line chosen, so a caller must check the index for
    // -1 as well as the result.
    EXPECT_TRUE(WyborZListy(prompt, nullptr, QStringLiteral("Wybór wzoru"),
                            {QStringLiteral("a"), QStringLiteral("b")}, index));
    EXPECT_EQ(index, -1);
}

TEST(ListWindow, ChoiceComesBackAndCancelSaysSo) {
    ScriptedPrompt prompt;
    int index = 1;
    whenShown([](TfrmTLista& w) { w.reject(); });
    // After a cancel the caller's index keeps the value it came in with, here 1.
    EXPECT_FALSE(WyborZListy(prompt, nullptr, QStringLiteral("t"),
                             {QStringLiteral("a"), QStringLiteral("b")}, index));
    EXPECT_EQ(index, 1);
}

TEST(ListWindow, SearchIsCaseBlindAndFindNextSaysWhenDone) {
    ScriptedPrompt prompt;
    TfrmTLista window(prompt);
    window.setLines({QStringLiteral("xABy"), QStringLiteral("zz"), QStringLiteral("ab2")});
    prompt.answer(QStringLiteral("ab"));
    // Szukaj asks for the text and finds "ab" inside "xABy" at row 0. ZnajdzNastepny goes on with
    // the same text, passes over "zz" to row 2, and then reports that there are no more.
    window.Szukaj();
    EXPECT_EQ(window.Lista().currentRow(), 0);
    window.ZnajdzNastepny();
    EXPECT_EQ(window.Lista().currentRow(), 2);
    window.ZnajdzNastepny();
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Nie znaleziono więcej: \"ab\""));
    // A search that finds nothing from the start has its own message, different from the one given
    // when further matches run out.
    prompt.answer(QStringLiteral("qq"));
    window.Szukaj();
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Nie znaleziono: \"qq\""));
}

// "Zapisz do pliku" replaces a file already there with the lines, leaving no temporary file; a
// file that cannot be written is told.
TEST(ListWindow, LinesAreSavedToAFileOrTheFailureIsTold) {
    ScriptedPrompt prompt;
    TfrmTLista window(prompt);
    window.setLines({QStringLiteral("Azotany 1,5"), QStringLiteral("Żelazo")});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.txt"));
    {
        // The old file is 500 bytes long, far more than the new text, so leftovers would show if
        // it were not replaced. The block closes it before the save begins.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(500, 'x'));
    }
    prompt.answer(path);
    window.ZapiszDoPliku();
    EXPECT_TRUE(prompt.messages().isEmpty());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Read without text conversion, so the comparison also fixes the encoding as UTF-8 and the
    // line ending as a single line feed, after the last line too.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), QStringLiteral("Azotany 1,5\nŻelazo\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lista.txt")});

    // The folder "brak" is not created by the save; the message names both the full path and the
    // folder that is lacking.
    const QString nowhere = dir.filePath(QStringLiteral("brak/lista.txt"));
    prompt.answer(nowhere);
    window.ZapiszDoPliku();
    EXPECT_EQ(prompt.messages(),
              QStringList{QStringLiteral("Nie można zapisać pliku %1:\nfolder %2 nie istnieje")
                              .arg(nowhere, dir.filePath(QStringLiteral("brak")))});
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST(ListWindow, RemovedLinesAreKept) {
    ScriptedPrompt prompt;
    TfrmTLista window(prompt);
    window.showRemoveButton(true);
    window.setLines({QStringLiteral("a"), QStringLiteral("b")});
    window.Lista().setCurrentRow(1);
    // Removes the current line and moves it to a separate list, so a caller can learn afterwards
    // what was taken out.
    window.Usun();
    EXPECT_EQ(window.lines(), QStringList{QStringLiteral("a")});
    EXPECT_EQ(window.Usuniete(), QStringList{QStringLiteral("b")});
}

TEST(ListWindow, ClipboardCopyStopsAtItsLimit) {
    QStringList lines;
    for (int i = 0; i < 1000; ++i)
        lines << QString(20, QLatin1Char('a'));
    const QString text = TfrmTLista::clipboardText(lines);
    // Each line takes 20 letters and a separator, 21 characters. 571 lines make 11991, and one
    // more would make 12012 and pass the limit, so the copy stops after a whole line rather than
    // cutting one.
    EXPECT_EQ(text.size(), 571 * 21);
    EXPECT_LE(text.size() + 1, 11999);
}

} // namespace
