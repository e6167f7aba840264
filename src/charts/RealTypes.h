#pragma once

#include <QString>
#include <QVector>
#include <cstdint>

namespace lomira {

// Colours are kept as the program stores them in settings and in the command
// list: an integer $00BBGGRR (red in the lowest byte).
using TColor = std::int32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;

// The output target of a replay. No output selects dDXF or dSHP; they keep
// their places because the position is part of the stored state.
enum TWhere { dScreen, dPrinter, dWMF, dDXF, dBitmap, dSHP, dPDF };

// Command kinds; the position is the stored code. dtTextOutDT, dtTextOutDTVert,
// dtAngleTextDt, dtTextRect, dtDrawMetafile, dtDashLine and the layer kinds are
// never recorded and draw nothing.
enum TDrawType {
    dtLineto,
    dtMoveto,
    dtLine,
    dtLineC,
    dtRectangle,
    dtFillRect,
    dtCircle,
    dtPolygon,
    dtPolyLine,
    dtTextLeftUni,
    dtTextRightUni,
    dtTextCentUni,
    dtTextOutDT,
    dtTextOutDTVert,
    dtTextTopVert,
    dtTextW,
    dtCentV,
    dtTextSymb,
    dtAngleText,
    dtAngleTextCent,
    dtAngleTextDt,
    dtTextRect,
    dtPen,
    dtPenColor,
    dtPenWidth,
    dtPenStyle,
    dtPenMode,
    dtBrushColor,
    dtBrushStyle,
    dtFontName,
    dtfontStyle,
    dtfontSize,
    dtFontColor,
    dtDXFAddLayer,
    dtDXFSelectLayer,
    dtDXFSelectLayerIdx,
    dtDrawMetafile,
    dtDashLine,
    dtPoint,
    dtMinmax,
    dtDashedLine
};

// A grid or a dashed line of more lines than this is a mistake in its step,
// not a picture: it is left out rather than filling the memory.
inline constexpr int kMaxPatternLines = 100000;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

enum TPenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

// Font style as a set of bits.
enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;

// Where a text lies against its anchor: above it, centred on it, below it.
enum TVerticalAlignmentQX { vaTop, vaCenter, vaBottom };

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

struct TRealPoint {
    double x = 0;
    double y = 0;
};
using TRealPointArray = QVector<TRealPoint>;

// A world rectangle: left and right x, upper and lower y.
struct TRealRect {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

// Width in device units at zoom 1.
struct TLineProp {
    TColor color = clBlack;
    double width = 1;
    TPenStyle style = psSolid;
};

struct TsimplePen {
    TColor color = clBlack;
    double width = 1;
    TPenStyle style = psSolid;
};

struct TsimpleFont {
    QString name = QStringLiteral("Arial");
    TColor color = clBlack;
    double size = 9;
    TFontStyles style = 0;
};

struct TFontInfo {
    QString name = QStringLiteral("Arial");
    double size = 9;
    TFontStyles style = 0;
    TColor color = clBlack;
};

struct TBorder {
    bool visible = false;
    TLineProp Line;
    TRealRect Rect{0, 500, 500, 0};
};

// A grid: lower-left corner (px, py), upper-right corner (kx, ky), steps and
// cell counts, its pen and the optional edge lines with their own pen.
struct TChartGridRect {
    double px = 0;
    double py = 0;
    double kx = 0;
    double ky = 0;
    double dx = 0;
    double dy = 0;
    int nx = 0;
    int ny = 0;
    TColor color = clSilver;
    double width = 1;
    TPenStyle style = psSolid;
    bool edgeLines = false;
    TLineProp edgePen;
};

} // namespace lomira
