#pragma once

#include "base/Result.h"
#include "exchange/archive/FirebirdService.h"

#include <QString>

namespace lomira {

// A backup the engine wrote and that has been restored once to prove it.
struct BackupReport {
    QString archive;        // as written, without quotation marks
    QString source;         // the database, without quotation marks
    int restoredStudies = 0; // studies the restored copy holds
    QString leftover;        // why the scratch copy could not be removed, if so
};

// The archive and database fields of the backup window, as the user typed
// them (quotation marks allowed around paths with blanks).
struct BackupRequest {
    QString database;
    QString archive;
    ServiceAccount account;
};

// Checks the archive name: empty, with "*" or the database file itself are
// refused before anything is written.
Status CheckArchiveName(const BackupRequest& request);

// Backs the database up through the engine (it may be open meanwhile), then
// restores the archive into a scratch database, reads its studies and removes
// it. Success means an archive that restores.
Result<BackupReport> MakeCheckedBackup(const BackupRequest& request,
                                       const ServiceProgress& progress = {});

// A path as typed, without its quotation marks and surrounding blanks.
QString WithoutQuotes(const QString& text);

} // namespace lomira
