#pragma once

#include "base/Result.h"

#include <QString>
#include <functional>

namespace lomira {

// Where a database lives as the engine sees it: "host:path" or "host/port:path"
// goes to a server, anything else is a file of the embedded engine.
struct DatabaseLocation {
    QString host; // empty for the embedded engine
    QString file;

    static DatabaseLocation parse(const QString& path);
    // The path a client connection is opened with.
    QString connectionPath() const;
    // The same host with another file on it.
    DatabaseLocation withFile(const QString& otherFile) const;
};

// The account the backup service runs under. The password travels only in
// memory, to the engine.
struct ServiceAccount {
    QString user = QStringLiteral("SYSDBA");
    QString password;
};

// Called between polls of a running service, so a window can keep painting.
using ServiceProgress = std::function<void()>;

// Backup and restore run by the engine's service manager: the engine copies
// the database itself, so it may be open in this or any other program.
class FirebirdService {
public:
    FirebirdService(DatabaseLocation database, ServiceAccount account);

    // Writes the whole database into the backup file `archive` (a path on the
    // database's host).
    Status backup(const QString& archive, const ServiceProgress& progress) const;
    // Creates the database from the backup file; refuses to overwrite a file.
    Status restore(const QString& archive, const ServiceProgress& progress) const;
    // Removes a database made by restore.
    Status drop() const;

private:
    Status run(const QByteArray& request, const QString& failureCaption,
               const ServiceProgress& progress) const;

    DatabaseLocation m_database;
    ServiceAccount m_account;
};

} // namespace lomira
