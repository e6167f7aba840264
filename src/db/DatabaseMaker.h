#pragma once

#include "base/Result.h"

#include <QString>

namespace lomira {

// Makes a new database file with the program's full structure. The program
// itself never creates a database; this serves the installer, the run script
// and the tests. The file's text is kept in WIN1250.
Status makeDatabase(const QString& path, const QString& user = QStringLiteral("SYSDBA"),
                    const QString& password = QString());

} // namespace lomira
