#pragma once

#include "base/Result.h"
#include "db/DatabaseSettings.h"

#include <QString>

namespace lomira {

// The name of the laboratory's own database user as the server keeps it: a plain
// identifier (a letter, then letters, digits, "_" or "$", at most 31), in capitals, and
// not the server's administrator. Anything else is refused with the reason.
Result<QString> DatabaseUserName(const QString& text);

// Whether `user` can be made in the database at `path`: a name DatabaseUserName takes, a
// password that is not empty, and a database on a server, since only a server has users of
// its own; the failure says which.
Status CheckDatabaseUser(const QString& path, const DatabaseAccount& user);

// Makes the laboratory's database user on the server of the database at `path`
// (host/port:path), or gives an existing one the new password, through the
// administrator's account, and grants it reading and writing on every table and view
// of the program and the use of its generators: the rights the program needs, and
// no others. The user is checked with CheckDatabaseUser first.
Status makeDatabaseUser(const QString& path, const DatabaseAccount& administrator,
                        const DatabaseAccount& user);

} // namespace lomira
