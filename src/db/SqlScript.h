#pragma once

#include <QString>
#include <QStringList>

namespace lomira {

// Splits a script into statements the way isql does: ";" ends a statement
// unless "SET TERM" chose another terminator (needed for trigger bodies);
// comments are dropped and quoted text never ends a statement. SET TERM lines themselves
// are not statements and are left out.
QStringList splitSqlScript(const QString& script);

} // namespace lomira
