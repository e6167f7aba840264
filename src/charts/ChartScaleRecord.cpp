/*
 * Copies axis scales between a study's stored record and a chart, the left axis with y and the
 * bottom axis with x. Applying checks the stored step and minor count; storing copies the axis as
 * it stands.
 */
#include "charts/ChartScaleRecord.h"

#include "charts/TRGraph.h"
#include "model/StudyRecords.h"

#include <cmath>

namespace lomira {

namespace {

void applyAxis(const TSkalaOsi& stored, bool automaticDecimals, TRAxis& axis) {
    axis.Start = stored.Start;
    axis.Stop = stored.Stop;
    axis.Labels.koma = automaticDecimals ? -1 : stored.koma;
    axis.AutMin = stored.AutMin;
    axis.AutMax = stored.AutMax;
    // Zero is kept and means no minor ticks; only a negative count becomes 1.
    axis.MinorCount = stored.MinorCount < 0 ? 1 : stored.MinorCount;
    // A stored step of 0 or less (or an unreadable one) would give an axis
    // without end: the axis keeps to its computed step instead.
    const bool usable = std::isfinite(stored.Increment) && stored.Increment > 0;
    // Increment and AutIncr change together, so a rejected step never stays behind as a manual
    // one.
    axis.Increment = usable ? stored.Increment : 0;
    axis.AutIncr = usable ? stored.AutIncr : true;
}

void storeAxis(const TRAxis& axis, TSkalaOsi& stored) {
    stored.Start = axis.Start;
    stored.Stop = axis.Stop;
    stored.Increment = axis.Increment;
    stored.koma = axis.Labels.koma;
    stored.AutMin = axis.AutMin;
    stored.AutMax = axis.AutMax;
    stored.AutIncr = axis.AutIncr;
    // Derived from koma, where -1 means automatic.
    stored.AutKoma = axis.Labels.koma == -1;
    stored.MinorCount = axis.MinorCount;
}

} // namespace

void ApplyChartScale(const TSkalaWykresu& scale, TRGraph& chart) {
    // The left axis ignores AutKoma and takes koma as stored, so there only a stored -1 gives
    // automatic decimals.
    applyAxis(scale.y, false, chart.Axis[axLeft]);
    applyAxis(scale.x, scale.x.AutKoma, chart.Axis[axBottom]);
}

void StoreChartScale(const TRGraph& chart, TSkalaWykresu& scale) {
    storeAxis(chart.Axis[axLeft], scale.y);
    storeAxis(chart.Axis[axBottom], scale.x);
}

} // namespace lomira
