/*
 * Checks the arithmetic that turns world units into device units and back, and the rules for line
 * widths, font sizes and colours. Where picks the output target, and with it which of the other
 * settings count: window size, zoom, paper size or metafile size. The tests therefore set Where
 * and the fields it depends on first and then ask for single values; nothing is drawn. The width
 * and font rules are tables with one row for each rule.
 */
#include "QStringPrinter.h"
#include "base/Prompt.h"
#include "charts/TRealDrawing.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace lomira {
namespace {

class Mapping : public testing::Test {
protected:
    TRealDrawing drawing;
};

TEST_F(Mapping, EmptyWorldWindowUsesRealSizeThousand) {
    // A world window without any span gives a size of 1000 instead of 0.
    drawing.setMaxX(0);
    drawing.setMaxY(0);
    EXPECT_EQ(drawing.RealSize(), 1000);
}

TEST_F(Mapping, ScreenFitToWideAreaUsesNinetyNinePercent) {
    drawing.WindowSize = 500;
    drawing.Ratio = 2;
    drawing.Where = dScreen;
    // The window height is 500, so the height is 500 x 0.99 = 495 and the width, at ratio 2, is
    // 990. World y grows upwards and device y downwards: world 0 lands on 495 and world 512 on 0.
    EXPECT_EQ(drawing.SizeX(), 990);
    EXPECT_EQ(drawing.SizeY(), 495);
    EXPECT_EQ(QPoint(drawing.GetIntX(0), drawing.GetIntY(0)), QPoint(0, 495));
    EXPECT_EQ(QPoint(drawing.GetIntX(512), drawing.GetIntY(512)), QPoint(990, 0));
}

TEST_F(Mapping, TargetsTakeTheirOwnExtent) {
    drawing.Zoom = 2;
    drawing.AutoSize = false;
    drawing.Where = dScreen;
    EXPECT_EQ(drawing.GetIntX(256), 512);
    drawing.Where = dBitmap;
    // A bitmap takes 1000 x Zoom = 2000 units, while the metafile below stays at 1000 whatever the
    // zoom.
    EXPECT_EQ(drawing.GetIntX(512), 2000);
    drawing.Where = dWMF;
    EXPECT_EQ(drawing.GetIntX(512), 1000);
    drawing.Where = dPrinter;
    drawing.papersize = 4000;
    drawing.offsetX = 240;
    drawing.offsetY = 400;
    drawing.propdr_Y = 1.25;
    // Paper ignores Zoom and adds the offsets: x is 240 + 4000 x 256 / 512 = 2240. The height is
    // stretched by propdr_Y before its offset is added: 4000 x 1.25 + 400 = 5400.
    EXPECT_EQ(QPoint(drawing.GetIntX(256), drawing.GetIntY(0)), QPoint(2240, 5400));
}

TEST_F(Mapping, HalvesRoundToEven) {
    drawing.Where = dWMF;
    drawing.WMF_SizeX = 5;
    drawing.setMaxX(2);
    drawing.setMaxY(2);
    // Rounding half away from zero would give 3 here; both cases are needed to tell the two rules
    // apart.
    EXPECT_EQ(drawing.GetIntX(1), 2); // 2.5
    drawing.WMF_SizeX = 7;
    EXPECT_EQ(drawing.GetIntX(1), 4); // 3.5
}

TEST_F(Mapping, NonFiniteValuesDoNotMap) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(drawing.MapX(nan).has_value());
    EXPECT_FALSE(drawing.MapY(std::numeric_limits<double>::infinity()).has_value());
    // A finite value can fail as well: 1e300 does not fit an int. GetIntX hides such a failure
    // behind 0, so callers who must notice it need MapX.
    EXPECT_FALSE(drawing.MapX(1e300).has_value());
    EXPECT_EQ(drawing.GetIntX(nan), 0);
}

TEST_F(Mapping, BackToWorldUnits) {
    drawing.Where = dWMF;
    EXPECT_DOUBLE_EQ(drawing.GetRealX(500), 256);
    // The way back flips y too: 250 units are 128 in the world, and 512 - 128 = 384.
    EXPECT_DOUBLE_EQ(drawing.GetRealY(250), 384);
    EXPECT_DOUBLE_EQ(drawing.GetRealWnz(256), 256);
    EXPECT_DOUBLE_EQ(drawing.Aspect(), 1);
}

