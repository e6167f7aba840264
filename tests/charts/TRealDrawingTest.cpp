/*
 * Checks that a TRealDrawing records commands, replays them and measures them. Calls such as Line
 * or TextOutCentW append items in world units to DrawList; Draw later maps them to device units,
 * and FixedMetricsCanvas keeps what it draws as log lines that the tests compare as text.
 * CalcMaxSize and CalcRealMinMax work out the picture's extent from the same recording. The
 * expected numbers depend on the world window, the target's size and the canvas's fixed character
 * widths together.
 */
#include "charts/TRealDrawing.h"

#include "QStringPrinter.h"
#include "charts/FixedMetricsCanvas.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace lomira {
namespace {

// World 0..512 replayed 1:1 for the metafile target: x stays, y = 512 - y.
class Drawing : public testing::Test {
protected:
    // With both sizes equal to the 512-unit world span the metafile scale is exactly 1. Tests that
    // need another scale overwrite these sizes before drawing.
    Drawing() {
        drawing.WMF_SizeX = 512;
        drawing.WMF_SizeY = 512;
    }
    // Draw answers on two levels: an error, or a bool that is false when a gate stopped it. Both
    // must be good here, and the log is emptied first so that it holds one replay only.
    QStringList replay() {
        canvas.clearLog();
        const Result<bool> drawn = drawing.Draw(canvas, dWMF);
        EXPECT_TRUE(drawn && *drawn) << drawn.error().toStdString();
        return canvas.log();
    }

    TRealDrawing drawing;
    FixedMetricsCanvas canvas;
};

TEST_F(Drawing, RecordsCommandsWithTheirArguments) {
    drawing.LineC(1, 2, 3, 4, 0x0000FF);
    drawing.SetFont(QStringLiteral("Times New Roman"), 0, 0x00FF00, fsBold);
    drawing.TextOutRightH(10, 20, QStringLiteral("Y&*i&"));
    drawing.Circle(5, 6, 7);
    drawing.Polygon({{0, 0}, {1, 1}}, true);

    const TDrawList& list = drawing.DrawList;
    ASSERT_EQ(list.Count(), 8);
    const TDrawItem line = list.Item(0);
    EXPECT_EQ(line.dt, dtLineC);
    EXPECT_EQ((std::vector<double>{line.av1, line.av2, line.av3, line.av4, line.av5}),
              (std::vector<double>{1, 2, 3, 4, 255}));
    // SetFont records name, size (0 stored as 1), style and colour, in that order.
    EXPECT_EQ(list.Item(1).dt, dtFontName);
    EXPECT_EQ(list.Item(1).t, QStringLiteral("Times New Roman"));
    EXPECT_EQ(list.Item(2).dt, dtfontSize);
    EXPECT_EQ(list.Item(2).av1, 1);
    EXPECT_EQ(list.Item(3).dt, dtfontStyle);
    EXPECT_EQ(list.Item(4).dt, dtFontColor);
    EXPECT_EQ(drawing.CurFont.name, QStringLiteral("Times New Roman"));
    const TDrawItem text = list.Item(5);
    EXPECT_EQ(text.dt, dtTextRightUni);
    EXPECT_EQ(text.av3, vaCenter);
    EXPECT_EQ(list.Item(6).av3, 7);
    EXPECT_EQ(list.Item(7).t, QStringLiteral("<POLY OBJECT>"));
    EXPECT_EQ(list.Item(7).pointCount(), 2);
    // An index out of range, past the end or negative, yields a placeholder item instead of
    // failing.
    EXPECT_EQ(list.Item(8).t, QStringLiteral("?"));
    EXPECT_EQ(list.Item(-1).dt, dtLineto);
}

TEST_F(Drawing, CompositeRecordings) {
    drawing.DashLine(0, 0, 100, 0, 10); // 5 pieces, the first half of each drawn
    ASSERT_EQ(drawing.Drawcount(), 5);
    // A piece is a dash and an equal gap, 2 x 10 = 20 units, so piece 1 starts at 20 and its dash
    // ends at 30.
    EXPECT_EQ(drawing.DrawList.Item(1).av1, 20);
    EXPECT_EQ(drawing.DrawList.Item(1).av3, 30);
    drawing.Clear();
    drawing.DashLine(0, 0, 100, 0, 0);
    drawing.Frame(0, 0, 10, 10);
    drawing.TextOutJVert(5, 0, 100, taCenter, QStringLiteral("Y"));
    // The dash line with zero spacing and the frame come to four items together, which puts the
    // vertical text at index 4.
    ASSERT_EQ(drawing.Drawcount(), 5);
    EXPECT_EQ(drawing.DrawList.Item(4).dt, dtCentV);
    EXPECT_EQ(drawing.DrawList.Item(4).av3, 100);
    EXPECT_EQ(drawing.DrawList.Item(0).t, QString());
    drawing.TextOut(0, 0, QString(300, u'x'));
    EXPECT_EQ(drawing.DrawList.Item(5).t.size(), 255);
}

TEST_F(Drawing, DashLineOfMorePiecesThanTheGridLimitRecordsNothing) {
    const auto spaceFor = [](int pieces) { return 100.0 / 2 / pieces; };
    drawing.DashLine(0, 0, 100, 0, spaceFor(kMaxPatternLines));
    EXPECT_EQ(drawing.Drawcount(), kMaxPatternLines);
    drawing.Clear();
    // One piece over the limit drops the whole line; it is not cut down to the first
    // kMaxPatternLines pieces.
    drawing.DashLine(0, 0, 100, 0, spaceFor(kMaxPatternLines + 1));
    EXPECT_EQ(drawing.Drawcount(), 0);
}

TEST_F(Drawing, ReplaysMappedPrimitivesWithScaledPen) {
    drawing.SetPen(0x0000FF, 2, psDash, pmCopy);
    drawing.Line(0, 0, 512, 512);
    drawing.Rectangle(10, 20, 30, 40);
    drawing.Circle(100, 100, 20);
    drawing.Polygon({{0, 0}, {10, 0}, {10, 10}}, false);
    const QStringList log = replay();
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[0], QStringLiteral("line 0,512 512,0 [pen #0000ff w2 s1]"));
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("rectangle 10,492 30,472 ")));
    EXPECT_TRUE(log[1].endsWith(QStringLiteral("[brush #ffffff s1]")));
    // The third argument of Circle is a diameter: 20 comes out as radius 10.
    EXPECT_TRUE(log[2].startsWith(QStringLiteral("ellipse 100,412 r10 ")));
    // An outline polygon is closed by repeating its first point.
    EXPECT_TRUE(log[3].startsWith(QStringLiteral("polyline 0,512 10,512 10,502 0,512 ")));
    EXPECT_EQ(drawing.LastDrawrect, QRect(QPoint(0, 0), QPoint(512, 512)));
    EXPECT_TRUE(drawing.ready());
}

