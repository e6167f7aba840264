#pragma once

#include "charts/RealTypes.h"

#include <QString>
#include <algorithm>

namespace lomira {

// Numeric labels of an axis, of a series' marks or of an extra line.
struct TLabels {
    bool visible = true;
    TFontInfo font{QStringLiteral("Arial"), 8, 0, clBlack};
    double dist = 10;
    // Decimals; −1 = automatic.
    int koma = -1;
};

// The axis title; the chart sets the text, the settings file keeps the rest.
struct TAxisTitle {
    QString Text;
    TFontInfo font{QStringLiteral("Arial"), 9, 0, clBlack};
    double dist = 30;
    TAlignment align = taCenter;
};

// An axis needing more ticks than this has a step made by mistake: drawing it
// would take minutes and fill the memory, so the automatic step is used.
inline constexpr double kMaxAxisTicks = 5000;

// One axis of a chart with its automatic or user scale. The user's values are
// Start, Stop and Increment; the computed ones AutoMin, AutoMax and
// AutoIncrement; the Aut… flags choose between them.
class TRAxis {
public:
    bool visible = true;
    TLineProp Line{clBlack, 2, psSolid};
    bool AutIncr = true;
    double Increment = 0;
    double AutoIncrement = 0;
    int MinorCount = 1;
    TLineProp TicksLine;
    bool TicksVisible = true;
    // Tick lengths in per cent of the axis' margin.
    double TicksLength = 12;
    double MinorTicksLength = 6;
    TLabels Labels;
    TAxisTitle Title;
    // At most kMaxNameLength characters (SetName cuts longer ones).
    QString Name;
    TFontInfo NameFont{QStringLiteral("Times New Roman"), 10, 0, clBlack};
    double NameDist = 10;
    bool AutMin = true;
    bool AutMax = true;
    double Start = 0;
    double Stop = 0;
    double AutoMin = 0;
    double AutoMax = 0;
    // Ticks without numeric labels: the chart writes dates under them itself.
    bool Daty = false;
    // Decimal logarithmic scale (used on the left axis only).
    bool Logarithmic = false;

    // More minor ticks than this per interval cannot be told apart.
    static constexpr int kMaxMinorCount = 100;
    // MinorCount as drawn: negative counts draw none.
    int MinorTicks() const { return MinorCount < 0 ? 0 : std::min(MinorCount, kMaxMinorCount); }

    static constexpr int kMaxNameLength = 20;
    void SetName(const QString& name) { Name = name.left(kMaxNameLength); }

    // Effective scale, as if Normalize had run first. Step() is the user's
    // step only when it is usable for the effective range (UsableStep),
    // otherwise the automatic one; 0 when neither is usable: then the axis
    // gets no ticks, labels or grid rather than an endless loop.
    double Min() const;
    double Max() const;
    double Step() const;
    double Range() const { return Max() - Min(); }

    // Stop not above Start takes the computed range; a user step of exactly 0
    // or one that is not usable becomes the computed step.
    void Normalize();

    // Takes the computed scale of data from dataMin to dataMax (widened and
    // rounded to a nice step), sets the minor tick count when it is 0 and the
    // step is automatic, and halves the steps when the effective range would
    // hold less than one of them.
    void ApplyAutoScale(double dataMin, double dataMax);

    // Takes over range, steps and their automatic flags of another axis (the
    // right axis the left's, the top axis the bottom's) before drawing, so its
    // ticks sit where the other axis' do.
    void FollowScale(const TRAxis& master);

    // A step is usable when it is a positive finite number and the range
    // holds at most kMaxAxisTicks of it.
    static bool UsableStep(double step, double min, double max);

private:
    double effectiveStart() const;
    double effectiveStop() const;
};

} // namespace lomira
