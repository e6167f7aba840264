/*
 * Checks the chart class by what it records rather than by pixels: drawing calls append commands
 * to a list, and the tests filter that list by kind and compare coordinates and texts. One fixture
 * prepares a chart with known axis ranges, so expected positions can be worked out by hand from
 * the panel size, the margins and the scale. Further tests cover failures collected in the
 * recording status, restored defaults, and settings that go to an ini file and back. Ranges and
 * options have to be set before the drawing call whose commands are examined.
 */
#include "charts/TRGraph.h"

#include "QStringPrinter.h"
#include "charts/TMyInifile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace lomira {
namespace {

// The default panel 500 × 500 with margins 14, 12, 10, 12 per cent: the plot
// runs from x 70 to 450 and from y 60 to 440.
class Chart : public testing::Test {
protected:
    // ApplyAutoScale widens the data range to round ends. The expected positions and label lists
    // below rest on the ends and steps noted here, so changing either call changes most of them.
    Chart() {
        chart.Axis[axBottom].ApplyAutoScale(0, 10); // 0 … 12, step 2
        chart.Axis[axLeft].ApplyAutoScale(3, 7.9);  // 2.5 … 8, step 0.5
    }

    // Recorded commands of one kind.
    std::vector<TDrawItem> recorded(TDrawType kind) const {
        std::vector<TDrawItem> items;
        for (const TDrawItem& item : chart.DrawList.Lines())
            if (item.dt == kind)
                items.push_back(item);
        return items;
    }
    QStringList texts(TDrawType kind) const {
        QStringList result;
        for (const TDrawItem& item : recorded(kind))
            result << item.t;
        return result;
    }
    // Lines from (x1, y1) to (x2, y2) as recorded.
    int linesBetween(double x1, double y1, double x2, double y2) const {
        // qFuzzyCompare works relative to the size of its arguments and is of no use when one of
        // them is 0, so both sides are shifted by 1. The direction counts: a line recorded from
        // its other end is not found.
        int n = 0;
        for (const TDrawItem& item : recorded(dtLine))
            if (qFuzzyCompare(item.av1 + 1, x1 + 1) && qFuzzyCompare(item.av2 + 1, y1 + 1) &&
                qFuzzyCompare(item.av3 + 1, x2 + 1) && qFuzzyCompare(item.av4 + 1, y2 + 1))
                ++n;
        return n;
    }
    // Position on the left axis for the fixture's range 2.5 to 8, worked out apart from the
    // chart's own mapping. For 5 it gives 2.5 / 5.5 * 380 + 60, about 232.7.
    double yOf(double v) const { return (v - 2.5) / 5.5 * 380 + 60; }
    double xOf(double v) const { return v / 12 * 380 + 70; }

