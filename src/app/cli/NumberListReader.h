#pragma once

#include "base/Result.h"

#include <QString>
#include <QTextStream>
#include <vector>

namespace lomira::cli {

// Reads the numbers of a text: one or more a line, separated by blanks, tabs
// or semicolons, with a decimal comma or point. A token that is not a number
// is a failure naming its line.
Result<std::vector<double>> ReadNumberList(QTextStream& in);

// The same, line by line; lines without numbers are left out.
Result<std::vector<std::vector<double>>> ReadNumberRows(QTextStream& in);

} // namespace lomira::cli
