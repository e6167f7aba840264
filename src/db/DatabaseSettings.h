#pragma once

#include "base/Result.h"

#include <QChar>
#include <QString>

namespace lomira {

class IniFile;

// What the program needs to reach its database, read once at start from the
// database-location file beside the executable.
struct DatabaseSettings {
    QString path;
    bool useAdministratorAccount = true;
    QString login;
    QString password;
    // The server administrator's password; the embedded engine ignores it.
    QString administratorPassword;
    QChar decimalSeparator = QLatin1Char(',');

    QString userName() const;
    QString userPassword() const;
};

// A login of the database server.
struct DatabaseAccount {
    QString name;
    QString password;
};

// "host:path" and "host/port:path" name a database file on a server; anything else is a
// file the embedded engine opens.
bool IsServerDatabasePath(const QString& path);

inline const QString kDefaultAdministratorPassword = QStringLiteral("plovdinex");

// Reads the four keys (and the administrator password) of the database-location
// file; `currentPath` is kept when the file names no database. A file that
// exists but cannot be read is a failure: taken as empty it would send the
// program to the default database without a word.
Result<DatabaseSettings> ReadDatabaseSettings(const IniFile& locationFile,
                                              const QString& currentPath);
// Writes DATABASE/FILENAME, keeping the file's permissions (every user of the
// computer reads it); false when the file could not be written.
bool WriteDatabaseLocation(IniFile& locationFile, const QString& path);

// Stored credentials are kept in a decimal form ("#97#98#99" for "abc"); a
// value written in clear is turned into that form, so it cannot be used.
QString decodeStoredCredential(const QString& stored);

} // namespace lomira
