/*
 * Records drawing commands in world units and replays them later on a canvas. The shape, text, pen
 * and font methods append items to DrawList and paint nothing themselves; Draw runs the list
 * through DrawingReplay on the given canvas, and CalcMaxSize runs it on a measuring canvas to
 * learn its extent. Target, zoom, offsets and paper size are shared state that page set-up and
 * fitting prepare before a replay. The order of calls matters, since pen, brush and font commands
 * stand in the list before the shapes they are meant for.
 */
#include "charts/TRealDrawing.h"

#include "charts/DeviceRounding.h"
#include "charts/DrawCanvas.h"
#include "charts/DrawingReplay.h"
#include "charts/MeasuringCanvas.h"

#include <cmath>

namespace lomira {

namespace {

// Text commands keep at most this many characters.
constexpr qsizetype kMaxTextLength = 255;

} // namespace

// The border takes the maximum only while its right edge is 0: a first 800 makes the edge 800, and
// a later 1000 leaves it there.
void TRealDrawing::setMaxX(double value) {
    FMaxX = value;
    if (Border.Rect.right == 0)
        Border.Rect.right = value;
}

void TRealDrawing::setMaxY(double value) {
    FMaxY = value;
    if (Border.Rect.top == 0)
        Border.Rect.top = value;
}

// What the five numbers mean depends on the kind; colours, styles and modes travel through them as
// doubles too.
void TRealDrawing::add(TDrawType kind, double av1, double av2, double av3, double av4, double av5) {
    TDrawItem item;
    item.dt = kind;
    item.av1 = av1;
    item.av2 = av2;
    item.av3 = av3;
    item.av4 = av4;
    item.av5 = av5;
    DrawList.Add(std::move(item));
}

// The extra number is a vertical alignment, an angle, a height or a width, according to the kind.
// Longer text is cut, counted in UTF-16 units.
void TRealDrawing::addText(TDrawType kind, double x, double y, const QString& text, double av3) {
    TDrawItem item;
    item.dt = kind;
    item.av1 = x;
    item.av2 = y;
    item.av3 = av3;
    item.t = text.left(kMaxTextLength);
    DrawList.Add(std::move(item));
}

void TRealDrawing::Moveto(double x, double y) {
    add(dtMoveto, x, y);
}
void TRealDrawing::Lineto(double x, double y) {
    add(dtLineto, x, y);
}
void TRealDrawing::Line(double x1, double y1, double x2, double y2) {
    add(dtLine, x1, y1, x2, y2);
}

void TRealDrawing::LineC(double x1, double y1, double x2, double y2, TColor color) {
    add(dtLineC, x1, y1, x2, y2, color);
}

void TRealDrawing::Rectangle(double x1, double y1, double x2, double y2) {
    add(dtRectangle, x1, y1, x2, y2);
}

void TRealDrawing::FillRect(double x1, double y1, double x2, double y2) {
    add(dtFillRect, x1, y1, x2, y2);
}

void TRealDrawing::Circle(double x, double y, double diameter) {
    add(dtCircle, x, y, diameter);
}

// Built by hand because add carries no points. Without a description the item's text gets a
// placeholder while its description stays empty; the length limit of addText does not apply.
void TRealDrawing::Polygon(const TRealPointArray& points, bool solid, const QString& description) {
    TDrawItem item;
    item.dt = dtPolygon;
    item.points = points;
    item.solid = solid;
    item.description = description;
    item.t = description.isEmpty() ? QStringLiteral("<POLY OBJECT>") : description;
    DrawList.Add(std::move(item));
}

void TRealDrawing::PolyLine(const TRealPointArray& points, const QString& description) {
    TDrawItem item;
    item.dt = dtPolyLine;
    item.points = points;
    item.description = description;
    item.t = description.isEmpty() ? QStringLiteral("<POLY OBJECT>") : description;
    DrawList.Add(std::move(item));
}

void TRealDrawing::Point(double x, double y) {
    add(dtPoint, x, y);
}

// One command holds the whole pattern, with the gap in av6, which add does not fill. DashLine
// below works out the pieces itself and records a line for each.
void TRealDrawing::DashedLine(double x1, double y1, double x2, double y2, double dash, double gap) {
    TDrawItem item;
    item.dt = dtDashedLine;
    item.av1 = x1;
    item.av2 = y1;
    item.av3 = x2;
    item.av4 = y2;
    item.av5 = dash;
    item.av6 = gap;
    DrawList.Add(std::move(item));
}

// The short names fix the vertical alignment, vaBottom here and vaCenter in the variants ending in
// H, while the Uni ones take it from the caller.
void TRealDrawing::TextOut(double x, double y, const QString& text) {
    addText(dtTextLeftUni, x, y, text, vaBottom);
}
void TRealDrawing::TextOutLeftCentH(double x, double y, const QString& text) {
    addText(dtTextLeftUni, x, y, text, vaCenter);
}
void TRealDrawing::TextOutleftUni(double x, double y, const QString& text, int vert) {
    addText(dtTextLeftUni, x, y, text, vert);
}
void TRealDrawing::TextOutRight(double x, double y, const QString& text) {
    addText(dtTextRightUni, x, y, text, vaBottom);
}
void TRealDrawing::TextOutRightH(double x, double y, const QString& text) {
    addText(dtTextRightUni, x, y, text, vaCenter);
}
void TRealDrawing::TextOutRightUni(double x, double y, const QString& text, int vert) {
    addText(dtTextRightUni, x, y, text, vert);
}
void TRealDrawing::TextOutCent(double x, double y, const QString& text) {
    addText(dtTextCentUni, x, y, text, vaBottom);
}
void TRealDrawing::TextOutCentH(double x, double y, const QString& text) {
    addText(dtTextCentUni, x, y, text, vaCenter);
}
void TRealDrawing::TextOutCentUni(double x, double y, const QString& text, int vert) {
    addText(dtTextCentUni, x, y, text, vert);
}
void TRealDrawing::TextOutTopVert(double x, double y, const QString& text) {
    addText(dtTextTopVert, x, y, text);
}
void TRealDrawing::TextOutCentVert(double x, double y, double h, const QString& text) {
    addText(dtCentV, x, y, text, h);
}
void TRealDrawing::TextOutCentW(double x, double y, double w, const QString& text) {
    addText(dtTextW, x, y, text, w);
}
void TRealDrawing::SymbTextOut(double x, double y, const QString& text) {
    addText(dtTextSymb, x, y, text);
}
void TRealDrawing::AngleTextOut(double x, double y, double angle, const QString& text) {
    addText(dtAngleText, x, y, text, angle);
}
void TRealDrawing::AngleTextCent(double x, double y, double angle, const QString& text) {
    addText(dtAngleTextCent, x, y, text, angle);
}

// Left text hangs on the left edge, right text on the right edge and centred text on the middle,
// so 70 to 450 gives 260.
void TRealDrawing::TextOutJ(double left, double right, double y, TAlignment al, int vert,
                            const QString& text) {
    switch (al) {
    case taLeftJustify:
        TextOutleftUni(left, y, text, vert);
        break;
    case taRightJustify:
        TextOutRightUni(right, y, text, vert);
        break;
    case taCenter:
        TextOutCentUni((left + right) / 2, y, text, vert);
        break;
    }
}

// Along a vertical line reading starts at the bottom, so left-justified text begins there at 90
// degrees and right-justified text hangs on the top. Centred text gets the top and the full height
// to be placed in.
void TRealDrawing::TextOutJVert(double x, double bottom, double top, TAlignment al,
                                const QString& text) {
    switch (al) {
    case taLeftJustify:
        AngleTextOut(x, bottom, 90, text);
        break;
    case taRightJustify:
        TextOutTopVert(x, top, text);
        break;
    case taCenter:
        TextOutCentVert(x, top, top - bottom, text);
        break;
    }
}

void TRealDrawing::SetPen(TColor color, double width, TPenStyle style, TPenMode mode) {
    add(dtPen, color, width, style, mode);
}
void TRealDrawing::SetpenColor(TColor color) {
    add(dtPenColor, color);
}
void TRealDrawing::SetPenWidth(double width) {
    add(dtPenWidth, width);
}
void TRealDrawing::SetPenStyle(TPenStyle style) {
    add(dtPenStyle, style);
}
void TRealDrawing::SetPenMode(TPenMode mode) {
    add(dtPenMode, mode);
}
void TRealDrawing::SetBrushColor(TColor color) {
    add(dtBrushColor, color);
}
void TRealDrawing::SetBrushStyle(TBrushStyle style) {
    add(dtBrushStyle, style);
}
void TRealDrawing::SetFontColor(TColor color) {
    add(dtFontColor, color);
}
void TRealDrawing::SetFontStyle(TFontStyles style) {
    add(dtfontStyle, style);
}
void TRealDrawing::SetFontSize(double size) {
    add(dtfontSize, size == 0 ? 1 : size);
}

void TRealDrawing::SetFontName(const QString& name) {
    TDrawItem item;
    item.dt = dtFontName;
    item.t = name;
    DrawList.Add(std::move(item));
}

// CurFont is kept beside the recorded commands because RealTextHeight needs the font while
// recording, before any replay. The single setters above leave CurFont untouched, so text to be
// measured needs this call.
void TRealDrawing::SetFont(const QString& name, double size, TColor color, TFontStyles style) {
    SetFontName(name);
    SetFontSize(size);
    SetFontStyle(style);
    SetFontColor(color);
    CurFont = TFontInfo{name, size, style, color};
}

void TRealDrawing::SetLineProp(const TLineProp& line) {
    SetpenColor(line.color);
    SetPenStyle(line.style);
    SetPenWidth(line.width);
}

void TRealDrawing::Frame(double x, double y, double dx, double dy) {
    Line(x, y, x + dx, y);
    Line(x + dx, y, x + dx, y + dy);
    Line(x + dx, y + dy, x, y + dy);
    Line(x, y + dy, x, y);
}

void TRealDrawing::DashLine(double x1, double y1, double x2, double y2, double space) {
    if (space == 0)
        return;
    const long double length =
        std::hypot(static_cast<long double>(x2) - x1, static_cast<long double>(y2) - y1);
    // A piece is a dash plus an equal gap: a length of 100 with a space of 5 gives 10 pieces, 10
    // long each. No usable count, or one beyond kMaxPatternLines, records nothing, which keeps a
    // tiny space from flooding the list.
    const auto pieces = ToDeviceInt(length / space / 2);
    if (!pieces || *pieces <= 0 || *pieces > kMaxPatternLines)
        return;
    const long double stepX = (static_cast<long double>(x2) - x1) / *pieces;
    const long double stepY = (static_cast<long double>(y2) - y1) / *pieces;
    // The pieces divide the line evenly, and the first half of each is drawn: 0 to 5, 10 to 15, up
    // to 90 to 95.
    for (int i = 0; i < *pieces; ++i) {
        const long double startX = x1 + i * stepX;
        const long double startY = y1 + i * stepY;
        Line(static_cast<double>(startX), static_cast<double>(startY),
             static_cast<double>(startX + stepX / 2), static_cast<double>(startY + stepY / 2));
    }
}

void TRealDrawing::DiagonalCross(double x, double y, double w) {
    const double half = w / 2;
    Line(x - half, y - half, x + half, y + half);
    Line(x - half, y + half, x + half, y - half);
}

// Brings back an empty drawing with a border of 500 by 500 and without the offsets a PDF set-up
// may have left. A ratio from 0.2 to 5 survives; failures noted for the old commands go with them.
void TRealDrawing::Clear_Uni(bool keepZoom) {
    DrawList.Clear();
    m_ready = false;
    offsetX = 0;
    offsetY = 0;
    offsetD = 0;
    Border.Rect = TRealRect{0, 500, 500, 0};
    if (!keepZoom)
        Zoom = 1;
    if (Ratio < 0.2 || Ratio > 5)
        Ratio = 1;
    m_recordingFailures.clear();
}

Status TRealDrawing::RecordingStatus() const {
    if (m_recordingFailures.isEmpty())
        return success();
    return Status::failure(m_recordingFailures.join(QLatin1Char('\n')));
}

// The same text is kept once, so many failures of one sort give a single line in the status.
void TRealDrawing::noteRecordingFailure(const QString& text) {
    if (!m_recordingFailures.contains(text))
        m_recordingFailures << text;
}

Result<bool> TRealDrawing::Draw(DrawCanvas& canvas, TWhere target, const CommandGate& gate) {
    Where = target;
    // Cleared first, so a replay that fails or stops early does not leave the drawing marked ready
    // from the run before.
    m_ready = false;
    LastDrawrect = QRect();
    // When a grid is printed and the chart rectangle has no width, the grid lends its own limits:
    // px and kx are left and right, ky and py top and bottom.
    if ((PrintGrid || PrintMinorGrid) && ChartRect.right == ChartRect.left) {
        const TChartGridRect& grid = PrintGrid ? GridRect : MinorGridRec;
        ChartRect = TRealRect{grid.px, grid.kx, grid.ky, grid.py};
    }
    DrawingReplay replay(*this, canvas, DrawingReplay::Mode::Draw);
    const DrawingReplay::Outcome outcome = replay.run(gate);
    LastDrawrect = outcome.touched;
    if (outcome.failedIndex) {
        return Result<bool>::failure(QStringLiteral("Błąd przy rysowaniu elementu nr %1/%2")
                                         .arg(*outcome.failedIndex)
                                         .arg(Drawcount()));
    }
    m_ready = outcome.complete;
    return outcome.complete;
}

// Measures at zoom 1 under the dWMF target and puts both back before looking at the outcome, so a
// failure restores them as well. AbsoluteRect is overwritten in either case.
Status TRealDrawing::CalcMaxSize() {
    const double savedZoom = Zoom;
    const TWhere savedWhere = Where;
    Zoom = 1;
    Where = dWMF;
    MeasuringCanvas canvas(kChartScreenDpi);
    DrawingReplay replay(*this, canvas, DrawingReplay::Mode::Extent);
    const DrawingReplay::Outcome outcome = replay.run({});
    AbsoluteRect = outcome.extent;
    Zoom = savedZoom;
    Where = savedWhere;
    if (outcome.failedIndex) {
        return Status::failure(QStringLiteral("Błąd przy obliczaniu rozmiarów  elementu nr %1/%2")
                                   .arg(*outcome.failedIndex)
                                   .arg(Drawcount()));
    }
    return success();
}

// Starts from the declared limits and widens them to what the measured commands cover; if
// measuring fails, the declared limits are returned alone. Where is set again because CalcMaxSize
// has already put it back.
TRealRect TRealDrawing::CalcRealMinMax() {
    const TWhere savedWhere = Where;
    const bool measured = CalcMaxSize().ok();
    Where = dWMF;
    TRealRect world{FMinX, FMaxX, FMaxY, FminY};
    if (measured) {
        world.left = std::min(world.left, GetRealX(AbsoluteRect.left()));
        world.right = std::max(world.right, GetRealX(AbsoluteRect.right()));
        world.top = std::max(world.top, GetRealY(AbsoluteRect.top()));
        world.bottom = std::min(world.bottom, GetRealY(AbsoluteRect.bottom()));
    }
    Where = savedWhere;
    return world;
}

void TRealDrawing::Initialize_PDF(int aPagewidthPix, int adpi, double leftMM, double topMM,
                                  double rightMM, double bottomMM) {
    dpiX = adpi;
    dpiY = adpi;
    // Pixels per millimetre: 300 dpi give about 11.81, so a left margin of 20 mm becomes 236
    // pixels. A page 2480 wide with 10 mm on the right (118) then leaves 2126 printable.
    const long double perMM = adpi / 25.4L;
    offsetX = RoundOrZero(leftMM * perMM);
    offsetY = RoundOrZero(perMM * topMM);
    offsetD = RoundOrZero(perMM * bottomMM);
    const int printable = aPagewidthPix - offsetX - RoundOrZero(perMM * rightMM);
    papersize = RoundOrZero(printable * static_cast<long double>(Zoom));
    // The replay multiplies by the zoom itself, so the PDF extent stays unzoomed.
    PDF_SizeX = printable;
    PDF_SizeY = printable;
    propdr_x = 1;
    propdr_Y = 1;
    linew_ratio = papersize / 800.0;
    // Print fonts grow above a paper size of 3200: 4000 / 800 is a line ratio of 5, giving 1.25,
    // while smaller sizes or a cleared ScalePrintFonts leave 1.
    const double mult = linew_ratio / 4;
    FontMult = ScalePrintFonts && mult >= 1 ? mult : 1;
}

void TRealDrawing::Zoomtofit(int awidth, int aheight) {
    Where = dScreen;
    const long double byHeight = static_cast<long double>(aheight) / SizeY();
    const long double byWidth = static_cast<long double>(awidth) / SizeX();
    // The smaller quotient makes both directions fit and multiplies the current zoom: a drawing of
    // 1000 by 800 in a window of 500 by 600 gives 0.5 and 0.75, so zoom 2 becomes 1. Without a
    // finite factor, as with zero sizes, the zoom stays.
    const long double factor = std::min(byHeight, byWidth);
    if (std::isfinite(factor))
        Zoom = static_cast<double>(Zoom * factor);
}

// Needs no real device: a measuring canvas gives the height in CurFont, with its size rounded, and
// the result is turned into world units.
double TRealDrawing::RealTextHeight() const {
    MeasuringCanvas canvas(kChartScreenDpi);
    canvas.font = CanvasFont{CurFont.name, RoundOrZero(CurFont.size), CurFont.style, CurFont.color};
    return GetRealH(canvas.textExtent(QStringLiteral("W")).height());
}

// A QRect built from two points includes both corners, so x from 10 to 20 has a width of 11.
QRect TRealDrawing::deviceRect(const TRealRect& r) const {
    return QRect(QPoint(GetIntX(r.left), GetIntY(r.top)),
                 QPoint(GetIntX(r.right), GetIntY(r.bottom)));
}

QRect TRealDrawing::ChartIntRect() const {
    return deviceRect(ChartRect);
}

QRect TRealDrawing::GridIntRect() const {
    return deviceRect(TRealRect{GridRect.px, GridRect.kx, GridRect.ky, GridRect.py});
}

} // namespace lomira