TEST_F(Drawing, RightAlignedTextWithSubscriptIsPlacedByItsCodeFreeWidth) {
    drawing.SetFontSize(9); // 12 pixels: characters 6 wide
    drawing.TextOutRight(400, 300, QStringLiteral("Y&*i&"));
    const QStringList log = replay();
    // The codes split the text into two canvas calls. The subscript starts one pixel after the Y:
    // 388 + 6 + 1 = 395.
    ASSERT_EQ(log.size(), 2);
    // Width of "Yi" is 12, so the text starts at 388; its top is at the anchor.
    EXPECT_EQ(log[0], QStringLiteral("text 388,212 a=0 [Arial 9 #000000] Y"));
    // Subscript at round(0.7 x 9) = 6 points (8 pixels): top 212 + 12 - 6.
    EXPECT_EQ(log[1], QStringLiteral("text 395,218 a=0 [Arial 6 #000000] i"));
}

TEST_F(Drawing, TextAnchoringByKind) {
    drawing.SetFontSize(9);
    drawing.TextOutCentUni(100, 100, QStringLiteral("abcd  "), vaTop);
    drawing.TextOutLeftCentH(100, 100, QStringLiteral("x&^2&"));
    drawing.TextOutCentW(100, 100, 50, QStringLiteral("ab"));
    drawing.TextOutTopVert(100, 100, QStringLiteral("abc"));
    drawing.SymbTextOut(0, 0, QStringLiteral("&gm&"));
    const QStringList log = replay();
    ASSERT_EQ(log.size(), 6);
    // Trailing blanks do not count: "abcd" is 24 wide and starts at 100 - 12 = 88. The anchor lies
    // at 512 - 100 = 412, and vaTop sets the 12-pixel text above it, at 400.
    EXPECT_EQ(log[0], QStringLiteral("text 88,400 a=0 [Arial 9 #000000] abcd"));
    EXPECT_EQ(log[1], QStringLiteral("text 100,406 a=0 [Arial 9 #000000] x"));
    EXPECT_EQ(log[2], QStringLiteral("text 107,404 a=0 [Arial 6 #000000] 2"));
    // The width of 50 is a field that starts at the anchor, so "ab" begins at 100 + (50 - 12) / 2
    // = 119.
    EXPECT_EQ(log[3], QStringLiteral("text 119,412 a=0 [Arial 9 #000000] ab"));
    // Turned by 90 degrees, the text starts its own length of 18 below the anchor, 412 + 18 = 430,
    // and so ends at it.
    EXPECT_EQ(log[4], QStringLiteral("text 100,430 a=90 [Arial 9 #000000] abc"));
    EXPECT_EQ(log[5], QStringLiteral("text 0,512 a=0 [Arial 9 #000000] μ"));
}

