/*
 * Decides which range and step an axis uses, choosing between user and computed values at each
 * call. ApplyAutoScale fills the computed values from the data, Normalize repairs unusable user
 * values, and Min, Max and Step read the result. FollowScale copies one axis' scale to another.
 */
#include "charts/TRAxis.h"

#include "charts/AutoScale.h"

#include <cmath>

namespace lomira {

bool TRAxis::UsableStep(double step, double min, double max) {
    if (!std::isfinite(step) || !(step > 0) || !std::isfinite(min) || !std::isfinite(max))
        return false;
    // A range of 10000 with step 2 gives exactly 5000 and passes; step 1 gives 10000 and fails.
    return std::fabs(max - min) / step <= kMaxAxisTicks;
}

double TRAxis::effectiveStart() const {
    // An empty or reversed user range is dropped as a whole, so both ends fall back together.
    return Stop <= Start ? AutoMin : Start;
}

double TRAxis::effectiveStop() const {
    return Stop <= Start ? AutoMax : Stop;
}

double TRAxis::Min() const {
    return AutMin ? AutoMin : effectiveStart();
}

double TRAxis::Max() const {
    return AutMax ? AutoMax : effectiveStop();
}

double TRAxis::Step() const {
    const double min = Min();
    const double max = Max();
    const double userStep = Increment == 0 ? AutoIncrement : Increment;
    const double step = AutIncr ? AutoIncrement : userStep;
    if (UsableStep(step, min, max))
        return step;
    if (UsableStep(AutoIncrement, min, max))
        return AutoIncrement;
    return 0;
}

void TRAxis::Normalize() {
    if (Stop <= Start) {
        Start = AutoMin;
        Stop = AutoMax;
    }
    if (!std::isfinite(Increment) || Increment <= 0)
        Increment = AutoIncrement;
}

void TRAxis::ApplyAutoScale(double dataMin, double dataMax) {
    const AutoScaleResult scale = ComputeAutoScale(dataMin, dataMax);
    AutoMin = scale.min;
    AutoMax = scale.max;
    AutoIncrement = scale.step;
    // This must precede the filling of Increment below, because a zero there still means that no
    // user step was given.
    if (MinorCount == 0 && (AutIncr || Increment == 0))
        MinorCount = MinorCountForFigure(scale.minorFigure);
    if (Increment == 0)
        Increment = AutoIncrement;
    const double trueMin = std::fmin(dataMin, dataMax);
    if (std::isfinite(trueMin))
        AutoMin = LowerToLimit(AutoMin, trueMin, AutoIncrement);
    Normalize();
    const double step = Step();
    // A range of 3 with step 5 holds 0.6 steps, so both steps are halved, whichever one Step()
    // picked.
    if (step > 0 && (Max() - Min()) / step < 1) {
        Increment /= 2;
        AutoIncrement /= 2;
    }
}

void TRAxis::FollowScale(const TRAxis& master) {
    AutoMin = master.AutoMin;
    AutoMax = master.AutoMax;
    Start = master.Start;
    Stop = master.Stop;
    AutoIncrement = master.AutoIncrement;
    // Ticks of a second axis only mean something when they sit where the
    // master's are: the same choice of user or computed values.
    AutMin = master.AutMin;
    AutMax = master.AutMax;
    AutIncr = master.AutIncr;
    Increment = master.Increment;
}

} // namespace lomira
