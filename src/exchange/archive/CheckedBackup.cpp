/*
 * Makes a backup and proves it by restoring it into a scratch database, counting the rows of one
 * table there and dropping the copy again. The request is checked first, before the engine is
 * asked for anything. Each later step needs the one before it, and a failure after the backup
 * still names the archive, because that file stays on disk. Failing to remove the scratch copy
 * does not spoil the result; it is only reported beside it.
 */
#include "exchange/archive/CheckedBackup.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace lomira {

namespace {

QString localAbsolute(const DatabaseLocation& location) {
    // Only a local path can be made absolute here. A path on a server means nothing to this
    // machine's file system and is passed on as it stands.
    return location.host.isEmpty() ? QFileInfo(location.file).absoluteFilePath() : location.file;
}

// The scratch copy goes to the temporary folder of a local engine, and beside
// the archive on a server, where the service can write.
QString scratchFile(const DatabaseLocation& database, const QString& archive) {
    // Twelve hexadecimal digits of a fresh UUID keep the name from meeting an existing file, which
    // restore would refuse to overwrite.
    const QString name = QStringLiteral("lomira_sprawdzenie_%1.fdb")
                             .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    if (database.host.isEmpty())
        return QDir(QDir::tempPath()).filePath(name);
    // For "D:\kopie\baza.fbk" the part up to and including the last backslash is kept. An archive
    // without any slash leaves just the bare name.
    const qsizetype slash = qMax(archive.lastIndexOf(QLatin1Char('/')),
                                 archive.lastIndexOf(QLatin1Char('\\')));
    return archive.left(slash + 1) + name;
}

Result<int> countStudies(const DatabaseLocation& location, const ServiceAccount& account) {
    // Qt keeps connections in a registry by name, so a unique one cannot replace a connection in
    // use elsewhere in the program.
    const QString connection = QStringLiteral("lomira-sprawdzenie-") +
                               QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The inner block ends the life of db before removeDatabase is called; Qt warns and leaves the
    // connection unusable if a QSqlDatabase still refers to it. The result is declared outside so
    // that it outlives the block.
    Result<int> count = Result<int>::failure(QString());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connection);
        db.setDatabaseName(location.connectionPath());
        db.setUserName(account.user);
        db.setPassword(account.password);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open()) {
            count = Result<int>::failure(db.lastError().databaseText());
        } else {
            {
                // The query must end its transaction before the copy is dropped.
                QSqlQuery query(db);
                if (query.exec(QStringLiteral("SELECT COUNT(*) FROM BADANIA")) && query.next())
                    count = query.value(0).toInt();
                else
                    count = Result<int>::failure(query.lastError().databaseText());
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return count;
}

} // namespace

QString WithoutQuotes(const QString& text) {
    return QString(text).remove(QLatin1Char('"')).trimmed();
}

Status CheckArchiveName(const BackupRequest& request) {
    const QString archive = WithoutQuotes(request.archive);
    // The raw text is searched for "*", while the other checks use the text without quotation
    // marks, so a field holding only "" counts as empty.
    if (request.archive.contains(QLatin1Char('*')))
        return Status::failure(QStringLiteral("Nazwa pliku nie może zawierać \"*\""));
    if (archive.isEmpty())
        return Status::failure(QStringLiteral("Podaj nazwę pliku archiwum."));
    if (WithoutQuotes(request.database).isEmpty())
        return Status::failure(QStringLiteral("Podaj plik bazy danych do archiwizacji."));
    const DatabaseLocation database = DatabaseLocation::parse(WithoutQuotes(request.database));
    // The archive is put on the database's host before comparing, as the engine would do. Local
    // paths are compared in absolute form, so "baza.fdb" and "./../x/baza.fdb" inside folder x are
    // seen as the same file.
    const DatabaseLocation target = database.withFile(archive);
    // The engine would write the backup over the database it reads.
    if (localAbsolute(target) == localAbsolute(database))
        return Status::failure(
            QStringLiteral("Plik archiwum nie może być plikiem archiwizowanej bazy danych."));
    return success();
}

Result<BackupReport> MakeCheckedBackup(const BackupRequest& request,
                                       const ServiceProgress& progress) {
    using Outcome = Result<BackupReport>;
    if (const Status checked = CheckArchiveName(request); !checked)
        return Outcome::failure(checked.error());
    const DatabaseLocation database = DatabaseLocation::parse(WithoutQuotes(request.database));
    // Local paths are fixed as absolute ones before they reach the engine, so the report names the
    // very files that were used.
    const DatabaseLocation source = database.withFile(localAbsolute(database));
    const QString archive = localAbsolute(database.withFile(WithoutQuotes(request.archive)));

    if (const Status made = FirebirdService(source, request.account).backup(archive, progress);
        !made)
        return Outcome::failure(made.error());

    const DatabaseLocation scratch = database.withFile(scratchFile(database, archive));
    const FirebirdService scratchService(scratch, request.account);
    if (const Status restored = scratchService.restore(archive, progress); !restored) {
        // A restore that breaks off may leave a partial copy behind. The outcome of this drop is
        // ignored, since the restore error is the one to report.
        scratchService.drop();
        return Outcome::failure(
            QStringLiteral("Archiwum zapisano w pliku %1, ale nie daje się z niego odtworzyć "
                           "bazy danych:\n%2")
                .arg(archive, restored.error()));
    }
    const Result<int> studies = countStudies(scratch, request.account);
    // The copy is dropped before the count is examined, so it is removed on the failing path too.
    // countStudies has closed its connection by now; an open one would keep the engine from
    // dropping the database.
    const Status dropped = scratchService.drop();
    if (!studies)
        return Outcome::failure(
            QStringLiteral("Archiwum zapisano w pliku %1, ale odtworzonej z niego bazy nie "
                           "można odczytać:\n%2")
                .arg(archive, studies.error()));
    return BackupReport{archive, source.connectionPath(), *studies,
                        dropped ? QString() : dropped.error()};
}

} // namespace lomira