TEST_F(Drawing, GridLinesLieStrictlyInsideThePlotArea) {
    drawing.PrintGrid = true;
    drawing.GridRect.px = 0;
    drawing.GridRect.py = 0;
    drawing.GridRect.kx = 100;
    drawing.GridRect.ky = 100;
    drawing.GridRect.dx = 25;
    drawing.GridRect.dy = 50;
    drawing.GridRect.edgeLines = true;
    const QStringList log = replay();
    // Vertical lines at 25, 50 and 75, a horizontal one at 50 and one polyline for the edges make
    // five. Grid lines at 0 and 100 would fall on the border of the area and are left out.
    ASSERT_EQ(log.size(), 5);
    EXPECT_EQ(log[0], QStringLiteral("line 25,512 25,412 [pen #c0c0c0 w1 s0]"));
    EXPECT_EQ(log[3], QStringLiteral("line 0,462 100,462 [pen #c0c0c0 w1 s0]"));
    EXPECT_TRUE(log[4].startsWith(QStringLiteral("polyline 0,412 0,512 100,512 [pen #000000")));
}

TEST_F(Drawing, FrameIsDrawnLastWithItsPen) {
    drawing.Border.visible = true;
    drawing.Border.Line = TLineProp{0x00FF00, 3, psSolid};
    drawing.Border.Rect = TRealRect{0, 500, 500, 0};
    drawing.Line(1, 1, 2, 2);
    const QStringList log = replay();
    // The frame is set up before the line is recorded, yet it follows the line in the log.
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[1],
              QStringLiteral("polyline 0,12 500,12 500,512 0,512 0,12 [pen #00ff00 w3 s0]"));
}

TEST_F(Drawing, CommandThatCannotBeMappedIsReportedAndStopsTheReplay) {
    drawing.Line(0, 0, 1, 1);
    drawing.Line(0, std::numeric_limits<double>::quiet_NaN(), 1, 1);
    drawing.Line(0, 0, 2, 2);
    const Result<bool> drawn = drawing.Draw(canvas, dWMF);
    ASSERT_FALSE(drawn);
    // The index in the message counts from zero: 1/3 is the second of three items.
    EXPECT_EQ(drawn.error(), QStringLiteral("Błąd przy rysowaniu elementu nr 1/3"));
    EXPECT_FALSE(drawing.ready());
    EXPECT_EQ(canvas.log().size(), 1);
}

TEST_F(Drawing, GateStopsTheReplayBetweenCommands) {
    drawing.Line(0, 0, 1, 1);
    drawing.Line(0, 0, 2, 2);
    // The gate gets an item's index before that item is drawn: 0 passes, 1 is refused, so one line
    // reaches the canvas.
    const Result<bool> complete =
        drawing.Draw(canvas, dWMF, [](int index, int) { return index < 1; });
    ASSERT_TRUE(complete) << "a stop is no failure";
    EXPECT_FALSE(*complete);
    EXPECT_EQ(canvas.log().size(), 1);
}