    TRGraph chart;
};

TEST_F(Chart, PlotAreaFollowsPanelAndMargins) {
    EXPECT_DOUBLE_EQ(chart.GLeft(), 70);
    EXPECT_DOUBLE_EQ(chart.GRight(), 450);
    EXPECT_DOUBLE_EQ(chart.GBottom(), 60);
    EXPECT_DOUBLE_EQ(chart.GTop(), 440);
    EXPECT_DOUBLE_EQ(chart.GWidth(), 380);
    // Tick lengths follow the margin they stand in: 12 per cent of the left margin of 70 is 8.4,
    // and a minor tick takes 6 per cent of the bottom margin of 60, which is 3.6.
    EXPECT_DOUBLE_EQ(chart.TickLen(axLeft), 8.4);
    EXPECT_DOUBLE_EQ(chart.MinorTickLen(axBottom), 3.6);
    chart.SetSize(1000, 400);
    // The offset moves the whole plot and does not narrow it: the left edge is 140 + 5 and the
    // right edge 900 + 5, so the width stays 760.
    chart.LeftOffset = 5;
    EXPECT_DOUBLE_EQ(chart.GLeft(), 145);
    EXPECT_DOUBLE_EQ(chart.GRight(), 905);
    EXPECT_DOUBLE_EQ(chart.GHeight(), 304);
    EXPECT_DOUBLE_EQ(chart.PosX(6), 145 + 760.0 / 2);
    EXPECT_DOUBLE_EQ(chart.PosY(2.5), 48);
}

TEST_F(Chart, LogarithmicPositions) {
    // The Logarithmic flag is left alone here, since LogPosY uses logarithms without it. Three
    // decades share the height of 380, so 10 lies one third of the way up.
    chart.Axis[axLeft].AutoMin = 1;
    chart.Axis[axLeft].AutoMax = 1000;
    EXPECT_DOUBLE_EQ(chart.LogPosY(1), 60);
    EXPECT_DOUBLE_EQ(chart.LogPosY(10), 60 + 380.0 / 3);
    // Zero has no logarithm; the result is the fixed value -3, which lies outside the panel.
    EXPECT_DOUBLE_EQ(chart.LogPosY(0), -3);
    // A range that starts at 0 has no logarithm for its lower end either, yet its maximum must
    // still land on the top edge.
    chart.Axis[axLeft].AutoMin = 0;
    EXPECT_DOUBLE_EQ(chart.LogPosY(1000), 440);
}

// A position inside the plot gives back the values that map there, on a linear and on a
// logarithmic left axis; outside the plot there is none.
TEST_F(Chart, ValuesAtAPositionInvertTheMapping) {
    // Both ends of the range are among the values, so a position exactly on the plot's edge still
    // has to give a value.
    for (const double v : {0.0, 3.5, 12.0})
        EXPECT_NEAR(*chart.ValueAtX(chart.PosX(v)), v, 1e-12);
    for (const double v : {2.5, 5.0, 8.0})
        EXPECT_NEAR(*chart.ValueAtY(chart.PosY(v)), v, 1e-12);
    EXPECT_FALSE(chart.ValueAtX(chart.GLeft() - 1));
    EXPECT_FALSE(chart.ValueAtY(chart.GTop() + 1));
    // ValueAtY and PosYAxis choose the scale by this flag, so it has to be set before either is
    // called.
    chart.Axis[axLeft].Logarithmic = true;
    chart.Axis[axLeft].AutoMin = 1;
    chart.Axis[axLeft].AutoMax = 1000;
    // The tolerance grows with the value, because an error in the logarithm becomes a relative
    // error once it is raised back.
    for (const double v : {1.0, 10.0, 420.0})
        EXPECT_NEAR(*chart.ValueAtY(chart.PosYAxis(v)), v, 1e-9 * v);
}

TEST_F(Chart, AxesRecordLinesTicksAndLabels) {
    chart.DrawAxis();
    // Axis lines of all four axes.
    EXPECT_EQ(linesBetween(70, 60, 70, 440), 1);
    EXPECT_EQ(linesBetween(450, 60, 450, 440), 1);
    EXPECT_EQ(linesBetween(70, 440, 450, 440), 1);
    EXPECT_EQ(linesBetween(70, 60, 450, 60), 1);
    // Left: a major tick and a label every 0.5 from 2.5 to 8, right-aligned,
    // one minor tick between them.
    EXPECT_EQ(texts(dtTextRightUni), QStringList({"2,5", "3", "3,5", "4", "4,5", "5", "5,5", "6",
                                                  "6,5", "7", "7,5", "8"}));
    for (double v = 2.5; v <= 8; v += 0.5)
        EXPECT_EQ(linesBetween(70, yOf(v), 70 - 8.4, yOf(v)), 1) << v;
    // With one minor tick per interval it falls halfway, at 2.75, and is half as long as a major
    // one.
    EXPECT_EQ(linesBetween(70, yOf(2.75), 70 - 4.2, yOf(2.75)), 1);
    const TDrawItem firstLabel = recorded(dtTextRightUni).front();
    // The label ends 4.2 beyond the tip of the tick, at 57.4, so that its text does not touch the
    // tick.
    EXPECT_DOUBLE_EQ(firstLabel.av1, 70 - 8.4 - 4.2);
    EXPECT_DOUBLE_EQ(firstLabel.av2, 60);
    EXPECT_EQ(firstLabel.av3, vaCenter);
    // Bottom: labels centred below the ticks; right and top axes show none.
    const QStringList bottomLabels{"0", "2", "4", "6", "8", "10", "12"};
    EXPECT_EQ(texts(dtTextCentUni), bottomLabels);
    // The fourth label, for the value 6, stands in the middle of the 0 to 12 axis: 70 + 380 / 2 =
    // 260.
    const TDrawItem six = recorded(dtTextCentUni).at(3);
    EXPECT_DOUBLE_EQ(six.av1, 260);
    EXPECT_DOUBLE_EQ(six.av2, 60 - 7.2 - 3.6);
    EXPECT_EQ(six.av3, vaBottom);
}

TEST_F(Chart, AxisTitlesAndHiddenAxes) {
    chart.Axis[axLeft].Title.Text = QStringLiteral("Absorbancja");
    chart.Axis[axBottom].Title.Text = QStringLiteral("Stężenie [mg/l]");
    chart.Axis[axRight].visible = false;
    chart.Axis[axTop].visible = false;
    chart.DrawAxis();
    EXPECT_EQ(linesBetween(450, 60, 450, 440), 0);
    // A centred vertical title is written centred on the plot's height.
    bool leftTitle = false;
    // The title is searched for by its text among all commands, because a vertical text is not
    // tied here to one command kind.
    for (const TDrawItem& item : chart.DrawList.Lines())
        if (item.t == QStringLiteral("Absorbancja")) {
            leftTitle = true;
            // The title stands 30 per cent of the left margin away from the axis, at x 49.
            EXPECT_DOUBLE_EQ(item.av1, 70 - 70 * 0.3);
        }
    EXPECT_TRUE(leftTitle);
    EXPECT_TRUE(texts(dtTextCentUni).contains(QStringLiteral("Stężenie [mg/l]")));
}

TEST_F(Chart, LogarithmicAxisTicksEveryDecade) {
    TRAxis& y = chart.Axis[axLeft];
    y.Logarithmic = true;
    y.AutoMin = 1;
    y.AutoMax = 1000;
    chart.Axis[axRight].visible = false;
    chart.DrawAxis();
    EXPECT_EQ(texts(dtTextRightUni), QStringList({"1", "10", "100", "1000"}));
    EXPECT_EQ(linesBetween(70, chart.LogPosY(100), 70 - 8.4, chart.LogPosY(100)), 1);
    // Nine minor ticks in each decade above the first.
    int minor = 0;
    // Minor ticks are told from major ones by their end point: both start at x 70, but a minor one
    // stops at 65.8 and a major one at 61.6. Three decades with nine each make 27.
    for (const TDrawItem& item : recorded(dtLine))
        minor += item.av1 == 70 && qFuzzyCompare(item.av3, 70 - 4.2);
    EXPECT_EQ(minor, 27);
}

TEST_F(Chart, BottomTicksAskWhetherTheyAreShown) {
    chart.Axis[axRight].visible = false;
    chart.Axis[axTop].visible = false;
    std::vector<double> asked;
    // The left axis stays visible, so the check on the axis number also shows that its ticks do
    // not go through this callback. A refused value loses its label, while the values after it are
    // still handled.
    chart.FOnAxisLabelVisible = [&](int axis, double value, bool& isVisible) {
        EXPECT_EQ(axis, axBottom);
        asked.push_back(value);
        isVisible = value != 4;
    };
    chart.DrawAxis();
    EXPECT_EQ(texts(dtTextCentUni), QStringList({"0", "2", "6", "8", "10", "12"}));
    EXPECT_FALSE(asked.empty());
}

TEST_F(Chart, UnusableUserStepsDrawWithTheComputedStep) {
    // AutIncr has to be off for the user's step to count. A step of 1e-12 would mean trillions of
    // ticks over a range of 5.5, and a step of -4 would never reach the upper end.
    chart.Axis[axLeft].AutIncr = false;
    chart.Axis[axLeft].Increment = 1e-12;
    chart.Axis[axBottom].AutIncr = false;
    chart.Axis[axBottom].Increment = -4;
    chart.DrawAxis();
    chart.SetGrid();
    // The computed steps are back: 0.5 from 2.5 to 8 gives 12 labels, and 2 from 0 to 12 gives 7.
    EXPECT_EQ(texts(dtTextRightUni).size(), 12);
    EXPECT_EQ(texts(dtTextCentUni).size(), 7);
    EXPECT_DOUBLE_EQ(chart.GridRect.dy, 380 * 0.5 / 5.5);
}

// An axis whose range does not map is left out and named to the caller; the other axes are
// drawn. The right axis follows the left one, so both are named.
TEST_F(Chart, AnAxisThatCannotBeDrawnIsNamedToTheCallerAndTheOthersAreDrawn) {
    // An infinite upper end leaves no finite scale to place a tick or label with.
    chart.Axis[axLeft].AutoMax = std::numeric_limits<double>::infinity();
    chart.Axis[axRight].visible = true;
    chart.DrawAxis();
    EXPECT_TRUE(texts(dtTextRightUni).isEmpty());
    EXPECT_EQ(texts(dtTextCentUni).size(), 7) << "the bottom axis is drawn";
    EXPECT_EQ(chart.RecordingStatus().error(),
              QStringLiteral("Błąd przy wykreślaniu lewej osi\nBłąd przy wykreslaniu prawej osi"));
    // A second drawing fails on the same two axes. The status still holds two messages, hence a
    // single line break between them.
    chart.DrawAxis();
    EXPECT_EQ(chart.RecordingStatus().error().count(QLatin1Char('\n')), 1) << "each one once";
}

TEST_F(Chart, GridCellsFollowTheSteps) {
    chart.SetGrid();
    // Cells are counted from the steps: 12 / 2 gives 6 columns and 5.5 / 0.5 gives 11 rows. The
    // minor grid halves a column, so its dx is 380 / 12.
    EXPECT_DOUBLE_EQ(chart.GridRect.dx, 380.0 / 6);
    EXPECT_EQ(chart.GridRect.nx, 6);
    EXPECT_EQ(chart.GridRect.ny, 11);
    EXPECT_TRUE(chart.GridRect.edgeLines);
    EXPECT_EQ(chart.GridRect.color, 0x808080);
    EXPECT_DOUBLE_EQ(chart.MinorGridRec.dx, 380.0 / 12);
    EXPECT_FALSE(chart.MinorGridRec.edgeLines);
    EXPECT_EQ(chart.ChartRect.left, 70);
    // The top is the larger number, because chart coordinates grow upwards from the bottom edge.
    EXPECT_EQ(chart.ChartRect.top, 440);
}

TEST_F(Chart, ExtraLinesInsideTheRangeOnly) {
    // The same variable is changed and added again for each line, which works because every added
    // entry keeps the values it had at the time of the call.
    TExtraLine line = chart.Extralines.DefaultLine();
    line.value = 2.5; // the axis minimum: left out
    chart.Extralines.Add(QStringLiteral("dolna"), line);
    line.value = 8; // the axis maximum: drawn
    line.Labels.visible = true;
    line.Labels.koma = 2;
    line.Line = TLineProp{0x0000FF, 2, psDash};
    chart.Extralines.Add(QStringLiteral("górna"), line);
    line.direction = dVertical;
    line.value = 6;
    line.Labels.visible = false;
    chart.Extralines.Add(QStringLiteral("środek"), line);
    line.value = 12; // the end of the x axis: left out
    chart.Extralines.Add(QStringLiteral("koniec"), line);
    chart.DrawExtraLines();

    // DrawAxis is not called in this test, so a line along the plot's edge can only be an extra
    // line. Otherwise the axis lines would be counted here too.
    EXPECT_EQ(linesBetween(70, 60, 450, 60), 0);
    EXPECT_EQ(linesBetween(70, 440, 450, 440), 1);
    EXPECT_EQ(linesBetween(260, 60, 260, 440), 1);
    EXPECT_EQ(linesBetween(450, 60, 450, 440), 0);
    EXPECT_EQ(texts(dtTextCentUni), QStringList({"górna"}));
    // Two decimals come from koma = 2, with a decimal comma. The vertical line has its label
    // switched off, so this is the only value written.
    EXPECT_EQ(texts(dtTextLeftUni), QStringList({"8,00"}));
    // The value stands right of the plot, one tenth of the right margin of 50 past the edge, at
    // 455.
    EXPECT_DOUBLE_EQ(recorded(dtTextLeftUni).front().av1, 450 + 50 * 0.1);
    bool verticalTitle = false;
    for (const TDrawItem& item : chart.DrawList.Lines())
        verticalTitle = verticalTitle || item.t == QStringLiteral("środek");
    EXPECT_TRUE(verticalTitle);
    // The dashed pen has to be put back to solid at the end, or whatever is recorded next would be
    // drawn dashed as well.
    EXPECT_EQ(chart.DrawList.Lines().back().dt, dtPenStyle);
    EXPECT_EQ(chart.DrawList.Lines().back().av1, psSolid);
}

TEST_F(Chart, MarksInsideTheRangeWithTheirLabels) {
    chart.Series.Add(QStringLiteral("punkty"));
    chart.Series.Marks(0).labels.visible = true;
    chart.DrawMark(0, 6, 5);
    chart.DrawMark(0, 13, 5);  // beyond the x axis
    chart.DrawMark(0, 6, 2.4); // below the y axis
    // With acAll the numbers are taken as chart positions, with neither mapping nor range check.
    // That is why 100, 100 is drawn although both lie beyond the axes.
    chart.DrawMark(0, 100, 100, acAll);
    const std::vector<TDrawItem> circles = recorded(dtCircle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_DOUBLE_EQ(circles[0].av1, 260);
    EXPECT_DOUBLE_EQ(circles[0].av2, yOf(5));
    // The mark's width counts in thousandths of the plot width: 10 of 1000 on 380 gives 3.8.
    EXPECT_DOUBLE_EQ(circles[0].av3, 380 * 10 / 1000.0);
    EXPECT_DOUBLE_EQ(circles[1].av1, 100);
    EXPECT_EQ(texts(dtTextCentUni), QStringList({"6; 5", "100; 100"}));
    EXPECT_EQ(recorded(dtTextCentUni).front().av2, yOf(5) + 1.9);
    // The last command sets the brush colour again, so the fill of a mark does not carry over to
    // later shapes.
    EXPECT_EQ(chart.DrawList.Lines().back().dt, dtBrushColor);
}

TEST_F(Chart, MarkShapesAndHiddenMarks) {
    // Nine series have the indexes 0 to 8, which makes 9 the first index without a mark. The
    // failing calls further down rely on that.
    for (int i = 0; i < 9; ++i)
        chart.Series.Add(QString::number(i));
    EXPECT_EQ(chart.Series.Marks(1).shape, znKwadrat);
    EXPECT_EQ(chart.Series.Marks(1).Line.color, 0x0000FF);
    EXPECT_EQ(chart.Series.Marks(5).shape, znTrojkat);
    EXPECT_TRUE(chart.Series.Serie(0).Linevisible);
    EXPECT_FALSE(chart.Series.Serie(1).Linevisible);
    chart.Series.SetMarkShape(2, znX);
    chart.Series.SetMarksVisible(3, false);
    chart.Series.SetMarkShape(4, znPlus);
    chart.DrawMark(1, 6, 5);
    chart.DrawMark(5, 6, 5);
    chart.DrawMark(2, 6, 5);
    chart.DrawMark(3, 6, 5);
    chart.DrawMark(4, 6, 5);
    // Only marks 1 and 5 are polygons, a square with four points and a triangle with three. Mark 3
    // is hidden and must add nothing to either list.
    const std::vector<TDrawItem> polygons = recorded(dtPolygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].pointCount(), 4);
    EXPECT_EQ(polygons[1].pointCount(), 3);
    EXPECT_EQ(recorded(dtLine).size(), 4u); // the cross and the plus
    EXPECT_TRUE(chart.RecordingStatus());
    // Two failing marks and the next good one: the failure is given back once, to the caller.
    chart.DrawMark(9, 6, 5);
    chart.DrawMark(9, 7, 5);
    chart.DrawMark(1, 6, 5);
    // The third polygon is the square drawn after the two failures.
    EXPECT_EQ(recorded(dtPolygon).size(), 3u) << "drawing goes on past a failing mark";
    EXPECT_EQ(chart.RecordingStatus().error(), QStringLiteral("błąd przy wykreślaniu znaczka "));
    // Clear drops the kept failure too, so the chart can be used again with a good status.
    chart.Clear();
    EXPECT_TRUE(chart.RecordingStatus());
}

TEST_F(Chart, TitleInscriptionRegressionInfoAndNames) {
    chart.Title.Text = QStringList{"Krzywa", "Fe"};
    chart.BottomInscription.Text = QStringList{"stopka"};
    chart.RegrInfo.Text = QStringList{"y = a&*1&x", "r = 0,999"};
    chart.DrawTitle();
    chart.DrawRegrInfo();
    chart.DrawAxisName();
    const std::vector<TDrawItem> centred = recorded(dtTextCentUni);
    ASSERT_EQ(centred.size(), 4u);
    EXPECT_EQ(centred[0].t, QStringLiteral("Krzywa"));
    EXPECT_DOUBLE_EQ(centred[0].av1, 260);
    // The first title line stands one tenth of the top margin above the plot, at 446, centred on
    // the plot's width and not on the panel's. The next line follows below it.
    EXPECT_DOUBLE_EQ(centred[0].av2, 440 + 60 * 0.1);
    EXPECT_LT(centred[1].av2, centred[0].av2);
    EXPECT_EQ(centred[2].t, QStringLiteral("stopka"));
    // The inscription's anchor is 6 below the panel's lower edge, so its position is negative.
    EXPECT_DOUBLE_EQ(centred[2].av2, 60 - 60 - 6);
    EXPECT_EQ(centred[3].t, QStringLiteral("Y"));
    EXPECT_DOUBLE_EQ(centred[3].av2, 440 + 3 * 60 * 0.1);
    const std::vector<TDrawItem> left = recorded(dtTextLeftUni);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].t, QStringLiteral("y = a&*1&x"));
    // The regression text starts 38 inside the plot, one tenth of its width, and its second line
    // lies 380 / 12 lower than the first.
    EXPECT_DOUBLE_EQ(left[0].av1, 70 + 38);
    EXPECT_DOUBLE_EQ(left[1].av2, 440 - 38 - 380.0 / 12);
    EXPECT_EQ(left[2].t, QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(left[2].av1, 450 + 2 * 50 * 0.1);
}

