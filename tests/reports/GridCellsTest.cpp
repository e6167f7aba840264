/*
 * Checks the rules for the text of a single cell and the translation between clipboard text and
 * grid cells, without creating a widget. A table of cases runs through CheckCellText, which
 * answers with no value for good text and otherwise with the exact message to show. The paste
 * tests gather the parsed cells into a map by row and column, and the copy tests supply cell texts
 * from a lambda.
 */
#include "reports/grids/CellValidation.h"
#include "reports/grids/GridClipboardText.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

struct CheckCase {
    const char* name;
    const char* text;
    TDataType type;
    CellMessageStyle style;
    const char* message; // nullptr when good
};

// The wording depends on the style: Table ends its number messages with an exclamation mark, while
// DataEntry has a space before the colon, no exclamation mark, and leaves the text out when a
// positive number is required.
const CheckCase kChecks[] = {
    {"prefix_plus_minus", "± 2,5", dtFloatwithPrefix, CellMessageStyle::Table, nullptr},
    {"prefix_less_than", "<0,1", dtFloatwithPrefix, CellMessageStyle::Table, nullptr},
    {"positive_zero", "0", dtFloatPositive, CellMessageStyle::Table, nullptr},
    {"positive_negative", "-1", dtFloatPositive, CellMessageStyle::Table,
     "To nie jest liczba dodatnia: -1!"},
    {"float_word", "abc", dtFloat, CellMessageStyle::Table, "To nie jest liczba: abc!"},
    {"float_dot_accepted", "1.5", dtFloat, CellMessageStyle::Table, nullptr},
    {"integer_fraction", "1,5", dtInteger, CellMessageStyle::Table,
     "To nie jest liczba całkowita: 1,5!"},
    {"integer_positive_negative", "-3", dtIntegerPositive, CellMessageStyle::Table,
     "To nie jest całkowita liczba dodatnia: -3!"},
    {"date_good", "12.03.2024", dtDate, CellMessageStyle::Table, nullptr},
    {"date_bad", "32.03.2024", dtDate, CellMessageStyle::Table,
     "To nie jest data: 32.03.2024!\r\rPoprawny format: dd.MM.yyyy"},
    {"blank_accepted", "  ", dtString, CellMessageStyle::Table, nullptr},
    {"entry_number", "1,2,3", dtFloat, CellMessageStyle::DataEntry, "To nie jest liczba : 1,2,3"},
    {"entry_positive", "-2", dtFloatPositive, CellMessageStyle::DataEntry,
     "Wymagana liczba dodatnia"},
    {"entry_integer", "x", dtInteger, CellMessageStyle::DataEntry,
     "To nie jest liczba całkowita : x"},
    {"entry_date", "jutro", dtDate, CellMessageStyle::DataEntry, "To nie jest data : jutro"},
};

class CellCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CellCheck, AnswersAsTheTypeDemands) {
    const CheckCase& c = GetParam();
    CellCheckSettings settings;
    settings.style = c.style;
    const std::optional<QString> problem =
        CheckCellText(QString::fromUtf8(c.text), c.type, settings);
    if (c.message == nullptr)
        EXPECT_FALSE(problem.has_value()) << problem.value_or(QString()).toStdString();
    else
        EXPECT_EQ(problem.value_or(QStringLiteral("<good>")), QString::fromUtf8(c.message));
}

// The name field becomes part of the gtest name, so a new case needs a unique one made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CellCheck, ::testing::ValuesIn(kChecks),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CellCheck, BlankRefusedWhenBlanksAreNot) {
    CellCheckSettings settings;
    settings.blankAccepted = false;
    EXPECT_TRUE(CheckCellText(QStringLiteral(" "), dtFloat, settings).has_value());
    EXPECT_EQ(DefaultCellText(dtFloat, settings), QStringLiteral("0"));
    EXPECT_EQ(DefaultCellText(dtString, settings), QStringLiteral("#"));
}

// Two cells at the same position would collapse into one entry, so the map's size counts distinct
// positions.
QMap<QPair<int, int>, QString> pasted(const QString& text) {
    QMap<QPair<int, int>, QString> cells;
    for (const PastedCell& c : PastedCells(text))
        cells[{c.row, c.col}] = c.text;
    return cells;
}

TEST(GridPaste, TabsAndLineEndsFillARectangle) {
    const auto cells = pasted(QStringLiteral("1\t2\r\n3\t4"));
    // value() gives an empty string for a missing key, so the count is checked first.
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells.value({0, 0}), QStringLiteral("1"));
    EXPECT_EQ(cells.value({0, 1}), QStringLiteral("2"));
    EXPECT_EQ(cells.value({1, 0}), QStringLiteral("3"));
    EXPECT_EQ(cells.value({1, 1}), QStringLiteral("4"));
}

TEST(GridPaste, TrailingLineEndAddsNoRowAndLoneLineFeedsSplitRows) {
    EXPECT_EQ(pasted(QStringLiteral("5\r\n")).size(), 1);
    const auto cells = pasted(QStringLiteral("5\n6\n"));
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells.value({1, 0}), QStringLiteral("6"));
}

TEST(GridCopy, EmptyCellBecomesABlankAndOneCellStandsAlone) {
    const auto cell = [](int r, int c) {
        return r == 1 && c == 0 ? QString() : QString::number(r * 10 + c);
    };
    // Cell (1, 0) is empty and goes out as one space; cell (1, 1) gives 1 * 10 + 1 = 11.
    EXPECT_EQ(SelectionClipboardText(0, 0, 1, 1, cell), QStringLiteral("0\t1\r\n \t11"));
    // A single cell is copied as it is, so its empty text is not replaced by a space.
    EXPECT_EQ(SelectionClipboardText(1, 0, 1, 0, cell), QString());
}

TEST(GridCopy, StopsBeforeTheCellThatOverflowsTheClipboard) {
    const QString big(100000, QLatin1Char('x'));
    const QString text = SelectionClipboardText(0, 0, 0, 3, [&](int, int) { return big; });
    // Two cells and the tab between them make 200001 characters; the third cell is left out whole,
    // along with its tab.
    EXPECT_EQ(text.size(), 2 * 100000 + 1);
}

} // namespace
