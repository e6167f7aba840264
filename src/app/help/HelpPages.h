#pragma once

#include "base/Result.h"

namespace lomira {

// Writes the help pages built into the program to `folder` and returns the
// path of their index page, which the desktop's browser then opens.
Result<QString> WriteHelpPages(const QString& folder);

} // namespace lomira