TEST(ChartDefaults, RestoreDefaultsUsesTheProgramFonts) {
    TRGraph chart(ChartFontNames{QStringLiteral("Serif"), QStringLiteral("Sans")});
    EXPECT_EQ(chart.Axis[axLeft].Labels.font.name, QStringLiteral("Sans"));
    EXPECT_EQ(chart.Axis[axLeft].NameFont.name, QStringLiteral("Serif"));
    EXPECT_EQ(chart.Title.firstlinefont.size, 12);
    EXPECT_FALSE(chart.Axis[axRight].TicksVisible);
    chart.Series.Add(QStringLiteral("a"));
    // A newly added mark has width 10, but RestoreDefaults gives it 14, as checked below. The two
    // defaults differ, so a test on mark size must know which one applies.
    EXPECT_EQ(chart.Series.Marks(0).width, 10);
    EXPECT_EQ(chart.Series.Marks(0).labels.font.name, QStringLiteral("Sans"));
    chart.LeftMargC = 30;
    chart.Series.SetMarksWidth(0, 3);
    bool called = false;
    chart.FOnGetDefaults = [&] { called = true; };
    chart.RestoreDefaults();
    EXPECT_TRUE(called);
    EXPECT_EQ(chart.LeftMargC, 14);
    EXPECT_EQ(chart.Series.Marks(0).width, 14);
    // The callback is set after the series was added, so the plus can only come from
    // RestoreDefaults asking it again for the existing mark.
    chart.Series.FOnGetDefMark = [](int, TMarks& marks) { marks.shape = znPlus; };
    chart.RestoreDefaults();
    EXPECT_EQ(chart.Series.Marks(0).shape, znPlus);
}

