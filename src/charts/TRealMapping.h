#pragma once

#include "charts/RealTypes.h"

#include <QRect>
#include <optional>

namespace lomira {

// The world-to-device mapping of a drawing and the per-target rules for line
// widths, font sizes and colours. World units have the same nominal length on
// both axes: one RealSize divides both. Device y grows downwards.
class TRealMapping {
public:
    // World window (default 0..512 on both axes); setters live in TRealDrawing.
    double MinX() const { return FMinX; }
    double MaxX() const { return FMaxX; }
    double MinY() const { return FminY; }
    double MaxY() const { return FMaxY; }

    // Device extent of the world window when not fitted to the window (screen pixels at zoom 1).
    double UserSize = 512;
    // Fit the world window to the visible area on screen.
    bool AutoSize = true;
    double Zoom = 1;
    // Height in pixels and width/height of the visible drawing area.
    int WindowSize = 500;
    double Ratio = 1;

    TWhere Where = dScreen;
    int dpiX = 600;
    int dpiY = 600;
    double linew_ratio = 1;
    // Added to every mapped x / y; offsetD is the bottom margin (print and PDF).
    int offsetX = 0;
    int offsetY = 0;
    int offsetD = 0;
    // Correction for non-square device pixels; 1 except on paper.
    double propdr_x = 1;
    double propdr_Y = 1;
    // Printable extent on paper in device units.
    int papersize = 0;
    // Device extent for metafile (SVG) replay and bitmap export at zoom 1.
    int WMF_SizeX = 1000;
    int WMF_SizeY = 1000;
    int PDF_SizeX = 1000;
    int PDF_SizeY = 1000;
    // Enlarge fonts on paper and PDF.
    bool ScalePrintFonts = true;
    // Widen lines on paper to the printer's resolution (linew_ratio).
    bool ScalePrintLines = true;
    double FontMult = 1;
    bool BlackAndWhite = false;
    // Printable width of the page in millimetres for the print scale; 0 when unknown.
    double printWidthMM = 0;
    // Device extent touched by the last replay (null when nothing was touched).
    QRect LastDrawrect;

    double RealSize() const;
    int SizeX() const;
    int SizeY() const;
    int SizeY_screen() const;

    // Device coordinates; 0 when the value cannot be mapped.
    int GetIntX(double x) const { return MapX(x).value_or(0); }
    int GetIntY(double y) const { return MapY(y).value_or(0); }
    // The same, telling a failed mapping (NaN, infinity, overflow) apart.
    std::optional<int> MapX(double x) const;
    std::optional<int> MapY(double y) const;
    int LogicWidth(double w) const;
    int LogicHeight(double h) const;

    double GetRealX(int ix) const;
    double GetRealY(int iy) const;
    double GetRealW(int iw) const;
    double GetRealH(int ih) const;
    double GetRealWnz(double w) const;
    double GetRealHnZ(double h) const;
    double Aspect() const;

    double PrintWidthMM() const { return printWidthMM > 0 ? printWidthMM : 210; }
    int Scale(double aZoom) const;
    double AdjustZoom(double aScale) const;

    int ScaleLineWidth(double w) const;
    int ScaleFontSize(double size) const;
    TColor BlackorColor(TColor color) const;
    TColor GrayorColor(TColor color) const;

protected:
    double FMinX = 0;
    double FMaxX = 512;
    double FminY = 0;
    double FMaxY = 512;
};

} // namespace lomira
