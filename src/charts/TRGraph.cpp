/*
 * Lays out a chart's plot area and draws its titles, axis names, reference lines and series marks.
 * Margins in per cent of the panel give the plot rectangle, the Pos… methods map axis values into
 * it, and the drawing methods pass the resulting positions to the text, line and shape calls.
 * World y grows upwards, so GTop is the larger number. Font, pen and brush are shared current
 * state: each drawing step sets what it needs first, and text height is asked for only after
 * SetFont. The axes must have their scale before values are mapped or drawn.
 */
#include "charts/TRGraph.h"

#include "base/NumberFormat.h"
#include "charts/AxisLabels.h"

#include <algorithm>
#include <cmath>

namespace lomira {

namespace {

constexpr TColor kMajorGridColor = 0x808080;
constexpr TColor kMinorGridColor = 0xC0C0C0;

} // namespace

// Members are initialised in the order the class declares them, so m_fonts, which moves from
// fonts, has to be declared after Series and Extralines, which still read it. RestoreDefaults
// takes font names from m_fonts and therefore runs in the body.
TRGraph::TRGraph(ChartFontNames fonts)
    : Series(fonts.sansSerif)
    , Extralines(fonts)
    , m_fonts(std::move(fonts)) {
    RestoreDefaults();
}

void TRGraph::SetSize(double aWidth, double aheight) {
    FPanelWidth = aWidth;
    FPanelHeight = aheight;
}

// With the default 500 wide panel, margins 14 and 10 and no offset, the plot runs from 70 to 450
// and GWidth is 380. Offsets shift both edges alike and so do not enter the width or height.
double TRGraph::GLeft() const {
    return FPanelWidth * LeftMargC / 100 + LeftOffset;
}
double TRGraph::GRight() const {
    return (100 - RightMargC) * FPanelWidth / 100 + LeftOffset;
}
double TRGraph::GBottom() const {
    return FPanelHeight * BottomMargC / 100 + BottomOffset;
}
double TRGraph::GTop() const {
    return (100 - TopMargC) * FPanelHeight / 100 + BottomOffset;
}
double TRGraph::GWidth() const {
    return (100 - LeftMargC - RightMargC) * FPanelWidth / 100;
}
double TRGraph::GHeight() const {
    return (100 - TopMargC - BottomMargC) * FPanelHeight / 100;
}

double TRGraph::Margin(int side) const {
    switch (side) {
    case axLeft:
        return LeftMargin();
    case axRight:
        return RightMargin();
    case axTop:
        return TopMargin();
    default:
        return BottomMargin();
    }
}

// A percentage of the margin on the tick's own side, so ticks shrink and grow with that margin.
// The side must be a valid index, since at() throws otherwise.
double TRGraph::TickLen(int side) const {
    return Margin(side) * Axis.at(static_cast<std::size_t>(side)).TicksLength / 100;
}

double TRGraph::MinorTickLen(int side) const {
    return Margin(side) * Axis.at(static_cast<std::size_t>(side)).MinorTicksLength / 100;
}

// A handler in FOngetPosX replaces the whole mapping, including the guard below. Otherwise the
// mapping is linear: on an axis from 0 to 10 with the plot from 70 to 450, the value 5 lands on
// 260.
double TRGraph::PosX(double xrz) const {
    if (FOngetPosX)
        return FOngetPosX(xrz);
    const TRAxis& axis = Axis[axBottom];
    const double range = axis.Range();
    // An empty range would divide by zero; a plot without width gives 0 as well.
    if (range * GWidth() == 0)
        return 0;
    return (xrz - axis.Min()) / range * GWidth() + GLeft();
}

double TRGraph::PosY(double yrz) const {
    if (FOnGetPosY)
        return FOnGetPosY(yrz);
    const TRAxis& axis = Axis[axLeft];
    const double range = axis.Range();
    if (range * GHeight() == 0)
        return 0;
    return (yrz - axis.Min()) / range * GHeight() + GBottom();
}

// Places a value by its decimal logarithm. A minimum of 0 or below has no logarithm and counts as
// 10^-3: for an axis from 0 to 100 the exponents run from -3 to 2, so the value 1 sits at 3/5 of
// the plot height.
double TRGraph::LogPosY(double yrz) const {
    if (yrz == 0)
        return -3;
    const TRAxis& axis = Axis[axLeft];
    const double min = axis.Min();
    const double max = axis.Max();
    if (max - min == 0)
        return 0;
    const double lmin = min <= 0 ? -3 : std::log10(min);
    const double lmax = std::log10(max);
    return GBottom() + (std::log10(yrz) - lmin) * GHeight() / (lmax - lmin);
}

// The logarithmic branch does not consult FOnGetPosY; only the linear one does.
double TRGraph::PosYAxis(double yrz) const {
    return Axis[axLeft].Logarithmic ? LogPosY(yrz) : PosY(yrz);
}

// Inverts the linear formula of PosX. Positions outside the plot, and an empty or reversed range,
// give no value; both plot edges still count as inside.
std::optional<double> TRGraph::ValueAtX(double x) const {
    const TRAxis& axis = Axis[axBottom];
    if (axis.Range() <= 0 || GWidth() <= 0 || x < GLeft() || x > GRight())
        return std::nullopt;
    return axis.Min() + (x - GLeft()) / GWidth() * axis.Range();
}

std::optional<double> TRGraph::ValueAtY(double y) const {
    const TRAxis& axis = Axis[axLeft];
    if (axis.Range() <= 0 || GHeight() <= 0 || y < GBottom() || y > GTop())
        return std::nullopt;
    // Share of the plot height above the bottom edge. On a logarithmic axis from 0 to 100, a share
    // of 0.6 gives 10^(-3 + 0.6 × 5) = 1.
    const double part = (y - GBottom()) / GHeight();
    if (!axis.Logarithmic)
        return axis.Min() + part * axis.Range();
    // As LogPosY maps it: a minimum of 0 or below stands for 10^-3.
    const double lmin = axis.Min() <= 0 ? -3 : std::log10(axis.Min());
    return std::pow(10.0, lmin + part * (std::log10(axis.Max()) - lmin));
}

// Resets appearance, margins, panel size and axis names, but leaves the axis scales and the title,
// inscription and regression texts alone.
void TRGraph::RestoreDefaults() {
    LeftMargC = 14;
    TopMargC = 12;
    RightMargC = 10;
    BottomMargC = 12;
    SetSize(500, 500);
    for (std::size_t side = 0; side < Axis.size(); ++side) {
        TRAxis& axis = Axis[side];
        // Only the left and bottom axes get ticks and numeric labels by default; the other two
        // keep just their line.
        const bool tickSide = side == axLeft || side == axBottom;
        axis.visible = true;
        axis.Line = TLineProp{clBlack, 2, psSolid};
        axis.MinorCount = 1;
        axis.TicksLine = TLineProp{};
        axis.TicksVisible = tickSide;
        axis.TicksLength = 12;
        axis.MinorTicksLength = 6;
        axis.Labels = TLabels{tickSide, TFontInfo{m_fonts.sansSerif, 8, 0, clBlack}, 10, -1};
        axis.Title.font = TFontInfo{m_fonts.sansSerif, 9, 0, clBlack};
        axis.Title.dist = 30;
        axis.Title.align = taCenter;
        axis.Name = side == axLeft ? QStringLiteral("Y")
                                   : (side == axBottom ? QStringLiteral("X") : QString());
        axis.NameFont = TFontInfo{m_fonts.serif, 10, 0, clBlack};
        axis.NameDist = 10;
    }
    Title.firstlinefont = TFontInfo{m_fonts.serif, 12, 0, clBlack};
    Title.nextlinefont = TFontInfo{m_fonts.serif, 11, 0, clBlack};
    Title.vertdist = 10;
    Title.horizdist = 0;
    Title.align = taCenter;
    BottomInscription.firstlinefont = TFontInfo{m_fonts.sansSerif, 10, 0, clBlack};
    BottomInscription.nextlinefont = BottomInscription.firstlinefont;
    BottomInscription.vertdist = 10;
    BottomInscription.horizdist = 0;
    BottomInscription.align = taCenter;
    RegrInfo.font = TFontInfo{m_fonts.serif, 10, 0, clBlack};
    RegrInfo.distX = 10;
    RegrInfo.distY = 10;
    BackColor = clWhite;
    GridRect.color = kMajorGridColor;
    GridRect.width = 1;
    GridRect.style = psSolid;
    MinorGridRec.color = kMinorGridColor;
    MinorGridRec.width = 1;
    MinorGridRec.style = psSolid;
    Extralines.RestoreDefaults();
    Border.visible = false;
    Border.Line = TLineProp{};
    Series.RestoreDefaults();
    // Runs last so that the handler's own defaults override those set above.
    if (FOnGetDefaults)
        FOnGetDefaults();
}

void TRGraph::DrawTitle() {
    SetFont(Title.firstlinefont);
    // The first line's height is the pitch for all title lines, whatever font the later ones use.
    const double h = RealTextHeight();
    const double left = GLeft() + GWidth() * Title.horizdist / 100;
    for (int i = 0; i < Title.Text.size(); ++i) {
        SetFont(i == 0 ? Title.firstlinefont : Title.nextlinefont);
        // Each further line goes one pitch down, towards the plot.
        const double y = GTop() + TopMargin() * Title.vertdist / 100 - i * h;
        TextOutJ(left, GRight(), y, Title.align, vaTop, Title.Text[i]);
    }
    if (BottomInscription.Text.isEmpty())
        return;
    SetFont(BottomInscription.firstlinefont);
    const double hb = RealTextHeight();
    const double leftB = GLeft() + GWidth() * BottomInscription.horizdist / 100;
    for (int i = 0; i < BottomInscription.Text.size(); ++i) {
        // Starts a full bottom margin below the plot, plus vertdist per cent of that margin, and
        // continues downwards.
        const double y =
            GBottom() - BottomMargin() - BottomMargin() * BottomInscription.vertdist / 100 - i * hb;
        TextOutJ(leftB, GRight(), y, BottomInscription.align, vaBottom, BottomInscription.Text[i]);
    }
}

void TRGraph::DrawRegrInfo() {
    SetFont(RegrInfo.font);
    const double x = GLeft() + GWidth() * RegrInfo.distX / 100;
    for (int i = 0; i < RegrInfo.Text.size(); ++i) {
        // The pitch is a twelfth of the plot height and does not follow the font size: with a plot
        // 380 high, lines are about 31.7 apart.
        const double y = GTop() - GHeight() * RegrInfo.distY / 100 - i * GHeight() / 12;
        TextOutleftUni(x, y, RegrInfo.Text[i], vaBottom);
    }
}

void TRGraph::DrawAxisName() {
    const TRAxis& left = Axis[axLeft];
    if (!left.Name.isEmpty()) {
        SetFont(left.NameFont);
        // NameDist counts threefold here and twofold for the bottom axis: the default 10 puts this
        // name 30 per cent of the top margin above the plot, the other 20 per cent of the right
        // margin beside it.
        TextOutCentUni(GLeft(), GTop() + 3 * TopMargin() * left.NameDist / 100, left.Name,
                       vaBottom);
    }
    const TRAxis& bottom = Axis[axBottom];
    if (!bottom.Name.isEmpty()) {
        SetFont(bottom.NameFont);
        TextOutleftUni(GRight() + 2 * RightMargin() * bottom.NameDist / 100, GBottom(), bottom.Name,
                       vaCenter);
    }
}

void TRGraph::DrawExtraLines() {
    const TRAxis& yAxis = Axis[axLeft];
    const TRAxis& xAxis = Axis[axBottom];
    for (int i = 0; i < Extralines.Count(); ++i) {
        const TExtraLine& el = Extralines.ELine(i);
        if (!el.visible)
            continue;
        const QString title = el.TitleVisible ? Extralines.Text(i) : QString();
        if (el.direction == dHorizontal) {
            // A line exactly on the minimum is left out, one on the maximum is drawn; the vertical
            // case below excludes both ends.
            if (!(yAxis.Min() < el.value && el.value <= yAxis.Max()))
                continue;
            const double y = PosYAxis(el.value);
            SetLineProp(el.Line);
            Line(GLeft(), y, GRight(), y);
            if (!title.isEmpty()) {
                SetFont(el.font);
                TextOutJ(GLeft() + 8, GRight() - 8, y, el.align,
                         el.labelpos == lpTop ? vaTop : vaBottom, title);
            }
            if (el.Labels.visible) {
                SetFont(el.Labels.font);
                TextOutleftUni(GRight() + RightMargin() * el.Labels.dist / 100, y,
                               el.ValueStr(decimalSeparator).trimmed(), vaCenter);
            }
        } else {
            if (!(xAxis.Min() < el.value && el.value < xAxis.Max()))
                continue;
            const double x = PosX(el.value);
            SetLineProp(el.Line);
            Line(x, GBottom(), x, GTop());
            if (!title.isEmpty()) {
                SetFont(el.font);
                // Moves the title a fortieth of the plot width to the left of the line for lpTop,
                // to the right otherwise. Subtracting half the text height below centres the text
                // on that shifted position, which needs the title font to be set already.
                const double shift = el.labelpos == lpTop ? -GWidth() / 40 : GWidth() / 40;
                TextOutJVert(x - RealTextHeight() / 2 + shift, GBottom() + 8, GTop() - 8, el.align,
                             title);
            }
            if (el.Labels.visible) {
                SetFont(el.Labels.font);
                TextOutCentUni(x, GTop() + TopMargin() * el.Labels.dist / 100,
                               el.ValueStr(decimalSeparator).trimmed(), vaTop);
            }
        }
    }
    // Keeps the last line's dash pattern from carrying over into what is drawn next; colour and
    // width stay as they were.
    SetPenStyle(psSolid);
}

// Tests only the coordinates given as axis values, both limits included; those marked absolute are
// already positions and pass unchecked.
bool TRGraph::markInRange(double x, double y, TAbsoluteCoords absoluteCoords) const {
    const bool xGiven = absoluteCoords == acX || absoluteCoords == acAll;
    const bool yGiven = absoluteCoords == acY || absoluteCoords == acAll;
    const TRAxis& xAxis = Axis[axBottom];
    const TRAxis& yAxis = Axis[axLeft];
    const bool xIn = xGiven || (xAxis.Min() <= x && x <= xAxis.Max());
    // Settles two cases at once: x out of range gives false, and an absolute y gives true once x
    // has passed.
    if (!xIn || yGiven)
        return xIn;
    // Compares positions instead of values, so a minimum of 0 or below cuts off at 10^-3 just as
    // LogPosY does. A negative value maps to NaN, which fails both comparisons.
    if (yAxis.Logarithmic) {
        const double py = LogPosY(y);
        return GBottom() <= py && py <= GTop();
    }
    return yAxis.Min() <= y && y <= yAxis.Max();
}

void TRGraph::drawMarkShape(const TMarks& marks, double x, double y, double d) {
    switch (marks.shape) {
    case znKolo:
        Circle(x, y, d);
        break;
    case znKwadrat:
        Polygon({{x - d / 2, y - d / 2},
                 {x + d / 2, y - d / 2},
                 {x + d / 2, y + d / 2},
                 {x - d / 2, y + d / 2}},
                !marks.transparent);
        break;
    case znTrojkat:
        Polygon({{x - d / 2, y - d / 2}, {x + d / 2, y - d / 2}, {x, y + d / 2}},
                !marks.transparent);
        break;
    case znPlus:
        Line(x - d / 2, y, x + d / 2, y);
        Line(x, y - d / 2, x, y + d / 2);
        break;
    case znX:
        DiagonalCross(x, y, d);
        break;
    }
}

// An unknown series or an unusable position is noted as a failure, while a hidden or out-of-range
// mark is skipped silently. These exits come before any pen or brush change, so they have nothing
// to restore.
void TRGraph::DrawMark(int serienr, double x, double y, TAbsoluteCoords absoluteCoords) {
    if (!Series.valid(serienr)) {
        noteRecordingFailure(QStringLiteral("błąd przy wykreślaniu znaczka "));
        return;
    }
    const TMarks& marks = Series.Marks(serienr);
    if (!marks.visible || !markInRange(x, y, absoluteCoords))
        return;
    const bool xGiven = absoluteCoords == acX || absoluteCoords == acAll;
    const bool yGiven = absoluteCoords == acY || absoluteCoords == acAll;
    const double px = xGiven ? x : PosX(x);
    const double py = yGiven ? y : PosYAxis(y);
    // Absolute coordinates and handler results have not been range checked as positions, so NaN or
    // infinity can still arrive here.
    if (!std::isfinite(px) || !std::isfinite(py)) {
        noteRecordingFailure(QStringLiteral("błąd przy wykreślaniu znaczka "));
        return;
    }
    // The mark width is in thousandths of the plot width, with a floor of 1: on a plot 380 wide,
    // 10 gives 3.8, while 2 would give 0.76 and becomes 1.
    const double d = std::max(GWidth() * marks.width / 1000, 1.0);
    SetBrushStyle(marks.transparent ? bsClear : bsSolid);
    SetBrushColor(marks.backgcolor);
    SetLineProp(marks.Line);
    drawMarkShape(marks, px, py, d);
    if (marks.labels.visible) {
        SetFont(marks.labels.font);
        // Shows x and y as passed in, not the mapped positions.
        const QString text = FormatSignificant(4, 1e10, x, decimalSeparator).trimmed() +
                             QStringLiteral("; ") +
                             FormatSignificant(4, 1e10, y, decimalSeparator).trimmed();
        TextOutCentUni(px, py + d / 2, text, vaTop);
    }
    // Later drawing relies on a solid brush in the background colour, so the mark's own fill must
    // not stay current. The pen is not reset.
    SetBrushStyle(bsSolid);
    SetBrushColor(BackColor);
}

} // namespace lomira