// A file that cannot be opened gives an empty array, the same as an empty file. The caller
// therefore asserts that both saves succeeded before comparing contents.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A chart with one series and one extra line, every kind of value changed.
void makeEdited(TRGraph& chart) {
    // Entry 0 of the series and of the extra lines is edited below, so the chart passed in should
    // have none yet.
    chart.Series.Add(QStringLiteral("s"));
    chart.Extralines.Add(QStringLiteral("UCL"), chart.Extralines.DefaultLine());
    TRAxis& left = chart.Axis[axLeft];
    left.Line = TLineProp{0x123456, 3, psDot};
    left.MinorCount = 4;
    left.TicksLength = 20.5;
    left.Labels = TLabels{
        false, TFontInfo{QStringLiteral("Courier"), 13, fsBold | fsItalic, 0x00FF00}, 12.5, 3};
    left.Title.dist = 25;
    left.Title.align = taRightJustify;
    left.SetName(QStringLiteral("Absorbancja"));
    chart.Axis[axTop].visible = false;
    chart.LeftMargC = 17.5;
    chart.BackColor = 0xF0F0F0;
    chart.Border.Line.color = 0x0000FF;
    chart.GridRect.style = psDash;
    chart.MinorGridRec.color = 0x00FFFF;
    chart.Title.nextlinefont.size = 15;
    chart.Title.align = taLeftJustify;
    chart.RegrInfo.distY = 33;
    TMarks& marks = chart.Series.Marks(0);
    marks.shape = znTrojkat;
    marks.width = 7.5;
    marks.transparent = true;
    marks.labels.koma = 1;
    chart.Series.Serie(0).seriesline.width = 4;
    TExtraLine& line = chart.Extralines.ELine(0);
    line.labelpos = lpBottom;
    line.align = taRightJustify;
    line.Labels.visible = true;
    line.font.style = fsUnderline;
    chart.AutoSize = false;
}

