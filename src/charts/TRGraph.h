#pragma once

#include "charts/ChartFontNames.h"
#include "charts/ChartTitles.h"
#include "charts/TExtraLines.h"
#include "charts/TRAxis.h"
#include "charts/TRealDrawing.h"
#include "charts/TSeries.h"

#include <array>
#include <functional>
#include <optional>

namespace lomira {

class TMyInifile;

// Axis numbers: Axis[axLeft] is the y axis, Axis[axBottom] the x axis.
enum TAxisSide { axLeft = 0, axRight = 1, axTop = 2, axBottom = 3 };

// Groups of a chart settings file read by LoadfromIni_uni (bits, or-ed);
// margins, frame, background and regression information are always read.
enum Tinirange { iAxis = 1, iSeries = 2, iExtraLines = 4, iGrid = 8, iTitle = 16 };
inline constexpr int kAllIniRanges = iAxis | iSeries | iExtraLines | iGrid | iTitle;

// Which coordinates given to DrawMark are already world positions.
enum TAbsoluteCoords { acNone, acX, acY, acAll };

// An x–y chart on a drawing: a panel with margins, four axes, title and
// bottom inscription, regression information lines, series marks and extra
// lines. It does not decide what a chart shows: a chart fills it, computes
// the axis ranges and calls the drawing steps in order — SetGrid, DrawAxis,
// extra lines, series, DrawTitle, DrawRegrInfo, DrawAxisName — each of which
// records commands into the drawing list; any replay target of the drawing
// (window, printer, PNG/JPEG/BMP/SVG/PDF through DrawingExport) shows it.
// A step that cannot draw an axis or a mark notes it (RecordingStatus) and goes on.
// Panel, margins and plot positions are in world units.
class TRGraph : public TRealDrawing {
public:
    explicit TRGraph(ChartFontNames fonts = {});

    // --- panel -----------------------------------------------------------
    double FPanelWidth = 500;
    double FPanelHeight = 500;
    // Margins in per cent of the panel width (left, right) or height (top, bottom).
    double LeftMargC = 14;
    double TopMargC = 12;
    double RightMargC = 10;
    double BottomMargC = 12;
    // Lower-left corner of the panel.
    double LeftOffset = 0;
    double BottomOffset = 0;

    std::array<TRAxis, 4> Axis;
    TTitle Title;
    TTitle BottomInscription;
    TSeries Series;
    TRegrInfo RegrInfo;
    TExtraLines Extralines;
    QString Inifname;
    // Separator of the numbers the chart writes (the user's setting).
    QChar decimalSeparator = QLatin1Char(',');

    // --- events ----------------------------------------------------------
    // Asked before every tick of the bottom axis whether it (and its label) is drawn.
    std::function<void(int axis, double value, bool& isVisible)> FOnAxisLabelVisible;
    // When assigned they replace the drawing of the bottom/top resp. left/right
    // axes after the axis line has been drawn.
    std::function<void(int axis, const TRealRect& line)> FOnDrawHorizAxis;
    std::function<void(int axis, const TRealRect& line)> FOnDrawVertAxis;
    // Called at the end of RestoreDefaults.
    std::function<void()> FOnGetDefaults;
    // Replace the value-to-position mapping of PosX / PosY.
    std::function<double(double value)> FOngetPosX;
    std::function<double(double value)> FOnGetPosY;

    const ChartFontNames& fontNames() const { return m_fonts; }

    // --- geometry (Algorithms of the plot area) --------------------------
    void SetSize(double aWidth, double aheight);
    double GLeft() const;
    double GRight() const;
    double GBottom() const;
    double GTop() const;
    double GWidth() const;
    double GHeight() const;
    double LeftMargin() const { return FPanelWidth * LeftMargC / 100; }
    double RightMargin() const { return FPanelWidth * RightMargC / 100; }
    double TopMargin() const { return FPanelHeight * TopMargC / 100; }
    double BottomMargin() const { return FPanelHeight * BottomMargC / 100; }
    // side: TAxisSide
    double Margin(int side) const;
    double TickLen(int side) const;
    double MinorTickLen(int side) const;
    // World position of a value on the bottom / left axis; 0 for an empty range.
    double PosX(double xrz) const;
    double PosY(double yrz) const;
    double LogPosY(double yrz) const;
    // PosY or LogPosY as the left axis is scaled.
    double PosYAxis(double yrz) const;
    // The values at a world position inside the plot, the inverse of PosX and PosYAxis;
    // nothing outside the plot or on an axis without a range.
    std::optional<double> ValueAtX(double x) const;
    std::optional<double> ValueAtY(double y) const;
    double ZakresOsiX() const { return Axis[axBottom].Range(); }
    double ZakresOsiY() const { return Axis[axLeft].Range(); }

    // --- drawing steps ---------------------------------------------------
    void SetGrid();
    void DrawAxis();
    void DrawAxisName();
    void DrawTitle();
    void DrawRegrInfo();
    void DrawExtraLines();
    void DrawMark(int serienr, double x, double y, TAbsoluteCoords absoluteCoords = acNone);

    // --- settings --------------------------------------------------------
    // Appearance back to the defaults (the scales' automatic flags stay).
    void RestoreDefaults();
    // Sets Inifname when a name is given, then reads every group.
    void LoadfromIni(const QString& aIniFname = {});
    // range: or-ed Tinirange bits. A missing file or key keeps the value.
    void LoadfromIni_uni(int range);
    // Writes every group to the named file (or Inifname); false when the
    // file could not be written.
    bool SavetoIni(const QString& aIniFname = {});

private:
    void drawLeftAxis();
    void drawRightAxis();
    void drawTopAxis();
    void drawBottomAxis();
    void drawLogarithmicTicks();
    void drawVerticalTicks(int side, double x, double direction, TAlignment labelAlign);
    void drawHorizontalTicks(int side, double y, double direction, int labelVert);
    bool tickVisible(int side, double value) const;
    bool markInRange(double x, double y, TAbsoluteCoords absoluteCoords) const;
    void drawMarkShape(const TMarks& marks, double x, double y, double d);
    void readSettings(const TMyInifile& ini, int range);
    bool writeSettings(TMyInifile& ini);

    ChartFontNames m_fonts;
};

} // namespace lomira
