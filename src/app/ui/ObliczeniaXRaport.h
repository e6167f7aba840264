#pragma once

#include "base/Result.h"

namespace lomira {

class ObliczeniaXSesja;
class ReportScript;
class TLomiraV;

// The printout of the shown calculation set: heading, equation and a table of the samples
// with their readings, mean, X and, for the straight lines, the standard and expanded
// uncertainty. Fits the set's formula first; the failure is the fit's text.
Status RaportObliczenX(ReportScript& script, TLomiraV& krzywa, const ObliczeniaXSesja& sesja);

} // namespace lomira
