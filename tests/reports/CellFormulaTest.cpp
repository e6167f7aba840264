/*
 * Checks arithmetic typed into grid cells at two levels. The parameterized cases call
 * EvaluateCellFormula directly with a small cell lookup, while the GridFormula tests enter text
 * through acceptInput and look at the stored cell and the messages. What is accepted depends on
 * the column's data type and on the calculator chosen in the check settings.
 */
#include "ScriptedPrompt.h"
#include "reports/grids/CellFormula.h"
#include "reports/ui/TPopupGrid.h"

#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

struct FormulaCase {
    const char* text;
    TDataType type;
    TFormulaCalculator calculator;
    const char* value; // nullptr when the cell keeps no value
};

class CellFormulas : public testing::TestWithParam<FormulaCase> {};

TEST_P(CellFormulas, GiveTheCellsValue) {
    const FormulaCase& c = GetParam();
    CellCheckSettings settings;
    settings.formulaCalculator = c.calculator;
    // Rows and columns count from 0 here, so B3 is row 2, column 1. Any other cell reports no
    // number, which is how the C3 case comes to have no value.
    const auto cells = [](int row, int col) -> std::optional<double> {
        if (row == 2 && col == 1)
            return 4.5; // B3
        return std::nullopt;
    };
    const std::optional<QString> value =
        EvaluateCellFormula(QString::fromUtf8(c.text), c.type, settings, cells);
    // value_or turns a missing result into readable text, so the comparison fails with a message
    // instead of an exception.
    if (c.value == nullptr)
        EXPECT_FALSE(value.has_value()) << c.text;
    else
        EXPECT_EQ(value.value_or(QStringLiteral("<none>")), QString::fromUtf8(c.value)) << c.text;
}

// Only the two plain float types are calculated; integer and prefixed cells give nothing. Cell
// names need fcLikeExcel and ignore case: 2*B3 is 2 * 4.5 = 9.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellFormulas,
    testing::Values(FormulaCase{"2*3,5", dtFloat, fcSimple, "7"},
                    FormulaCase{"(1,5+2,5)/8", dtFloatPositive, fcSimple, "0,5"},
                    FormulaCase{"sqrt(2)", dtFloat, fcSimple, "1,4142135623731"},
                    FormulaCase{"2*3", dtFloat, fcNone, nullptr},
                    FormulaCase{"2*3", dtInteger, fcSimple, nullptr},
                    FormulaCase{"2*3", dtFloatwithPrefix, fcSimple, nullptr},
                    FormulaCase{"1/0", dtFloat, fcSimple, nullptr},
                    FormulaCase{"abc", dtFloat, fcSimple, nullptr},
                    FormulaCase{"2*B3", dtFloat, fcSimple, nullptr},
                    FormulaCase{"2*B3", dtFloat, fcLikeExcel, "9"},
                    FormulaCase{"2*b3", dtFloat, fcLikeExcel, "9"},
                    FormulaCase{"2*C3", dtFloat, fcLikeExcel, nullptr}));

class GridFormula : public testing::Test {
protected:
    void SetUp() override {
        grid.cells().setSize(4, 3);
        // Column 0 is fixed and holds the row numbers, which formulas can read as column A.
        grid.cells().setFixedColumns(1);
        grid.cells().numberRows();
        grid.cells().setDataTypeOf(
            [](int, int col) { return col == 2 ? dtFloatPositive : dtFloat; });
    }
    ScriptedPrompt prompt;
    TPopupGrid grid{prompt};
};

TEST_F(GridFormula, NumberCellTakesTheExpressionsValue) {
    EXPECT_TRUE(grid.acceptInput(0, 1, QStringLiteral("2*3,5+1")));
    EXPECT_EQ(grid.cells().cell(0, 1), QStringLiteral("8"));
    // FloatValue takes the column first, whereas acceptInput and cell take the row first; both
    // lines look at the same cell.
    EXPECT_DOUBLE_EQ(grid.FloatValue(1, 0), 8);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(GridFormula, UndefinedOrNegativeValuesAreRefused) {
    EXPECT_FALSE(grid.acceptInput(1, 1, QStringLiteral("5/0")));
    // The refused text stays in the cell for the user to correct, and the messages quote what was
    // typed, not the computed -2.
    EXPECT_EQ(grid.cells().cell(1, 1), QStringLiteral("5/0"));
    EXPECT_FALSE(grid.acceptInput(1, 2, QStringLiteral("1-3")));
    EXPECT_EQ(prompt.messages(), QStringList({QStringLiteral("To nie jest liczba: 5/0!"),
                                              QStringLiteral("To nie jest liczba dodatnia: 1-3!")}));
}

TEST_F(GridFormula, SpreadsheetNamesReadOtherCells) {
    // This is a copy, so the change takes effect only through setCheckSettings.
    CellCheckSettings settings = grid.checkSettings();
    settings.formulaCalculator = fcLikeExcel;
    grid.setCheckSettings(settings);
    ASSERT_TRUE(grid.acceptInput(0, 1, QStringLiteral("2,5")));
    // B1 is the 2.5 entered above and A2 the row number 2 from the fixed column, which gives 5.
    EXPECT_TRUE(grid.acceptInput(1, 2, QStringLiteral("B1*A2")));
    EXPECT_EQ(grid.cells().cell(1, 2), QStringLiteral("5"));
}

TEST_F(GridFormula, OffWhenSwitchedOff) {
    CellCheckSettings settings = grid.checkSettings();
    settings.formulaCalculator = fcNone;
    grid.setCheckSettings(settings);
    // Without a calculator the text is checked as a plain number, and 1+1 is not one.
    EXPECT_FALSE(grid.acceptInput(0, 1, QStringLiteral("1+1")));
}

} // namespace
