#pragma once

#include "base/Result.h"
#include "charts/TDrawList.h"
#include "charts/TRealMapping.h"

#include <QRect>
#include <QStringList>
#include <functional>

namespace lomira {

class DrawCanvas;

// A picture kept as an ordered list of drawing commands in world coordinates,
// replayed on any canvas: a widget, an image, SVG, PDF or a printer page.
// Chart code records commands and asks for a replay; it never paints itself.
// The recording methods append and return at once; sizes given to Circle,
// TextOutCentW and TextOutCentVert are world lengths.
class TRealDrawing : public TRealMapping {
public:
    TRealDrawing() = default;
    virtual ~TRealDrawing() = default;

    // World window. Setting MaxX (MaxY) also sets the right (upper) edge of
    // Border.Rect while that edge is still exactly 0.
    void setMinX(double value) { FMinX = value; }
    void setMaxX(double value);
    void setMinY(double value) { FminY = value; }
    void setMaxY(double value);

    // --- recording -------------------------------------------------------
    void Moveto(double x, double y);
    void Lineto(double x, double y);
    void Line(double x1, double y1, double x2, double y2);
    void LinePP(const TRealPoint& p1, const TRealPoint& p2) { Line(p1.x, p1.y, p2.x, p2.y); }
    void LineC(double x1, double y1, double x2, double y2, TColor color);
    void LineCPP(const TRealPoint& p1, const TRealPoint& p2, TColor color) {
        LineC(p1.x, p1.y, p2.x, p2.y, color);
    }
    void Rectangle(double x1, double y1, double x2, double y2);
    void Rectangle(const TRealRect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
    void FillRect(double x1, double y1, double x2, double y2);
    void Circle(double x, double y, double diameter);
    void Polygon(const TRealPointArray& points, bool solid, const QString& description = {});
    void PolyLine(const TRealPointArray& points, const QString& description = {});
    void Point(double x, double y);
    // A line with a dashed pen; dash and gap in device units.
    void DashedLine(double x1, double y1, double x2, double y2, double dash, double gap);

    // Texts may carry formatting codes (ChartMarkup.h). The vertical code says
    // where the text lies against its anchor (TVerticalAlignmentQX).
    void TextOut(double x, double y, const QString& text);
    void TextOutLeftCentH(double x, double y, const QString& text);
    void TextOutleftUni(double x, double y, const QString& text, int vert);
    void TextOutRight(double x, double y, const QString& text);
    void TextOutRightH(double x, double y, const QString& text);
    void TextOutRightUni(double x, double y, const QString& text, int vert);
    void TextOutCent(double x, double y, const QString& text);
    void TextOutCentH(double x, double y, const QString& text);
    void TextOutCentUni(double x, double y, const QString& text, int vert);
    // Reading upwards, ending at y.
    void TextOutTopVert(double x, double y, const QString& text);
    // Reading upwards, centred on the interval from y down to y − h.
    void TextOutCentVert(double x, double y, double h, const QString& text);
    // Centred in the width w starting at x.
    void TextOutCentW(double x, double y, double w, const QString& text);
    void SymbTextOut(double x, double y, const QString& text);
    void AngleTextOut(double x, double y, double angle, const QString& text);
    void AngleTextCent(double x, double y, double angle, const QString& text);
    void TextOutJ(double left, double right, double y, TAlignment al, int vert,
                  const QString& text);
    void TextOutJVert(double x, double bottom, double top, TAlignment al, const QString& text);

    void SetPen(TColor color, double width, TPenStyle style, TPenMode mode);
    void SetpenColor(TColor color);
    void SetPenWidth(double width);
    void SetPenStyle(TPenStyle style);
    void SetPenMode(TPenMode mode);
    void SetBrushColor(TColor color);
    void SetBrushStyle(TBrushStyle style);
    void SetFontColor(TColor color);
    void SetFontStyle(TFontStyles style);
    void SetFontSize(double size);
    void SetFontName(const QString& name);
    void SetFont(const QString& name, double size, TColor color, TFontStyles style);
    void SetFont(const TsimpleFont& font) { SetFont(font.name, font.size, font.color, font.style); }
    void SetFont(const TFontInfo& font) { SetFont(font.name, font.size, font.color, font.style); }
    void SetLineProp(const TLineProp& line);

    void Frame(double x, double y, double dx, double dy);
    // The "on" halves of round(length / space / 2) equal pieces, as separate
    // lines; nothing when there would be more than kMaxPatternLines of them.
    void DashLine(double x1, double y1, double x2, double y2, double space);
    // The two diagonals of a w × w square centred on (x, y).
    void DiagonalCross(double x, double y, double w);

    // --- state -----------------------------------------------------------
    TDrawList DrawList;
    TColor BackColor = clWhite;
    bool PrintGrid = false;
    bool PrintMinorGrid = false;
    TChartGridRect GridRect;
    TChartGridRect MinorGridRec;
    // Plot area that clips grid lines.
    TRealRect ChartRect;
    TBorder Border;
    // Font as last recorded, to measure texts while recording.
    TFontInfo CurFont;
    // Device extent found by the extent pass, used to size exported pictures.
    QRect AbsoluteRect;

    // A complete replay has been done since the list was cleared; screen paints
    // replay only then. A print job marks it again when it ends, cancelled or not.
    bool ready() const { return m_ready; }
    void setReady(bool value) { m_ready = value; }
    int Drawcount() const { return DrawList.Count(); }

    // Empties the list and forgets its recording failures; offsets 0, Border.Rect back to
    // 0..500, zoom 1 unless kept, Ratio back to 1 when outside 0.2..5.
    void Clear() { Clear_Uni(false); }
    void Clear_Uni(bool keepZoom);

    // What could not be recorded since the list was cleared (an axis or a mark whose values
    // do not map), each text once, one to a line; the recording itself goes on past it. The
    // window or command that drew the picture tells the user.
    Status RecordingStatus() const;

    // Called before each command of a replay with its index and the count;
    // returning false stops the replay (a cancelled print job).
    using CommandGate = std::function<bool(int index, int count)>;

    // Replays every command on the canvas for the target: true when the whole picture was
    // drawn, false when the gate stopped it. A command that cannot be drawn (a world value
    // that does not map to the device) stops the replay and is the failure, naming the
    // command; the drawing then stays not ready.
    Result<bool> Draw(DrawCanvas& canvas, TWhere target, const CommandGate& gate = {});

    // The extent pass: measures the picture at zoom 1 for the metafile target and leaves
    // the device extent in AbsoluteRect; a failure names a command that could not be
    // measured.
    Status CalcMaxSize();
    // World rectangle covered by the picture, widened to the world window; the world window
    // alone when the picture cannot be measured.
    TRealRect CalcRealMinMax();

    // Prepares a PDF replay on a page aPagewidthPix wide at adpi, with the
    // chart margins in millimetres; the caller then calls Draw(canvas, dPDF).
    void Initialize_PDF(int aPagewidthPix, int adpi, double leftMM, double topMM, double rightMM,
                        double bottomMM);

    void IncZoom(double increment) { Zoom += increment; }
    // Target becomes the screen; zoom scaled so the picture fits awidth × aheight.
    void Zoomtofit(int awidth, int aheight);

    // Height of "W" at CurFont in world units, measured as on screen.
    double RealTextHeight() const;
    QRect ChartIntRect() const;
    QRect GridIntRect() const;

protected:
    void noteRecordingFailure(const QString& text);

private:
    void add(TDrawType kind, double av1, double av2 = 0, double av3 = 0, double av4 = 0,
             double av5 = 0);
    void addText(TDrawType kind, double x, double y, const QString& text, double av3 = 0);
    QRect deviceRect(const TRealRect& r) const;

    bool m_ready = false;
    QStringList m_recordingFailures;
};

} // namespace lomira
