/*
 * Turns the scales of the four axes into recorded lines, texts and grid geometry. DrawAxis copies
 * the left and bottom scales to the opposite sides, then sends visible axes to their own drawing
 * method, which records the axis line, the ticks with labels and the title in that order. Event
 * handlers can take over once the line is recorded. Linear ticks come from one shared walker,
 * while a logarithmic left axis has its own decade loop. SetGrid records no command but fills the
 * rectangles and spacings of the grids.
 */
#include "charts/AxisLabels.h"
#include "charts/TRGraph.h"

#include <algorithm>
#include <cmath>

// The axes and the grid of TRGraph: lines, ticks, numeric labels and titles.
namespace lomira {

namespace {

// Indexed by TAxisSide, so the order must stay left, right, top, bottom.
const char* const kAxisFailures[4] = {
    "Błąd przy wykreślaniu lewej osi",
    "Błąd przy wykreslaniu prawej osi",
    "Błąd przy wykreślaniu górnej osi",
    "Błąd przy wykreślaniu dolnej osi",
};

// An axis whose range cannot be mapped (a value lost to infinity or NaN).
bool drawableScale(const TRAxis& axis) {
    return std::isfinite(axis.Min()) && std::isfinite(axis.Max());
}

} // namespace

// Both horizontal axes pass through here, but the handler is asked for the bottom one alone;
// without a handler the tick is drawn.
bool TRGraph::tickVisible(int side, double value) const {
    bool isVisible = true;
    if (side == axBottom && FOnAxisLabelVisible)
        FOnAxisLabelVisible(side, value, isVisible);
    return isVisible;
}

void TRGraph::DrawAxis() {
    // The scales are copied before the loop because the right and top axes draw with them; a later
    // copy would show the previous step and range.
    Axis[axRight].FollowScale(Axis[axLeft]);
    Axis[axTop].FollowScale(Axis[axBottom]);
    for (int side = axLeft; side <= axBottom; ++side) {
        const TRAxis& axis = Axis[static_cast<std::size_t>(side)];
        if (!axis.visible)
            continue;
        if (!drawableScale(axis)) {
            noteRecordingFailure(QString::fromUtf8(kAxisFailures[side]));
            continue;
        }
        // A switch rather than a table of member pointers: GCC's bounds sanitizer misreads
        // an index into such a table as out of range.
        switch (side) {
        case axLeft:
            drawLeftAxis();
            break;
        case axRight:
            drawRightAxis();
            break;
        case axTop:
            drawTopAxis();
            break;
        default:
            drawBottomAxis();
            break;
        }
    }
}

namespace {

// Walks the ticks of an axis with a positive step, from a step below its minimum to a step
// above its maximum: `minor` at every minor tick inside the range, `major` at every major one.
template <typename Minor, typename Major>
void forEachTick(const TRAxis& axis, Minor minor, Major major) {
    // The step must be above zero or the loop would not end; both callers return early otherwise.
    // Positions are computed from the minimum, not by adding steps up, so rounding errors do not
    // pile up.
    const double step = axis.Step();
    const double min = axis.Min();
    const double max = axis.Max();
    const int minorCount = axis.MinorTicks();
    for (int i = -1;; ++i) {
        const double v = min + i * step;
        if (v > max + step)
            break;
        // With 0 to 10, step 5 and four minor ticks, the round at −5 tries −4 to 0 and keeps 0,
        // the round at 0 gives 1 to 5 and the round at 5 gives 6 to 10.
        for (int j = 1; j <= minorCount + 1; ++j) {
            const double mv = v + step * j / (minorCount + 1);
            if (min <= mv && mv <= max)
                minor(mv);
        }
        // The tenth of a step lets the last tick through when rounding lifts it past the maximum:
        // 3 × 0.1 is slightly above 0.3 but below 0.31.
        if (min <= v && v < max + step / 10)
            major(v);
    }
}

} // namespace

// Ticks along a vertical axis at x, pointing outwards (direction −1 to the
// left, +1 to the right), labels beyond the ticks.
void TRGraph::drawVerticalTicks(int side, double x, double direction, TAlignment labelAlign) {
    const TRAxis& axis = Axis[static_cast<std::size_t>(side)];
    if (!axis.TicksVisible || axis.Step() <= 0)
        return;
    // Right-hand ticks are as long as the left-hand ones.
    const double tick = TickLen(axLeft);
    const double minorTick = MinorTickLen(axLeft);
    SetLineProp(axis.TicksLine);
    SetFont(axis.Labels.font);
    forEachTick(
        axis, [&](double mv) { Line(x, PosY(mv), x + direction * minorTick, PosY(mv)); },
        [&](double v) {
            const double y = PosY(v);
            Line(x, y, x + direction * tick, y);
            if (!axis.Labels.visible || axis.Daty)
                return;
            const QString label = FormatAxisLabel(v, axis.Labels.koma, decimalSeparator);
            const double lx = x + direction * (tick + minorTick);
            if (labelAlign == taRightJustify)
                TextOutRightUni(lx, y, label, vaCenter);
            else
                TextOutleftUni(lx, y, label, vaCenter);
        });
}

// Ticks along a horizontal axis at y, up (+1) or down (−1); labels centred
// beyond them on the side given by labelVert.
void TRGraph::drawHorizontalTicks(int side, double y, double direction, int labelVert) {
    const TRAxis& axis = Axis[static_cast<std::size_t>(side)];
    if (!axis.TicksVisible || axis.Step() <= 0)
        return;
    const double tick = TickLen(side);
    const double minorTick = MinorTickLen(side);
    SetLineProp(axis.TicksLine);
    SetFont(axis.Labels.font);
    forEachTick(
        axis,
        [&](double mv) {
            if (tickVisible(side, mv))
                Line(PosX(mv), y, PosX(mv), y + direction * minorTick);
        },
        [&](double v) {
            if (!tickVisible(side, v))
                return;
            const double x = PosX(v);
            Line(x, y, x, y + direction * tick);
            if (axis.Labels.visible && !axis.Daty)
                TextOutCentUni(x, y + direction * (tick + minorTick),
                               FormatAxisLabel(v, axis.Labels.koma, decimalSeparator), labelVert);
        });
}

void TRGraph::drawLogarithmicTicks() {
    const TRAxis& axis = Axis[axLeft];
    const double min = axis.Min();
    const double max = axis.Max();
    // The logarithm of the maximum is taken below, so it must be positive; an empty range has no
    // decades.
    if (!axis.TicksVisible || !(max > 0) || max <= min)
        return;
    // A minimum of zero or less has no logarithm, so the decades then start at 0.001.
    int first = -3;
    if (min > 0) {
        // Rounds to the nearest power and steps up if that lies below the minimum: 20 gives 1, and
        // as 20 > 10 the first decade is 100; 50 gives 2 at once. Rounding keeps an exact power
        // from slipping a decade through a tiny error in log10.
        first = static_cast<int>(std::lround(std::log10(min)));
        if (min > std::pow(10.0, first))
            ++first;
    }
    // The mirror case: 500 rounds to 3, but 1000 exceeds the maximum, so 100 is the last decade.
    int last = static_cast<int>(std::lround(std::log10(max)));
    if (max < std::pow(10.0, last))
        --last;
    const double x = GLeft();
    const double tick = TickLen(axLeft);
    const double minorTick = MinorTickLen(axLeft);
    SetLineProp(axis.TicksLine);
    SetFont(axis.Labels.font);
    for (int f = first; f <= last; ++f) {
        const double decade = std::pow(10.0, f);
        const double y = LogPosY(decade);
        Line(x, y, x - tick, y);
        if (axis.Labels.visible && !axis.Daty)
            TextOutRightUni(x - tick - minorTick, y,
                            FormatAxisLabel(decade, axis.Labels.koma, decimalSeparator), vaCenter);
        if (f == first)
            continue;
        // Fills the space down to the previous decade, so 100 brings 90, 80 and on to 10; the
        // first decade has no earlier one drawn.
        for (int tenth = 9; tenth >= 1; --tenth) {
            const double mv = tenth * decade / 10;
            if (min <= mv && mv <= max)
                Line(x, LogPosY(mv), x - minorTick, LogPosY(mv));
        }
    }
}

void TRGraph::drawLeftAxis() {
    const TRAxis& axis = Axis[axLeft];
    SetLineProp(axis.Line);
    Line(GLeft(), GBottom(), GLeft(), GTop());
    // The handler gets the axis line as a rectangle without width and takes over ticks, labels and
    // title alike.
    if (FOnDrawVertAxis) {
        FOnDrawVertAxis(axLeft, TRealRect{GLeft(), GLeft(), GTop(), GBottom()});
        return;
    }
    if (axis.Logarithmic)
        drawLogarithmicTicks();
    else
        drawVerticalTicks(axLeft, GLeft(), -1, taRightJustify);
    if (!axis.Title.Text.isEmpty()) {
        SetFont(axis.Title.font);
        // The distance is a percentage of the margin, counted outwards from the axis: a margin of
        // 70 and a distance of 80 put the title 56 to the left.
        TextOutJVert(GLeft() - LeftMargin() * axis.Title.dist / 100, GBottom(), GTop(),
                     axis.Title.align, axis.Title.Text);
    }
}

void TRGraph::drawRightAxis() {
    const TRAxis& axis = Axis[axRight];
    SetLineProp(axis.Line);
    Line(GRight(), GBottom(), GRight(), GTop());
    if (FOnDrawVertAxis) {
        FOnDrawVertAxis(axRight, TRealRect{GRight(), GRight(), GTop(), GBottom()});
        return;
    }
    drawVerticalTicks(axRight, GRight(), 1, taLeftJustify);
    if (!axis.Title.Text.isEmpty()) {
        SetFont(axis.Title.font);
        TextOutJVert(GRight() + RightMargin() * axis.Title.dist / 100, GBottom(), GTop(),
                     axis.Title.align, axis.Title.Text);
    }
}

void TRGraph::drawTopAxis() {
    const TRAxis& axis = Axis[axTop];
    SetLineProp(axis.Line);
    Line(GLeft(), GTop(), GRight(), GTop());
    if (FOnDrawHorizAxis) {
        FOnDrawHorizAxis(axTop, TRealRect{GLeft(), GRight(), GTop(), GTop()});
        return;
    }
    drawHorizontalTicks(axTop, GTop(), 1, vaTop);
    if (!axis.Title.Text.isEmpty()) {
        SetFont(axis.Title.font);
        // Here the distance counts from the outer end of the margin inwards, unlike the side
        // titles. The font has to be set first, since RealTextHeight measures the font last given
        // to SetFont.
        const double y =
            GTop() + TopMargin() - TopMargin() * axis.Title.dist / 100 - RealTextHeight();
        TextOutJ(GLeft(), GRight(), y, axis.Title.align, vaTop, axis.Title.Text);
    }
}

void TRGraph::drawBottomAxis() {
    const TRAxis& axis = Axis[axBottom];
    SetLineProp(axis.Line);
    Line(GLeft(), GBottom(), GRight(), GBottom());
    if (FOnDrawHorizAxis) {
        FOnDrawHorizAxis(axBottom, TRealRect{GLeft(), GRight(), GBottom(), GBottom()});
        return;
    }
    drawHorizontalTicks(axBottom, GBottom(), -1, vaBottom);
    if (!axis.Title.Text.isEmpty()) {
        SetFont(axis.Title.font);
        const double y =
            GBottom() - BottomMargin() + BottomMargin() * axis.Title.dist / 100 + RealTextHeight();
        TextOutJ(GLeft(), GRight(), y, axis.Title.align, vaBottom, axis.Title.Text);
    }
}

// Copies positions and spacings, so it has to run again after a change of margins or axis ranges.
// Colour, width and style of the grids are left alone, which keeps what the settings file gave
// them.
void TRGraph::SetGrid() {
    const TRAxis& xAxis = Axis[axBottom];
    const TRAxis& yAxis = Axis[axLeft];
    const double xRange = xAxis.Range();
    const double yRange = yAxis.Range();
    const double xStep = xAxis.Step();
    const double yStep = yAxis.Step();
    ChartRect = TRealRect{GLeft(), GRight(), GTop(), GBottom()};

    GridRect.px = GLeft();
    GridRect.py = GBottom();
    GridRect.kx = GRight();
    GridRect.ky = GTop();
    GridRect.dx = xRange == 0 ? 0 : xStep / xRange * GWidth();
    GridRect.dy = yRange == 0 ? 0 : yStep / yRange * GHeight();
    // A range of 100 with a step of 20 over a width of 380 gives dx 76 and nx 5; rounding keeps a
    // quotient such as 4.9999 from losing a cell.
    GridRect.nx = xStep == 0 ? 1 : static_cast<int>(std::lround(xRange / xStep));
    GridRect.ny = yStep == 0 ? 1 : static_cast<int>(std::lround(yRange / yStep));
    GridRect.edgeLines = true;
    GridRect.edgePen = yAxis.Line;

    // Written as a negation so that a NaN step also ends here, with zero spacing for the minor
    // grid.
    if (!(xStep > 0 && yStep > 0)) {
        MinorGridRec.dx = 0;
        MinorGridRec.dy = 0;
        return;
    }
    // Four minor ticks cut a step into five cells, so dx 76 becomes 15.2 and nx 5 becomes 25.
    const int xMinor = xAxis.MinorTicks() + 1;
    const int yMinor = yAxis.MinorTicks() + 1;
    MinorGridRec.px = GridRect.px;
    MinorGridRec.py = GridRect.py;
    MinorGridRec.kx = GridRect.kx;
    MinorGridRec.ky = GridRect.ky;
    MinorGridRec.dx = GridRect.dx / xMinor;
    MinorGridRec.dy = GridRect.dy / yMinor;
    MinorGridRec.nx = GridRect.nx * xMinor;
    MinorGridRec.ny = GridRect.ny * yMinor;
    MinorGridRec.edgeLines = false;
}

} // namespace lomira
