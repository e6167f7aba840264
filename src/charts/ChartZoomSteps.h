#pragma once

namespace lomira {

// Zoom steps of the chart window's keys: Ctrl + plus adds 0.2 while the zoom
// is below 3, Ctrl + minus takes 0.2 away while it is above 0.5.
double ZoomAfterPlus(double zoom);
double ZoomAfterMinus(double zoom);

// A print scale "1:" is applied only when it is above 10.
bool AcceptablePrintScale(double scale);

} // namespace lomira
