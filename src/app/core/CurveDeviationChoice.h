#pragma once

namespace lomira {

class AppContext;

// How a curve's standard deviation and a result's uncertainty are obtained: `source` 0 from
// the means of each point's readings, 1 from every reading; `calibrationOnly` leaves the
// result's own readings out of its uncertainty.
struct CurveDeviationOptions {
    int source = 0;
    bool calibrationOnly = false;
};

CurveDeviationOptions CurrentCurveDeviationOptions(AppContext& context);

// Writes the options to the user settings file, and every study computes with them at
// once. False when the file could not be written (the user has been told); the
// settings in use are then unchanged.
bool StoreCurveDeviationOptions(AppContext& context, const CurveDeviationOptions& options);

} // namespace lomira
