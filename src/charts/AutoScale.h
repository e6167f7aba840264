#pragma once

namespace lomira {

// A "nice" scale around data: the range widened by a per cent, a step of
// 0.2, 0.5, 1 or 2 times a power of ten and the ends on multiples of it.
struct AutoScaleResult {
    double min = 0;
    double max = 0;
    double step = 0;
    // Hint for the number of minor ticks (see MinorCountForFigure).
    int minorFigure = 1;
    int divisions = 2;
};

AutoScaleResult ComputeAutoScale(double dataMin, double dataMax);

// The end moved by whole steps until it is not above (below) the limit; a
// step lost in the rounding of a huge end stops after a bounded number of moves.
double LowerToLimit(double end, double limit, double step);
double RaiseToLimit(double end, double limit, double step);

// Minor ticks per major interval for the figure of an automatic scale.
int MinorCountForFigure(int figure);

} // namespace lomira
