#include "charts/AutoScale.h"

#include <cmath>
#include <utility>

namespace lomira {

namespace {

// Moving an end by whole steps takes one or two steps on sane data; the bound
// only keeps a step lost in the rounding of a huge value from looping forever.
constexpr int kMaxEndMoves = 1000;

} // namespace

double LowerToLimit(double end, double limit, double step) {
    for (int i = 0; end > limit && i < kMaxEndMoves; ++i)
        end -= step;
    return end;
}

double RaiseToLimit(double end, double limit, double step) {
    for (int i = 0; end < limit && i < kMaxEndMoves; ++i)
        end += step;
    return end;
}

AutoScaleResult ComputeAutoScale(double dataMin, double dataMax) {
    AutoScaleResult result;
    if (!std::isfinite(dataMin) || !std::isfinite(dataMax)) {
        result.max = 1;
        result.step = 0.2;
        result.minorFigure = 3;
        result.divisions = 5;
        return result;
    }
    double min = dataMin;
    double max = dataMax;
    if (max == min) {
        max *= 1.01;
        min *= 0.99;
    }
    if (max < min)
        std::swap(min, max);

    // A per cent of room at both ends; each end moves by the sign of its own
    // value, so an end at or below zero moves towards the other end.
    const double d = (max - min) * 0.01;
    max = max > 0 ? max + d : max - d;
    const double d2 = (max - min) * 0.01;
    min = min > 0 ? min - d2 : min + d2;
    if (min == 0 && max == 0)
        max = 1;

    const double L = std::log10(max - min);
    const double decade = std::trunc(L);
    double m = std::pow(10.0, L - decade);
    if (m == 0)
        m = (max - min) / 10;
    const double k = std::fabs(std::round(m * 10));
    double base = 2;
    result.minorFigure = 3;
    if (k < 26) {
        base = 0.2;
        result.minorFigure = 3;
    } else if (k < 51) {
        base = 0.5;
        result.minorFigure = 5;
    } else if (k < 76) {
        base = 1;
        result.minorFigure = 1;
    }
    const double s = base * std::pow(10.0, decade);
    result.step = s;
    result.min = LowerToLimit(s * std::trunc(min / s), min, s);
    result.max = RaiseToLimit(s * (std::trunc(max / s) + 1), max, s);
    result.divisions = max == min ? 2 : static_cast<int>(std::lround((max - min) / s));
    return result;
}

int MinorCountForFigure(int figure) {
    if (figure < 3)
        return 9;
    if (figure <= 4)
        return 4;
    if (figure <= 10)
        return 3;
    return 1;
}

} // namespace lomira