TEST_F(Drawing, ExtentPassSnapsNearEdgesToTheFrame) {
    drawing.WMF_SizeX = 1000;
    drawing.WMF_SizeY = 1000;
    drawing.Zoom = 3;
    drawing.Line(0, 0, 600, 100); // far right of the frame's 977
    // The line ends at 600 x 1000 / 512 = 1171.9, rounded to 1172. Zoom neither enters that number
    // nor is changed by the measuring.
    ASSERT_TRUE(drawing.CalcMaxSize());
    EXPECT_EQ(drawing.AbsoluteRect, QRect(QPoint(0, 0), QPoint(1172, 1000)));
    EXPECT_EQ(drawing.Zoom, 3);

    drawing.Clear_Uni(true);
    drawing.Line(0, 0, 505, 100); // 9 units past the frame: pulled onto it
    ASSERT_TRUE(drawing.CalcMaxSize());
    EXPECT_EQ(drawing.AbsoluteRect, QRect(QPoint(0, 0), QPoint(977, 1000)));
}

TEST_F(Drawing, WorldExtentWidensTheWorldWindow) {
    drawing.WMF_SizeX = 1000;
    drawing.WMF_SizeY = 1000;
    drawing.Line(0, 0, 600, 100);
    const TRealRect world = drawing.CalcRealMinMax();
    // One device unit is 0.512 world units, so 1172 comes back as 600.064; the tolerance allows
    // for about one unit of rounding.
    EXPECT_NEAR(world.right, 600, 0.6); // device 1172 back in world units
    EXPECT_EQ(world.left, 0);
    EXPECT_EQ(world.top, 512);
    EXPECT_EQ(world.bottom, 0);
}

TEST_F(Drawing, PdfPreparationPlacesThePictureInsideTheMargins) {
    // Margins convert as millimetres x 600 / 25.4: 13 gives 307, 15 gives 354, 10 gives 236. The
    // width left over is 4961 - 307 - 236 = 4418.
    drawing.Initialize_PDF(4961, 600, 13, 15, 10, 10);
    EXPECT_EQ(drawing.offsetX, 307);
    EXPECT_EQ(drawing.offsetY, 354);
    EXPECT_EQ(drawing.offsetD, 236);
    EXPECT_EQ(drawing.papersize, 4418);
    drawing.Where = dPDF;
    EXPECT_EQ(drawing.SizeX(), 4418);
    EXPECT_DOUBLE_EQ(drawing.linew_ratio, 4418 / 800.0);
    EXPECT_DOUBLE_EQ(drawing.FontMult, 4418 / 800.0 / 4);
    // Initialize_PDF works out FontMult from this flag, so the call has to be repeated after the
    // change.
    drawing.ScalePrintFonts = false;
    drawing.Initialize_PDF(4961, 600, 13, 15, 10, 10);
    EXPECT_EQ(drawing.FontMult, 1);
}

TEST_F(Drawing, ExtentPassReportsAFailingCommand) {
    drawing.Line(0, 0, std::numeric_limits<double>::infinity(), 1);
    const Status measured = drawing.CalcMaxSize();
    ASSERT_FALSE(measured);
    EXPECT_EQ(measured.error(), QStringLiteral("Błąd przy obliczaniu rozmiarów  elementu nr 0/1"));
}

TEST_F(Drawing, ClearKeepsZoomOnlyWhenAskedAndResetsOddRatio) {
    drawing.Zoom = 2;
    drawing.Ratio = 7;
    drawing.offsetX = 5;
    drawing.Border.Rect.right = 0;
    drawing.Clear_Uni(true);
    EXPECT_EQ(drawing.Zoom, 2);
    EXPECT_EQ(drawing.Ratio, 1);
    EXPECT_EQ(drawing.offsetX, 0);
    EXPECT_EQ(drawing.Border.Rect.right, 500);
    drawing.Clear();
    EXPECT_EQ(drawing.Zoom, 1);
}

TEST_F(Drawing, MaxXMovesAnUnsetFrameEdge) {
    drawing.Border.Rect.right = 0;
    drawing.setMaxX(300);
    EXPECT_EQ(drawing.Border.Rect.right, 300);
    // An edge of 0 counts as unset and takes the new maximum; once it is 300, a later maximum
    // leaves it alone.
    drawing.setMaxX(400);
    EXPECT_EQ(drawing.Border.Rect.right, 300);
}

} // namespace
} // namespace lomira
