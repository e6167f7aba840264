#pragma once

#include "base/Result.h"

#include <QString>
#include <QTextStream>

namespace lomira::cli {

// The whole text of the input file at `path`, or of standard input for "-"; a file that
// cannot be opened is a failure naming it and why, in Polish.
Result<QString> ReadInputText(const QString& path, QTextStream& standardInput);

} // namespace lomira::cli