TEST(ChartSettings, SavedSettingsReadBackTheSame) {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("wykres.ini"));
    TRGraph edited;
    makeEdited(edited);
    ASSERT_TRUE(edited.SavetoIni(first));

    TRGraph loaded;
    // The series and the extra line are created before loading, under the same names as in the
    // edited chart, so that the settings read from the file have entries to go to.
    loaded.Series.Add(QStringLiteral("s"));
    loaded.Extralines.Add(QStringLiteral("UCL"), loaded.Extralines.DefaultLine());
    loaded.LoadfromIni(first);
    EXPECT_EQ(loaded.Inifname, first);
    EXPECT_EQ(loaded.Axis[axLeft].Line.color, 0x123456);
    EXPECT_EQ(loaded.Axis[axLeft].Line.style, psDot);
    EXPECT_EQ(loaded.Axis[axLeft].MinorCount, 4);
    EXPECT_EQ(loaded.Axis[axLeft].TicksLength, 20.5);
    EXPECT_EQ(loaded.Axis[axLeft].Labels.font.name, QStringLiteral("Courier"));
    EXPECT_EQ(loaded.Axis[axLeft].Labels.font.style, fsBold | fsItalic);
    EXPECT_EQ(loaded.Axis[axLeft].Labels.dist, 12.5);
    EXPECT_EQ(loaded.Axis[axLeft].Labels.koma, 3);
    EXPECT_FALSE(loaded.Axis[axLeft].Labels.visible);
    EXPECT_EQ(loaded.Axis[axLeft].Title.align, taRightJustify);
    EXPECT_EQ(loaded.Axis[axLeft].Name, QStringLiteral("Absorbancja"));
    EXPECT_FALSE(loaded.Axis[axTop].visible);
    EXPECT_EQ(loaded.LeftMargC, 17.5);
    EXPECT_EQ(loaded.BackColor, 0xF0F0F0);
    EXPECT_EQ(loaded.Border.Line.color, 0x0000FF);
    EXPECT_EQ(loaded.GridRect.style, psDash);
    EXPECT_EQ(loaded.MinorGridRec.color, 0x00FFFF);
    EXPECT_EQ(loaded.Title.nextlinefont.size, 15);
    EXPECT_EQ(loaded.Title.align, taLeftJustify);
    EXPECT_EQ(loaded.RegrInfo.distY, 33);
    EXPECT_EQ(loaded.Series.Marks(0).shape, znTrojkat);
    EXPECT_EQ(loaded.Series.Marks(0).width, 7.5);
    EXPECT_TRUE(loaded.Series.Marks(0).transparent);
    EXPECT_EQ(loaded.Series.Marks(0).labels.koma, 1);
    EXPECT_EQ(loaded.Series.Serie(0).seriesline.width, 4);
    EXPECT_EQ(loaded.Extralines.ELine(0).labelpos, lpBottom);
    EXPECT_EQ(loaded.Extralines.ELine(0).align, taRightJustify);
    EXPECT_TRUE(loaded.Extralines.ELine(0).Labels.visible);
    EXPECT_EQ(loaded.Extralines.ELine(0).font.style, fsUnderline);

    // Everything else read back as written: saving again gives the same file.
    const QString second = dir.filePath(QStringLiteral("znowu.ini"));
    // Set by hand to the value makeEdited uses, so the byte comparison does not depend on loading
    // to restore it.
    loaded.AutoSize = false;
    ASSERT_TRUE(loaded.SavetoIni(second));
    EXPECT_EQ(readAll(first), readAll(second));
}

