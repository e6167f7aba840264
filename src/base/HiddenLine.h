#pragma once

#include <QString>
#include <QTextStream>

namespace lomira {

// One line of the standard input, without its line end, such as a password a command-line
// tool asks for. At a terminal the prompt goes to `err` and the typed characters are not
// shown; from a pipe or a file the line is read as it stands, without a prompt.
QString ReadHiddenLine(const QString& prompt, QTextStream& err);

} // namespace lomira
