/*
 * Covers the report table, its frames, column widths and cell access, and the page measurements
 * used to place it. Cells are addressed by column and then row, both from 1, while colWidth is
 * indexed from 0. The tests change a table through its methods and read the result back with
 * GetCellProc or from its fields. The later ones bring in ReportScript and ReportPage, where pixel
 * widths at 96 dots per inch decide the centring.
 */
#include "reports/script/TMyTable.h"

#include "base/IniFile.h"
#include "charts/TMarginesyQX.h"
#include "reports/script/ReportScript.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lomira {
namespace {

std::shared_ptr<const ReportFont> arial10() {
    return std::make_shared<const ReportFont>(ReportFont{QStringLiteral("Arial"), 10, 0, clBlack});
}

// Joins the listed sides into one bit set, so borders can be compared exactly, missing sides
// included.
TBorders sides(std::initializer_list<Tborder> list) {
    TBorders bits = 0;
    for (Tborder side : list)
        bits |= BorderBit(side);
    return bits;
}

TEST(TMyTable, SizeIsCappedAndOuterFrameIsDrawnTwoWide) {
    // Sizes over the limits are cut to 32 columns and 2000 rows without an error.
    const TMyTable big(40, 3000, arial10());
    EXPECT_EQ(big.col, 32);
    EXPECT_EQ(big.row, 2000);

    const TMyTable table(3, 2, arial10());
    const TFormattedText corner = table.GetCellProc(1, 1);
    EXPECT_EQ(corner.text, QStringLiteral(" "));
    EXPECT_EQ(corner.borders, sides({brPage, brTop, brLeft}));
    // The first two widths belong to the top and left sides, the last two to the bottom and right.
    // A side on the outer frame is 2 wide, an inner one 1.
    EXPECT_EQ(corner.borderWidths, (std::array<int, 4>{2, 2, 1, 1}));
    EXPECT_EQ(table.GetCellProc(2, 2).borders, sides({brPage, brBottom}));
    EXPECT_EQ(table.GetCellProc(3, 2).borderWidths, (std::array<int, 4>{1, 1, 2, 2}));
    EXPECT_EQ(table.GetCellProc(4, 1).font, nullptr) << "outside the table";
}

TEST(TMyTable, CellsOutsideTheTableAreIgnored) {
    TMyTable table(32, 2, arial10());
    table.InsertCell(0, 1, QStringLiteral("x"), taCenter);
    table.InsertCell(33, 1, QStringLiteral("x"), taCenter);
    // The table has two rows, so the third text has no cell and is dropped.
    table.Insert3RC(1, 1, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    EXPECT_EQ(table.GetCellProc(1, 1).text, QStringLiteral("a"));
    EXPECT_EQ(table.GetCellProc(1, 2).align, taCenter);
    // A write to column 0 or 33 must not spill into a neighbouring cell, so the rest of the row
    // still holds the initial blank.
    for (int c = 2; c <= 32; ++c)
        EXPECT_EQ(table.GetCellProc(c, 1).text, QStringLiteral(" "));
}

TEST(TMyTable, TypicalGridAddsInnerLinesToTheFrame) {
    TMyTable table(2, 3, arial10());
    // With 0 the grid adds vertical lines alone, so the middle row has no top or bottom; with 1 a
    // line appears below row 1.
    table.Wstaw_typowa_siatke(0);
    EXPECT_EQ(table.GetCellProc(1, 1).borders, sides({brPage, brTop, brLeft, brRight}));
    EXPECT_EQ(table.GetCellProc(2, 2).borders, sides({brPage, brLeft, brRight}));
    EXPECT_EQ(table.GetCellProc(2, 3).borders, sides({brPage, brLeft, brRight, brBottom}));
    table.Wstaw_typowa_siatke(1);
    EXPECT_TRUE(table.GetCellProc(2, 1).hasSide(brBottom));
    // Clears the page side as well, which is why the line added next is the single side left.
    table.Ustaw_bez_linii();
    table.LineBelow(2);
    EXPECT_EQ(table.GetCellProc(1, 2).borders, sides({brBottom}));
    table.Wstaw_pelna_siatke();
    table.Cienkie_linie();
    EXPECT_EQ(table.GetCellProc(1, 1).borders, kAllFrameSides);
    EXPECT_EQ(table.GetCellProc(1, 1).borderWidths, (std::array<int, 4>{1, 1, 1, 1}));
}

// Column widths before and after the removal of one column, numbered from 1; adjust asks for the
// old total width to be kept.
struct DelColCase {
    const char* name;
    std::vector<int> widths;
    int column;
    bool adjust;
    std::vector<int> expected;
};

class TMyTableDelCol : public testing::TestWithParam<DelColCase> {};

TEST_P(TMyTableDelCol, MovesWidthsAndCells) {
    const DelColCase& c = GetParam();
    TMyTable table(static_cast<int>(c.widths.size()), 2, arial10());
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
        table.colWidth[i] = c.widths[i];
        // Each cell of row 2 holds its original column number, which later shows which column has
        // moved.
        table.InsertCellL(static_cast<int>(i) + 1, 2, QString::number(i + 1));
    }
    table.DelCol(c.column, c.adjust);
    ASSERT_EQ(table.col, static_cast<int>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(table.colWidth[i], c.expected[i]) << "column " << i + 1;
    EXPECT_EQ(table.colWidth[c.expected.size()], 0);
    // The column that should have slid into the gap: removing 1 of three leaves "2" there.
    // Removing the last one leaves nothing to look at, marked by 0.
    const int next = c.column + 1 <= static_cast<int>(c.widths.size()) ? c.column + 1 : 0;
    if (next > 0) {
        EXPECT_EQ(table.GetCellProc(c.column, 2).text, QString::number(next));
    }
}

// Adjusting stretches the remaining columns to the old total: 100 + 100 + 200 = 400 over the
// remaining 300 gives 100 × 4/3 = 133 and 200 × 4/3 = 267. Removing the last column leaves the
// others alone even when adjusting. When the remaining widths sum to 0 there is nothing to
// stretch, and they stay 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TMyTableDelCol,
    testing::Values(DelColCase{"FirstKeepingWidth", {100, 100, 200}, 1, true, {133, 267}},
                    DelColCase{"FirstWithoutAdjusting", {100, 100, 200}, 1, false, {100, 200}},
                    DelColCase{"LastLeavesOthers", {100, 100, 200}, 3, true, {100, 100}},
                    DelColCase{"AllWidthInRemovedColumn", {300, 0, 0}, 1, true, {0, 0}},
                    DelColCase{"ZeroWidths", {0, 0}, 1, true, {0}}),
    [](const testing::TestParamInfo<DelColCase>& row) { return std::string(row.param.name); });

TEST(TMyTable, DelColOutsideTheTableChangesNothing) {
    TMyTable table(2, 1, arial10());
    table.DelCol(3, true);
    table.DelCol(0, true);
    EXPECT_EQ(table.col, 2);
}

// Liberation Sans, which the project installs, has Arial's metrics: "W" is
// 12 pixels wide at 10 points and 96 dots per inch.
TEST(TMyTable, RowHeightComesFromTheFontOfTheFirstCell) {
    TMyTable table(2, 3, arial10());
    // Row 4 does not exist in a table of 3 rows, so the height stays unfixed.
    table.SetRowHeight(4);
    EXPECT_FALSE(table.fixedheight);
    table.SetRowHeight(3);
    EXPECT_TRUE(table.fixedheight);
    EXPECT_EQ(table.defaultheight, 20);
}

TEST(TMyTable, FitColMeasuresTheWidestRawTextOfTheColumn) {
    TMyTable table(2, 2, arial10());
    table.InsertCellL(1, 1, QStringLiteral("WWWW"));
    table.InsertCellL(1, 2, QStringLiteral("W"));
    table.FitCol(1);
    EXPECT_EQ(table.colWidth[0], 55); // round(1.1 × (4 × 12.27 + 1))
    // The factor comes on top of the usual 1.1: 2 × 1.1 × 50.08 is about 110.
    table.FitColEx(1, 2.0);
    EXPECT_EQ(table.colWidth[0], 110);
    table.MnozSzerKol(0.5);
    EXPECT_EQ(table.colWidth[0], 55);
    // Column 2 was not fitted and adds nothing to the sum.
    EXPECT_EQ(table.Szerokosc_tabeli(), 55);
}

TEST(TMyTable, AddCentredCentresOnThePrintableLine) {
    ReportScript script; // A4 portrait, left margin 1,3 cm
    ASSERT_EQ(script.PrintableWidth(), 745);
    auto table = std::make_shared<TMyTable>(1, 1, arial10());
    table->colWidth[0] = 345;
    script.AddCentred(table);
    // Half of the free space: (745 − 345) / 2 = 200. A table wider than the line starts at 0
    // instead of a negative offset.
    EXPECT_EQ(table->left, 200);
    auto wide = std::make_shared<TMyTable>(1, 1, arial10());
    wide->colWidth[0] = 900;
    script.AddCentred(wide);
    EXPECT_EQ(wide->left, 0);
    ASSERT_EQ(script.TokenCount(), 2);
    // The script holds the same table object, not a copy, so later changes to it show in the
    // report.
    EXPECT_EQ(script.tokens().at(1).table, wide);
}

TEST(ReportPage, PrintableWidthInLandscapeTakesTheLongerSide) {
    ReportPage page;
    page.printer.setOrientation(QPageLayout::Landscape);
    // X = 1123 − 49, Y = 794 − 57 + 38
    EXPECT_EQ(PrintableWidth(page), 1074);
    EXPECT_EQ(CmToScreenPixels(2.54), 96);
}

TEST(ReportPage, TakesTheReportPrinterAndTheReportMargins) {
    // Declared before the settings so that the folder outlives them and is removed last.
    QTemporaryDir folder;
    IniFile settings(folder.filePath(QStringLiteral("lomira_cs.ini")));
    TMarginesyQX margins(settings, TMarginesyQX::kReportsRv);
    margins.FLewy = 2.0;
    margins.FGorny = 2.5;
    margins.FDolny = 0.5;
    // The margins must be saved before ReadReportPage, which takes them from the same settings.
    ASSERT_TRUE(margins.Save());
    const QMarginsF unprintable(4, 5, 4, 6);
    const QPageLayout printer(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                              QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter, unprintable);

    const ReportPage page = ReadReportPage(printer, settings);
    EXPECT_EQ(page.printer.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(page.printer.orientation(), QPageLayout::Landscape);
    // The printer's own 20 mm margins give way to its unprintable edges. Those 4 mm on the left
    // and right turn Letter's 279,4 mm into the 271,4 mm used below.
    EXPECT_EQ(page.printer.margins(QPageLayout::Millimeter), unprintable);
    EXPECT_EQ(page.leftCm, 2.0);
    EXPECT_EQ(page.topCm, 2.5);
    EXPECT_EQ(page.bottomCm, 0.5);
    // X = round(271,4 mm at 96 dpi) − 76 = 1026 − 76; Y = 774 − 94 + 19
    EXPECT_EQ(PrintableWidth(page), 950);
}

} // namespace
} // namespace lomira