TEST(ChartSettings, GroupsNotAskedForAndMissingKeysKeepTheirValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wykres.ini"));
    TRGraph edited;
    makeEdited(edited);
    ASSERT_TRUE(edited.SavetoIni(path));

    TRGraph chart;
    chart.Series.Add(QStringLiteral("s"));
    // LoadfromIni_uni takes only the group to read, so the path has to be set beforehand. The
    // marks and the grid then keep their defaults although the file holds other values for them.
    chart.Inifname = path;
    chart.LoadfromIni_uni(iAxis);
    EXPECT_EQ(chart.Axis[axLeft].MinorCount, 4);
    EXPECT_EQ(chart.Series.Marks(0).shape, znKolo);
    EXPECT_EQ(chart.GridRect.style, psSolid);
    EXPECT_EQ(chart.LeftMargC, 17.5); // margins are always read

    // A file with a few keys only changes those.
    const QString partial = dir.filePath(QStringLiteral("czesc.ini"));
    {
        // The block ends the writer's life before the chart below reads the same file.
        TMyInifile ini(partial);
        ini.writeInteger(QStringLiteral("LEFT_AXIS"), QStringLiteral("LABELS_FONT_SIZE"), 20);
        ini.writeString(QStringLiteral("LEFT_AXIS"), QStringLiteral("TITLE_ALIGN"),
                        QStringLiteral("7"));
        // Together the two margins would take 80 + 20 = 100 per cent of the width. The left one is
        // refused and stays at 14, while the right one is accepted.
        ini.writeFloat(QStringLiteral("MARGINS"), QStringLiteral("LEFT"), 80);
        ini.writeFloat(QStringLiteral("MARGINS"), QStringLiteral("RIGHT"), 20);
        ini.writeInteger(QStringLiteral("LEFT_AXIS"), QStringLiteral("MINOR_TICS_COUNT"),
                         1000000000);
    }
    TRGraph few;
    few.LoadfromIni(partial);
    EXPECT_EQ(few.Axis[axLeft].Labels.font.size, 20);
    EXPECT_EQ(few.Axis[axLeft].Labels.font.name, QStringLiteral("Arial"));
    // The alignment written as 7 is not one of the known values, so the default stays.
    EXPECT_EQ(few.Axis[axLeft].Title.align, taCenter);
    EXPECT_EQ(few.Axis[axLeft].Line.width, 2);
    // A margin that leaves no plot is not taken; a minor count from a hand-edited
    // file draws at most a hundred ticks an interval.
    EXPECT_EQ(few.LeftMargC, 14);
    EXPECT_EQ(few.RightMargC, 20);
    // The other three axes are hidden so that the count covers the left one alone. With the six
    // intervals noted in the fixture for 0 to 10, a hundred ticks each make 600, which leaves room
    // for major ticks and labels under the limit of 800.
    few.Axis[axLeft].ApplyAutoScale(0, 10);
    few.Axis[axRight].visible = false;
    few.Axis[axTop].visible = false;
    few.Axis[axBottom].visible = false;
    few.DrawAxis();
    EXPECT_LT(few.DrawList.Count(), 100 * 8);

    // No file at all: nothing changes, nothing is said.
    TRGraph none;
    none.LoadfromIni(dir.filePath(QStringLiteral("brak.ini")));
    EXPECT_EQ(none.LeftMargC, 14);
}

TEST(ChartSettings, AFileThatCannotBeWrittenIsRefusedToTheCaller) {
    TRGraph chart;
    // The directory does not exist, and /proc does not let a program create one, so the save fails
    // even for a user with full rights.
    EXPECT_FALSE(chart.SavetoIni(QStringLiteral("/proc/brak/wykres.ini")));
}

} // namespace
} // namespace lomira
