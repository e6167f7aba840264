#pragma once

#include "stats/TestProbabilities.h"

#include <QChar>

namespace lomira {

// The program-wide settings a fit reads: they come from the user settings file through the
// application context, and tests set them directly.
struct RegressionSettings {
    TestProbabilities probabilities;         // "TESTY_STAT"
    bool precisionOfCalibrationOnly = false; // "PRECYZJA TYLKO KALIBRACJI"
    QChar decimalSeparator = QLatin1Char(',');
};

} // namespace lomira
