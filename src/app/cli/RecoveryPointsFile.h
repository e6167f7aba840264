#pragma once

#include "base/Result.h"
#include "model/TLomiraV.h"

#include <QTextStream>

namespace lomira::cli {

// Puts the lines of a recovery file into a recovery study, one point a line: the sample's
// concentration c0, the added amount and the readings of the spiked sample, or with
// `objetosci` the sample's concentration cs, its volume Vs, the standard's concentration cw,
// the volume Vw added and the readings. A reading written with a leading "!" is rejected.
// Every line holds as many readings (1 to 20); a line that does not fit is refused with its
// number.
Status ReadRecoveryPoints(TLomiraV& study, QTextStream& in, bool objetosci);

} // namespace lomira::cli
