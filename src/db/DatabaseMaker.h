#pragma once

#include "base/Result.h"

#include <QString>

namespace lomira {

class AppFolders;

// Makes a new database file with the program's full structure. The program
// itself never creates a database; this serves the installer, the run script
// and the tests. The file's text is kept in WIN1250.
Status makeDatabase(const QString& path, const QString& user = QStringLiteral("SYSDBA"),
                    const QString& password = QString());

// The default database of the program whose folders are `folders`, made when the program's
// database-location file names no other database and the file is missing: the program's
// launcher runs this before every start, since the program itself never makes a database.
// Gives the file made, or an empty text when nothing needed making.
Result<QString> MakeMissingDefaultDatabase(const AppFolders& folders);

} // namespace lomira