TEST_F(Mapping, PrintScaleAndZoomAreInverse) {
    drawing.printWidthMM = 256;
    // The world is 512 wide and the print 256, so the scale is 512 x 1000 / 256 = 2000.
    EXPECT_EQ(drawing.Scale(1), 2000);
    EXPECT_DOUBLE_EQ(drawing.AdjustZoom(2000), 1);
}

struct WidthCase {
    const char* name;
    TWhere where;
    bool autoSize;
    double zoom;
    int papersize;
    double width;
    int expected;
    // Stands last with a default so that only the row that switches it off has to name it.
    bool scalePrintLines = true;
};

class LineWidth : public testing::TestWithParam<WidthCase> {};

TEST_P(LineWidth, FollowsTheTargetRule) {
    const WidthCase& c = GetParam();
    TRealDrawing drawing;
    drawing.Where = c.where;
    drawing.AutoSize = c.autoSize;
    drawing.Zoom = c.zoom;
    drawing.papersize = c.papersize;
    drawing.linew_ratio = c.papersize / 800.0;
    drawing.ScalePrintLines = c.scalePrintLines;
    EXPECT_EQ(drawing.ScaleLineWidth(c.width), c.expected);
}

// With a fitted screen Zoom drops out: 2.5 stays 2.5 and rounds to 2, not 7.5 to 8. Paper gives 3
// x 4000 / 800 = 15, or 3 x 2 = 6 without line scaling.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineWidth,
    testing::Values(WidthCase{"screen_thin_line_is_one_pixel", dScreen, true, 3, 0, 0.4, 1},
                    WidthCase{"screen_half_rounds_to_even", dScreen, true, 3, 0, 2.5, 2},
                    WidthCase{"paper_grows_with_page", dPrinter, false, 1, 4000, 3, 15},
                    WidthCase{"paper_unscaled_follows_zoom", dPrinter, false, 2, 4000, 3, 6, false},
                    WidthCase{"bitmap_without_fit_follows_zoom", dBitmap, false, 2, 0, 2, 4},
                    WidthCase{"metafile_always_follows_zoom", dWMF, true, 3, 0, 1, 3}),
    [](const testing::TestParamInfo<WidthCase>& row) { return std::string(row.param.name); });

struct FontCase {
    const char* name;
    TWhere where;
    double zoom;
    double fontMult;
    bool scalePrintFonts;
    double size;
    int expected;
};

class FontSize : public testing::TestWithParam<FontCase> {};

TEST_P(FontSize, FollowsTheTargetRule) {
    const FontCase& c = GetParam();
    TRealDrawing drawing;
    drawing.Where = c.where;
    drawing.Zoom = c.zoom;
    drawing.FontMult = c.fontMult;
    drawing.ScalePrintFonts = c.scalePrintFonts;
    drawing.PDF_SizeY = 4000;
    EXPECT_EQ(drawing.ScaleFontSize(c.size), c.expected);
}

// The bitmap row is 9 x 2000 / 512 = 35.2, and the pdf row is 9 x 4000 / 512 = 70.3, with its font
// multiplier of 5 unused. The printer row is 9 x 1.5 = 13.5, rounded to 14.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontSize,
    testing::Values(FontCase{"screen_follows_window_height", dScreen, 1, 1, true, 9, 9},
                    FontCase{"bitmap_follows_export_zoom", dBitmap, 2, 1, true, 9, 35},
                    FontCase{"printer_raised_by_font_multiplier", dPrinter, 1, 1.5, true, 9, 14},
                    FontCase{"printer_without_scaling_follows_zoom", dPrinter, 2, 1.5, false, 9,
                             18},
                    FontCase{"pdf_follows_page_extent", dPDF, 1, 5, true, 9, 70},
                    FontCase{"never_below_one", dScreen, 1, 1, true, 0.01, 1}),
    [](const testing::TestParamInfo<FontCase>& row) { return std::string(row.param.name); });

TEST_F(Mapping, BlackAndWhiteTurnsColoursBlackAndBrushesGrey) {
    EXPECT_EQ(drawing.BlackorColor(0x0000FF), 0x0000FF);
    drawing.BlackAndWhite = true;
    EXPECT_EQ(drawing.BlackorColor(0x0000FF), clBlack);
    EXPECT_EQ(drawing.BlackorColor(clWhite), clWhite);
    // The division truncates 76.7 to 76, which is 0x4C, and the same grey fills all three colour
    // bytes.
    EXPECT_EQ(drawing.GrayorColor(0x0000FF), 0x4C4C4C); // (77 * 255) div 256 = 76
}

} // namespace
} // namespace lomira
