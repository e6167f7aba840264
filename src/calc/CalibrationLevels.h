#pragma once

#include "base/Result.h"

#include <QString>
#include <vector>

namespace lomira {

// One calibration level as typed in a text file: the concentration X and its readings.
struct CalibrationLevel {
    double x = 0;
    std::vector<double> odczyty;
};

// Reads levels from text: one level a line, X then one or more readings, numbers separated
// by blanks, tabs or semicolons, with a decimal comma or point; "#" starts a comment.
// Every line must carry the same number of readings, within the study's capacities; text
// without any level gives no levels (the fit then says there are too few points).
Result<std::vector<CalibrationLevel>> ParseCalibrationLevels(const QString& text);

} // namespace lomira
