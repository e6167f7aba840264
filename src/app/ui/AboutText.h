#pragma once

#include <QString>

namespace lomira {

// The text of "O programie": what the program is for and the version it was built as.
QString AboutText();

} // namespace lomira
