/*
 * Turns world coordinates, line widths, font sizes and colours into device values for the target
 * held in Where, and device lengths back into world ones. SizeX and SizeY choose the device extent
 * for that target, and the mapping methods scale by it over the single RealSize. Nothing is
 * cached: each call reads the current fields, so target, zoom, window and offsets must be set
 * before the first mapping and stay put while one picture is drawn.
 */
#include "charts/TRealMapping.h"

#include "charts/DeviceRounding.h"

#include <algorithm>

namespace lomira {

namespace {

// An empty value stays empty. The sum is formed in long double and checked again, because a
// coordinate that fits an int may no longer fit once the offset is added.
std::optional<int> addOffset(std::optional<int> value, int offset) {
    if (!value)
        return std::nullopt;
    return ToDeviceInt(static_cast<long double>(*value) + offset);
}

} // namespace

// The longer side of the world window: 0..200 by 0..100 gives 200. An empty window yields 1000,
// which keeps the divisions by this value defined; a window reversed on both axes stays negative,
// and MapX and MapY refuse it.
double TRealMapping::RealSize() const {
    const double size = std::max(FMaxX - FMinX, FMaxY - FminY);
    return size == 0 ? 1000 : size;
}

int TRealMapping::SizeY_screen() const {
    if (AutoSize)
        return RoundOrZero(WindowSize * 0.99L);
    return RoundOrZero(static_cast<long double>(Zoom) * UserSize);
}

int TRealMapping::SizeX() const {
    switch (Where) {
    case dScreen:
        if (AutoSize)
            return RoundOrZero(WindowSize * 0.99L * Ratio);
        return RoundOrZero(static_cast<long double>(Zoom) * UserSize);
    case dPrinter:
        return papersize;
    case dWMF:
        return WMF_SizeX;
    case dBitmap:
        return RoundOrZero(static_cast<long double>(Zoom) * WMF_SizeX);
    case dPDF:
        return RoundOrZero(static_cast<long double>(Zoom) * PDF_SizeX);
    case dDXF:
    case dSHP:
        break;
    }
    return LastDrawrect.right();
}

int TRealMapping::SizeY() const {
    switch (Where) {
    case dScreen:
        return SizeY_screen();
    case dPrinter:
        return papersize;
    case dWMF:
        return WMF_SizeY;
    case dBitmap:
        return RoundOrZero(static_cast<long double>(Zoom) * WMF_SizeY);
    case dPDF:
        return RoundOrZero(static_cast<long double>(Zoom) * PDF_SizeY);
    case dDXF:
    case dSHP:
        break;
    }
    return LastDrawrect.bottom();
}

std::optional<int> TRealMapping::MapX(double x) const {
    const long double size = RealSize();
    if (size <= 0)
        return std::nullopt;
    // With SizeX 1000, the window 0..512 and propdr_x 1, x = 256 gives 500 before offsetX.
    const long double device = SizeX() * (static_cast<long double>(x) - FMinX) * propdr_x / size;
    return addOffset(ToDeviceInt(device), offsetX);
}

std::optional<int> TRealMapping::MapY(double y) const {
    const long double size = RealSize();
    if (size <= 0)
        return std::nullopt;
    // Measured down from FMaxY, since device y grows downwards: with SizeY 1000 and the window
    // 0..512, y = 384 gives 250 before offsetY.
    const long double device = SizeY() * (FMaxY - static_cast<long double>(y)) * propdr_Y / size;
    return addOffset(ToDeviceInt(device), offsetY);
}

int TRealMapping::LogicWidth(double w) const {
    return RoundOrZero(SizeX() * static_cast<long double>(w) * propdr_x / RealSize());
}

int TRealMapping::LogicHeight(double h) const {
    return RoundOrZero(SizeY() * static_cast<long double>(h) * propdr_Y / RealSize());
}

// Undoes only the scaling of MapX; offsetX and propdr_x are not taken out, so ix counts from the
// left edge of the world window.
double TRealMapping::GetRealX(int ix) const {
    return static_cast<double>(static_cast<long double>(ix) / SizeX() * RealSize() + FMinX);
}

double TRealMapping::GetRealY(int iy) const {
    return static_cast<double>(FMaxY - static_cast<long double>(iy) / SizeY() * RealSize());
}

double TRealMapping::GetRealW(int iw) const {
    return static_cast<double>(static_cast<long double>(iw) / SizeX() * RealSize());
}

double TRealMapping::GetRealH(int ih) const {
    return static_cast<double>(static_cast<long double>(ih) / SizeY_screen() * RealSize());
}

// Divides by UserSize instead of the current extent, so the result does not depend on zoom or
// target.
double TRealMapping::GetRealWnz(double w) const {
    return static_cast<double>(static_cast<long double>(RealSize()) * w / UserSize);
}

double TRealMapping::GetRealHnZ(double h) const {
    return static_cast<double>(static_cast<long double>(RealSize()) * h / UserSize);
}

double TRealMapping::Aspect() const {
    const double height = FMaxY - FminY;
    if (height <= 0)
        return 1;
    return (FMaxX - FMinX) / height;
}

// A window 420 wide on 210 mm at zoom 1 gives 2000; AdjustZoom turns 2000 back into 1.
int TRealMapping::Scale(double aZoom) const {
    return RoundOrZero(static_cast<long double>(RealSize()) / PrintWidthMM() / aZoom * 1000);
}

double TRealMapping::AdjustZoom(double aScale) const {
    return static_cast<double>(static_cast<long double>(RealSize()) / aScale / PrintWidthMM() *
                               1000);
}

int TRealMapping::ScaleLineWidth(double w) const {
    int width = 0;
    if (AutoSize && (Where == dScreen || Where == dBitmap || Where == dPDF)) {
        width = RoundOrZero(w);
    } else {
        width = RoundOrZero(static_cast<long double>(w) * Zoom);
        // Applied to the already rounded width: 1.4 at zoom 1 becomes 1, and a linew_ratio of 6
        // then makes it 6, not 8.
        if (Where == dPrinter && ScalePrintLines)
            width = RoundOrZero(static_cast<long double>(width) * linew_ratio);
    }
    return width == 0 ? 1 : width;
}

int TRealMapping::ScaleFontSize(double size) const {
    int scaled = 0;
    if (Where == dScreen || Where == dWMF || Where == dBitmap || Where == dPDF)
        scaled = RoundOrZero(static_cast<long double>(size) * SizeY() / UserSize);
    else
        scaled = RoundOrZero(static_cast<long double>(size) * Zoom);
    // FontMult can only enlarge here, because the larger of the two sizes wins.
    if ((Where == dPrinter || Where == dPDF) && ScalePrintFonts)
        scaled = std::max(scaled, RoundOrZero(static_cast<long double>(size) * Zoom * FontMult));
    return std::max(1, scaled);
}

TColor TRealMapping::BlackorColor(TColor color) const {
    if (BlackAndWhite && color != clWhite)
        return clBlack;
    return color;
}

TColor TRealMapping::GrayorColor(TColor color) const {
    if (!BlackAndWhite || color == clWhite)
        return color;
    const int red = color & 0xFF;
    const int green = (color >> 8) & 0xFF;
    const int blue = (color >> 16) & 0xFF;
    // The weights add up to 256, so the result stays within 0..255; pure red gives 77 * 255 / 256
    // = 76. Red sits in the lowest byte.
    const int gray = (77 * red + 150 * green + 29 * blue) / 256;
    return gray | (gray << 8) | (gray << 16);
}

} // namespace lomira
