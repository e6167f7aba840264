/*
 * Replays the commands recorded in a drawing's DrawList on a DrawCanvas and gathers the area they
 * cover. The constructor maps the frame; run then draws background and grids (in drawing mode),
 * resets the canvas, passes the commands to execute in order and finishes with the border.
 * Commands share the canvas's pen, brush, font and position, so their order matters. Coordinates
 * go through map, which can refuse them, and touch adds device points to m_touched and, in the
 * extent pass, to m_extent. A command that execute refuses ends the run, with its index in the
 * outcome.
 */
#include "charts/DrawingReplay.h"

#include "charts/ChartMarkup.h"
#include "charts/DeviceRounding.h"
#include "charts/DrawCanvas.h"
#include "charts/MarkupTextPainter.h"

#include <cmath>
#include <numbers>

namespace lomira {

namespace {

// The frame pulls in extent edges that lie closer than this outside it.
constexpr int kFrameSnap = 20;

// The number is rounded first and checked before the cast: with a last code of 5, 5.4 becomes 5,
// while 5.6 becomes 6 and gives nothing. Codes from 0 to last all pass, so this suits enums
// without gaps, and a value added at the end needs a new last at the callers.
template <typename Enum> std::optional<Enum> toEnum(double value, Enum last) {
    const auto code = ToDeviceInt(value);
    if (!code || *code < 0 || *code > static_cast<int>(last))
        return std::nullopt;
    return static_cast<Enum>(*code);
}

// Takes the whole range of int, negative codes included.
std::optional<TColor> toColor(double value) {
    const auto code = ToDeviceInt(value);
    if (!code)
        return std::nullopt;
    return static_cast<TColor>(*code);
}

// Strips spaces alone; tabs and line breaks stay.
QString trimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

} // namespace

DrawingReplay::DrawingReplay(const TRealDrawing& drawing, DrawCanvas& canvas, Mode mode)
    : m_drawing(drawing)
    , m_canvas(canvas)
    , m_mode(mode) {
    const TRealRect& frame = drawing.Border.Rect;
    // A frame without width or height leaves m_borderDevice empty, as does one that cannot be
    // mapped. The background and the snapping in touch are then skipped.
    if (frame.left != frame.right && frame.top != frame.bottom) {
        const auto topLeft = map(frame.left, frame.top);
        const auto bottomRight = map(frame.right, frame.bottom);
        if (topLeft && bottomRight)
            m_borderDevice = QRect(*topLeft, *bottomRight).normalized();
    }
    // The extent starts as the single point (0, 0), so measuring begins from the target's origin
    // and not from the first point drawn.
    if (mode == Mode::Extent)
        m_extent = QRect(QPoint(0, 0), QPoint(0, 0));
}

DrawingReplay::Outcome DrawingReplay::run(const TRealDrawing::CommandGate& gate) {
    Outcome outcome;
    if (m_mode == Mode::Draw) {
        drawBackground();
        if (m_drawing.PrintMinorGrid)
            drawGrid(m_drawing.MinorGridRec);
        if (m_drawing.PrintGrid)
            drawGrid(m_drawing.GridRect);
    }
    const std::vector<TDrawItem>& lines = m_drawing.DrawList.Lines();
    const int count = static_cast<int>(lines.size());
    if (count > 0)
        resetCanvas();
    for (int i = 0; i < count; ++i) {
        // A gate that returns false ends the run without setting failedIndex or complete, so a
        // cancelled replay can be told from a refused command. Both early exits still hand over
        // the areas gathered so far and leave the border undrawn.
        if (gate && !gate(i, count)) {
            outcome.touched = m_touched;
            outcome.extent = m_extent;
            return outcome;
        }
        if (!execute(lines[static_cast<std::size_t>(i)])) {
            outcome.failedIndex = i;
            outcome.touched = m_touched;
            outcome.extent = m_extent;
            return outcome;
        }
    }
    // The border comes last and so lies over the chart. It cannot fail the run: if its corners
    // cannot be mapped it is left out, and the outcome is still complete.
    drawBorder();
    outcome.complete = true;
    outcome.touched = m_touched;
    outcome.extent = m_extent;
    return outcome;
}

std::optional<QPoint> DrawingReplay::map(double x, double y) const {
    const auto ix = m_drawing.MapX(x);
    const auto iy = m_drawing.MapY(y);
    if (!ix || !iy)
        return std::nullopt;
    return QPoint(*ix, *iy);
}

// One point that cannot be mapped rejects the whole list, since leaving it out would change the
// shape. An empty list gives an empty polygon, not a failure.
std::optional<QPolygon> DrawingReplay::mapPoints(const TRealPointArray& points) const {
    QPolygon polygon;
    polygon.reserve(points.size());
    for (const TRealPoint& point : points) {
        const auto p = map(point.x, point.y);
        if (!p)
            return std::nullopt;
        polygon << *p;
    }
    return polygon;
}

void DrawingReplay::touch(QPoint p) {
    // QRect counts both corners as inside, so a single point makes a box of 1 by 1, which is no
    // longer null.
    if (m_touched.isNull())
        m_touched = QRect(p, p);
    else
        m_touched = m_touched.united(QRect(p, p));
    if (m_mode != Mode::Extent)
        return;
    const QRect before = m_extent;
    m_extent = m_extent.united(QRect(p, p));
    // An unchanged extent needs no new snapping, and without a frame there is nothing to snap to.
    if (m_extent == before || !m_borderDevice)
        return;
    const QRect& frame = *m_borderDevice;
    // The difference is signed, so an edge inside the frame moves out to it as well. With the
    // frame's left at 50, an extent edge at 35 moves to 50 (15 is below 20), one at 200 also moves
    // to 50 (-150), and one at 20 stays, being 30 outside. The other sides work alike.
    if (frame.left() - m_extent.left() < kFrameSnap)
        m_extent.setLeft(frame.left());
    if (m_extent.right() - frame.right() < kFrameSnap)
        m_extent.setRight(frame.right());
    if (frame.top() - m_extent.top() < kFrameSnap)
        m_extent.setTop(frame.top());
    if (m_extent.bottom() - frame.bottom() < kFrameSnap)
        m_extent.setBottom(frame.bottom());
}

// Touches the corners of a text box turned counter-clockwise round origin. Device y grows
// downwards, hence the minus in uy: at 90 degrees the text runs along (0, -1) and its glyphs point
// down along (1, 0), so a box of 40 by 10 reaches 40 up and 10 to the right.
void DrawingReplay::touchBox(QPoint origin, QSize size, double angle) {
    const long double radians = angle * std::numbers::pi_v<long double> / 180;
    const long double ux = std::cos(radians);
    const long double uy = -std::sin(radians);
    // Down the glyphs is the text direction turned a quarter clockwise on screen.
    const long double dx = -uy;
    const long double dy = ux;
    // All four corners are needed, because at a slant any of them can be the outermost.
    for (const int along : {0, size.width()}) {
        for (const int down : {0, size.height()}) {
            touch(QPoint(origin.x() + RoundOrZero(along * ux + down * dx),
                         origin.y() + RoundOrZero(along * uy + down * dy)));
        }
    }
}

// Clears what the background, the grids or an earlier user left on the canvas, so that the
// commands start from a known pen, font and clear brush.
void DrawingReplay::resetCanvas() {
    m_canvas.pen = CanvasPen{};
    m_canvas.brush = CanvasBrush{m_drawing.GrayorColor(m_drawing.BackColor), bsClear};
    m_canvas.font = CanvasFont{};
    // The extent pass measures at the size Qt's screens have always used for charts.
    if (m_mode == Mode::Extent)
        m_canvas.font.size = 10;
}

void DrawingReplay::drawBackground() {
    // Other targets than the screen get no background fill, and neither does a white one.
    if (m_drawing.Where != dScreen || m_drawing.BackColor == clWhite || !m_borderDevice)
        return;
    m_canvas.brush = CanvasBrush{m_drawing.BackColor, bsSolid};
    m_canvas.fillRect(m_borderDevice->topLeft(), m_borderDevice->bottomRight() + QPoint(2, 1));
}

void DrawingReplay::drawGrid(const TChartGridRect& grid) {
    // Written as negations so that NaN is refused along with zero and negative steps, which the
    // division and the loops below could not handle.
    if (!(grid.dx > 0) || !(grid.dy > 0))
        return;
    const TRealRect& area = m_drawing.ChartRect;
    // Counts the steps before drawing, so that a tiny step cannot start a nearly endless loop.
    // Rows are top minus bottom because real y grows upwards, against device y.
    const long double columns = (static_cast<long double>(area.right) - area.left) / grid.dx;
    const long double rows = (static_cast<long double>(area.top) - area.bottom) / grid.dy;
    if (!std::isfinite(columns) || !std::isfinite(rows) || columns > kMaxPatternLines ||
        rows > kMaxPatternLines)
        return;
    m_canvas.pen = CanvasPen{m_drawing.GrayorColor(grid.color),
                             m_drawing.ScaleLineWidth(grid.width), grid.style, pmCopy};
    // A grid line that cannot be mapped is just skipped, whereas a recorded command in that state
    // stops the run.
    auto line = [this](double x1, double y1, double x2, double y2) {
        const auto from = map(x1, y1);
        const auto to = map(x2, y2);
        if (!from || !to)
            return;
        m_canvas.drawLine(*from, *to);
        touch(*from);
        touch(*to);
    };
    // Positions come from k times the step and not from a running sum, so rounding errors do not
    // pile up. The strict comparison keeps lines off the edges: from 0 to 10 with a step of 2.5, k
    // runs from 0 to 4, but lines appear at 2.5, 5 and 7.5.
    for (long double k = 0; k <= columns; ++k) {
        const double x = static_cast<double>(area.left + k * grid.dx);
        if (area.left < x && x < area.right)
            line(x, area.bottom, x, area.top);
    }
    for (long double k = 0; k <= rows; ++k) {
        const double y = static_cast<double>(area.bottom + k * grid.dy);
        if (area.bottom < y && y < area.top)
            line(area.left, y, area.right, y);
    }
    // The left and bottom edges form one L-shaped polyline with a pen of their own.
    if (grid.edgeLines) {
        const auto corners =
            mapPoints({{area.left, area.top}, {area.left, area.bottom}, {area.right, area.bottom}});
        if (corners) {
            m_canvas.pen =
                CanvasPen{m_drawing.BlackorColor(grid.edgePen.color),
                          m_drawing.ScaleLineWidth(grid.edgePen.width), grid.edgePen.style, pmCopy};
            m_canvas.drawPolyline(*corners);
        }
    }
    m_canvas.pen = CanvasPen{};
}

void DrawingReplay::drawBorder() {
    if (!m_drawing.Border.visible)
        return;
    const TRealRect& r = m_drawing.Border.Rect;
    // The first corner is repeated at the end because a polyline does not close itself.
    const auto corners = mapPoints({{r.left, r.top},
                                    {r.right, r.top},
                                    {r.right, r.bottom},
                                    {r.left, r.bottom},
                                    {r.left, r.top}});
    if (!corners)
        return;
    // This happens in the extent pass too, so a visible frame counts towards the measured size
    // even when the commands stay well inside it.
    for (const QPoint& p : *corners)
        touch(p);
    const TLineProp& line = m_drawing.Border.Line;
    m_canvas.pen = CanvasPen{m_drawing.BlackorColor(line.color),
                             m_drawing.ScaleLineWidth(line.width), line.style, pmCopy};
    m_canvas.drawPolyline(*corners);
}

// False means that a value could not become a device value or a known code. Values are checked
// before anything is drawn or set, so a refused command leaves no trace on the canvas.
bool DrawingReplay::execute(const TDrawItem& item) {
    switch (item.dt) {
    case dtMoveto:
    case dtLineto: {
        const auto p = map(item.av1, item.av2);
        if (!p)
            return false;
        if (item.dt == dtMoveto)
            m_canvas.moveTo(*p);
        else
            m_canvas.lineTo(*p);
        touch(*p);
        return true;
    }
    case dtLineC:
    case dtLine: {
        const auto from = map(item.av1, item.av2);
        const auto to = map(item.av3, item.av4);
        if (!from || !to)
            return false;
        if (item.dt == dtLineC) {
            const auto color = toColor(item.av5);
            if (!color)
                return false;
            // The colour stays in the pen for the commands that follow.
            m_canvas.pen.color = m_drawing.BlackorColor(*color);
        }
        // Drawn through moveTo and lineTo, not drawLine, so that a following dtLineto carries on
        // from the second point.
        m_canvas.moveTo(*from);
        m_canvas.lineTo(*to);
        touch(*from);
        touch(*to);
        return true;
    }
    case dtRectangle:
    case dtFillRect: {
        const auto from = map(item.av1, item.av2);
        const auto to = map(item.av3, item.av4);
        if (!from || !to)
            return false;
        if (item.dt == dtRectangle)
            m_canvas.drawRectangle(*from, *to);
        else
            m_canvas.fillRect(*from, *to);
        touch(*from);
        touch(*to);
        return true;
    }
    case dtCircle: {
        const auto centre = map(item.av1, item.av2);
        // av3 is a diameter, hence the half. With SizeX 1000, RealSize 200 and propdr_x 1, an av3
        // of 8 gives 1000 * 4 / 200 = 20. The horizontal scale serves both directions, which keeps
        // the circle round.
        const auto radius = ToDeviceInt(static_cast<long double>(m_drawing.SizeX()) *
                                        (item.av3 / 2) * m_drawing.propdr_x / m_drawing.RealSize());
        if (!centre || !radius)
            return false;
        m_canvas.drawEllipse(*centre, *radius);
        touch(*centre - QPoint(*radius, *radius));
        touch(*centre + QPoint(*radius, *radius));
        return true;
    }
    case dtPolygon:
    case dtPolyLine: {
        auto polygon = mapPoints(item.points);
        if (!polygon)
            return false;
        for (const QPoint& p : *polygon)
            touch(p);
        // An empty shape counts as done; first() and last() below need at least one point.
        if (polygon->isEmpty())
            return true;
        if (item.dt == dtPolygon && item.solid) {
            // A filled polygon needs a brush that paints, so the clear brush set by resetCanvas
            // turns solid and stays so for later commands.
            if (m_canvas.brush.style == bsClear)
                m_canvas.brush.style = bsSolid;
            m_canvas.drawPolygon(*polygon);
            return true;
        }
        // An unfilled polygon is drawn as a polyline and has to be closed by hand: three corners
        // of a triangle get the first again as a fourth point. The comparison uses device points,
        // after rounding.
        if (item.dt == dtPolygon && polygon->last() != polygon->first())
            polygon->append(polygon->first());
        m_canvas.drawPolyline(*polygon);
        return true;
    }
    case dtPen: {
        const auto color = toColor(item.av1);
        const auto style = toEnum(item.av3, psInsideFrame);
        const auto mode = toEnum(item.av4, pmNotXor);
        if (!color || !style || !mode)
            return false;
        // Replaces the whole pen, where the commands below change one property and keep the rest.
        m_canvas.pen = CanvasPen{m_drawing.BlackorColor(*color), m_drawing.ScaleLineWidth(item.av2),
                                 *style, *mode};
        return true;
    }
    case dtPenColor:
    case dtFontColor:
    case dtBrushColor: {
        const auto color = toColor(item.av1);
        if (!color)
            return false;
        if (item.dt == dtPenColor)
            m_canvas.pen.color = m_drawing.BlackorColor(*color);
        else if (item.dt == dtFontColor)
            m_canvas.font.color = m_drawing.BlackorColor(*color);
        else
            m_canvas.brush.color = m_drawing.GrayorColor(*color);
        return true;
    }
    case dtPenWidth:
        if (!std::isfinite(item.av1))
            return false;
        m_canvas.pen.width = m_drawing.ScaleLineWidth(item.av1);
        return true;
    case dtfontSize:
        if (!std::isfinite(item.av1))
            return false;
        m_canvas.font.size = m_drawing.ScaleFontSize(item.av1);
        return true;
    case dtPenStyle: {
        const auto style = toEnum(item.av1, psInsideFrame);
        if (style)
            m_canvas.pen.style = *style;
        return style.has_value();
    }
    case dtPenMode: {
        const auto mode = toEnum(item.av1, pmNotXor);
        if (mode)
            m_canvas.pen.mode = *mode;
        return mode.has_value();
    }
    case dtBrushStyle: {
        const auto style = toEnum(item.av1, bsDiagCross);
        if (style)
            m_canvas.brush.style = *style;
        return style.has_value();
    }
    case dtfontStyle: {
        const auto style = ToDeviceInt(item.av1);
        // Unknown bits are dropped, not refused, unlike unknown codes for pen and brush styles.
        if (style)
            m_canvas.font.style = *style & (fsBold | fsItalic | fsUnderline | fsStrikeOut);
        return style.has_value();
    }
    case dtFontName:
        m_canvas.font.name = item.t;
        return true;
    case dtPoint: {
        const auto p = map(item.av1, item.av2);
        if (!p)
            return false;
        m_canvas.setPixel(*p, m_canvas.pen.color);
        touch(*p);
        return true;
    }
    case dtDashedLine: {
        const auto from = map(item.av1, item.av2);
        const auto to = map(item.av3, item.av4);
        const auto dash = ToDeviceInt(item.av5);
        const auto gap = ToDeviceInt(item.av6);
        if (!from || !to || !dash || !gap)
            return false;
        m_canvas.drawDashedLine(*from, *to, *dash, *gap);
        touch(*from);
        touch(*to);
        return true;
    }
    case dtTextLeftUni:
    case dtTextRightUni:
    case dtTextCentUni:
    case dtTextTopVert:
    case dtTextW:
    case dtCentV:
    case dtTextSymb:
    case dtAngleText:
    case dtAngleTextCent:
        return executeText(item);
    // These kinds draw nothing here but report success, so that the run goes on past them.
    case dtTextOutDT:
    case dtTextOutDTVert:
    case dtAngleTextDt:
    case dtTextRect:
    case dtDXFAddLayer:
    case dtDXFSelectLayer:
    case dtDXFSelectLayerIdx:
    case dtDrawMetafile:
    case dtDashLine:
    case dtMinmax:
        return true;
    }
    return true;
}

bool DrawingReplay::executeText(const TDrawItem& item) {
    const auto anchor = map(item.av1, item.av2);
    if (!anchor)
        return false;
    touch(*anchor);
    // Trailing spaces would count in the width and push a centred text to the left.
    const QString text = item.dt == dtTextCentUni ? trimmedRight(item.t) : item.t;
    const QString plain = ChartMarkupPlainText(text);
    // The width leaves out the markup codes, which do not show on the drawing; the height is
    // measured on the text as recorded.
    const int width = m_canvas.textExtent(plain).width();
    const int height = m_canvas.textExtent(text).height();
    const int x = anchor->x();
    const int y = anchor->y();

    auto drawMarked = [&](QPoint topLeft) {
        DrawMarkupText(m_canvas, topLeft, text);
        touchBox(topLeft, QSize(width, height), 0);
    };
    // Rotated texts show their code-free text.
    auto drawTurned = [&](QPoint origin, double angle) {
        m_canvas.drawText(origin, plain, angle);
        touchBox(origin, QSize(width, height), angle);
    };

    switch (item.dt) {
    case dtTextLeftUni:
    case dtTextRightUni:
    case dtTextCentUni: {
        const auto vertical = toEnum(item.av3, vaBottom);
        if (!vertical)
            return false;
        // Left at y, the text hangs below its anchor. With y at 100 and a height of 21, vaTop
        // gives 79 and vaCenter 90, as 21 / 2 is 10 in integers.
        int top = y;
        if (*vertical == vaTop)
            top = y - height;
        else if (*vertical == vaCenter)
            top = y - height / 2;
        // A centred text may not start left of the target: x at 30 and a width of 100 would give
        // -20, so it starts at 0. Right-aligned texts have no such limit.
        int left = x;
        if (item.dt == dtTextRightUni)
            left = x - width;
        else if (item.dt == dtTextCentUni)
            left = std::max(0, x - width / 2);
        drawMarked(QPoint(left, top));
        return true;
    }
    case dtTextSymb:
        drawMarked(*anchor);
        return true;
    case dtTextW: {
        // Centres the text in a box that begins at the anchor: a box of 100 and a width of 60
        // shift it by 20. A text wider than the box starts at the anchor itself.
        const int box = m_drawing.LogicWidth(item.av3);
        drawMarked(QPoint(x + std::max(0, (box - width) / 2), y));
        return true;
    }
    case dtTextTopVert:
        // At 90 degrees a text runs upwards from its origin, so the origin goes one text width
        // lower to bring the text's end up to the anchor.
        drawTurned(QPoint(x, y + width), 90);
        return true;
    case dtCentV: {
        const int span = m_drawing.LogicHeight(item.av3);
        // Centres the upward text in the span below the anchor: with a span of 100 and a width of
        // 40 it starts 70 below and ends 30 below, leaving 30 free on both sides.
        const auto start = ToDeviceInt(width / 2.0L + span / 2.0L);
        if (!start)
            return false;
        drawTurned(QPoint(x, y + *start), 90);
        return true;
    }
    case dtAngleText:
    case dtAngleTextCent: {
        // Refused before rounding, because RoundOrZero would turn NaN or infinity into 0 and draw
        // the text level.
        if (!std::isfinite(item.av3))
            return false;
        // The font turns in tenths of a degree.
        const double angle = RoundOrZero(item.av3 * 10.0L) / 10.0;
        QPoint origin = *anchor;
        if (item.dt == dtAngleTextCent) {
            const long double radians = angle * std::numbers::pi_v<long double> / 180;
            const long double ascent = m_canvas.textAscent();
            // Steps back half the width along the text and one ascent across it, so that the
            // anchor lies at the middle of the baseline. With width 80 and ascent 12, the origin
            // is 40 to the left and 12 above at angle 0, and 12 to the left and 40 below at 90.
            origin = QPoint(
                x - RoundOrZero(width / 2.0L * std::cos(radians) + ascent * std::sin(radians)),
                y - RoundOrZero(-width / 2.0L * std::sin(radians) + ascent * std::cos(radians)));
        }
        drawTurned(origin, angle);
        return true;
    }
    default:
        return true;
    }
}

} // namespace lomira
