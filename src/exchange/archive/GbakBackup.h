#pragma once

#include "base/Result.h"
#include "exchange/archive/FirebirdService.h"

#include <QString>
#include <QStringList>

namespace lomira {

// The engine's own backup program, for a backup run outside the program or
// kept as a script.
QString FindGbak(const QString& stored);
// Only a program called "gbak" is taken for it.
bool IsGbakProgram(const QString& path);

// What gbak is given: each path its own argument, never a shell line, and
// never the password.
QStringList GbakBackupArguments(const DatabaseLocation& source, const QString& target,
                                const QString& user);
// A shell script that does the same; a server's password is asked for by
// gbak when the script runs, so the file never holds it.
QString GbakScript(const QString& gbak, const DatabaseLocation& source, const QString& target,
                   const QString& user);

// Runs gbak and waits for it, calling `progress` meanwhile; the password goes
// only into gbak's environment. Success only when gbak says so.
Status RunGbakBackup(const QString& gbak, const DatabaseLocation& source, const QString& target,
                     const ServiceAccount& account, const ServiceProgress& progress);

} // namespace lomira
