#pragma once

#include "calc/TWariantWzoru.h"

#include <functional>

namespace lomira {

// Fits the curve's points with one formula and tells whether the fit succeeded;
// the study supplies it, so that its own choice of points and of the
// logarithmic X applies to every formula tried.
using CurveFitter = std::function<bool(TWariantWzoru)>;

} // namespace lomira
