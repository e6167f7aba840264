/*
 * Makes a Firebird database in four steps: create it empty, turn forced writes off, run the schema
 * resources, turn forced writes on again. The schema step works through an AdministratorSession;
 * the others call the engine's C interface, each with its own short attachment. A step that fails
 * stops the rest, and its Status is what the caller gets. MakeMissingDefaultDatabase starts all
 * this for the default path, but only when the settings point there and no such file exists.
 */
#include "db/DatabaseMaker.h"

#include "base/AppFolders.h"
#include "base/IniFile.h"
#include "db/AdministratorSession.h"
#include "db/DatabaseError.h"
#include "db/DatabaseSettings.h"
#include "db/SchemaResources.h"
#include "db/SqlScript.h"
#include "db/TDataM.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <ibase.h>

namespace lomira {

namespace {

QString statusText(const ISC_STATUS* status) {
    QStringList parts;
    std::array<char, 1024> buffer{};
    const ISC_STATUS* vector = status;
    // Each call writes one message and moves vector on to the next; zero means the status has no
    // more. A failure with several nested messages therefore becomes one line for each.
    while (fb_interpret(buffer.data(), static_cast<unsigned>(buffer.size()), &vector) > 0)
        parts << QString::fromLocal8Bit(buffer.data());
    return parts.join(QLatin1Char('\n'));
}

// SQL string literal with inner quotes doubled, so O'Neil becomes 'O''Neil' and cannot end the
// literal early.
QByteArray quoted(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return (QLatin1Char('\'') + escaped + QLatin1Char('\'')).toUtf8();
}

Status createEmptyFile(const QString& path, const QString& user, const QString& password) {
    ISC_STATUS_ARRAY status{};
    isc_db_handle database = 0;
    isc_tr_handle transaction = 0;
    const QByteArray sql = "CREATE DATABASE " + quoted(path) + " USER " + quoted(user) +
                           " PASSWORD " + quoted(password) +
                           " PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1250";
    // CREATE DATABASE runs without an attachment, so both handles start at zero; on success the
    // engine leaves database attached to the new file, which is why it is detached below. The
    // length 0 tells the engine to read the text up to its terminating zero.
    isc_dsql_execute_immediate(status, &database, &transaction, 0, sql.constData(), SQL_DIALECT_V6,
                               nullptr);
    // The engine reports an error as 1 followed by a nonzero code; 1 followed by 0 is success.
    if (status[0] == 1 && status[1] != 0)
        return Status::failure(QStringLiteral("Nie można utworzyć pliku bazy danych %1:\n%2")
                                   .arg(path, statusText(status)));
    isc_detach_database(status, &database);
    return success();
}

// Forced writes make every commit wait for the disk; the structure is built
// with them off and switched on again before anyone keeps data in the file.
Status setForcedWrites(const QString& path, const QString& user, const QString& password, bool on) {
    QByteArray parameters;
    parameters.append(static_cast<char>(isc_dpb_version1));
    parameters.append(static_cast<char>(isc_dpb_force_write)).append('\1').append(on ? '\1' : '\0');
    for (const auto& [tag, value] : {std::pair{isc_dpb_user_name, user.toUtf8()},
                                     std::pair{isc_dpb_password, password.toUtf8()}}) {
        // Each entry is a tag, one length byte and the value's bytes: for SYSDBA, the user name
        // tag, 6, then six characters.
        parameters.append(static_cast<char>(tag))
            .append(static_cast<char>(value.size()))
            .append(value);
    }
    ISC_STATUS_ARRAY status{};
    isc_db_handle database = 0;
    const QByteArray file = path.toUtf8();
    isc_attach_database(status, 0, file.constData(), &database,
                        static_cast<short>(parameters.size()), parameters.constData());
    if (status[0] == 1 && status[1] != 0)
        return Status::failure(QStringLiteral("Nie można otworzyć pliku bazy danych %1:\n%2")
                                   .arg(path, statusText(status)));
    isc_detach_database(status, &database);
    return success();
}

// The name is held by reference, so it must outlive the piece.
struct SchemaPiece {
    const QString& resource;
    bool isScript; // several statements, or one statement such as a trigger body
};

Status createStructure(const QString& path, const QString& user, const QString& password) {
    AdministratorSession session;
    if (Status connected = session.connect(path, {user, password}); !connected)
        return connected;
    TDataM& dataModule = session.dataModule();

    // Run from top to bottom. A piece marked false is sent whole, because semicolons inside a
    // trigger body belong to the statement and must not split it.
    const SchemaPiece pieces[] = {{schema::kBase, true},
                                  {schema::kTworzBadania, false},
                                  {schema::kTables, true},
                                  {schema::kTworzWzorce, false},
                                  {schema::kTworzGrupy, false},
                                  {schema::kTworzSkladnGrup, false},
                                  {schema::kTriggerBadania, false},
                                  {schema::kTriggerWskazniki, false},
                                  {schema::kTriggerGrupy, false}};
    try {
        for (const SchemaPiece& piece : pieces) {
            const QString text = resourceText(piece.resource);
            const QStringList statements =
                piece.isScript ? splitSqlScript(text) : QStringList{text};
            // Each statement commits on its own, so later ones see the objects made before.
            for (const QString& each : statements)
                dataModule.execute(SqlStatement(each));
        }
    } catch (const DatabaseError& error) {
        // Statements that ran before the failing one are already committed; they go only when
        // makeDatabase removes the local file.
        return Status::failure(
            QStringLiteral("Błąd podczas tworzenia struktury bazy danych %1:\n%2")
                .arg(path, error.message()));
    }
    return success();
}

} // namespace

Status makeDatabase(const QString& path, const QString& user, const QString& password) {
    // "host:path" and "host/port:path" name a file on a server, which checks and makes it.
    const bool onServer = IsServerDatabasePath(path);
    if (!onServer) {
        // Returning here, ahead of the removal at the end, keeps a file that was there before the
        // call from being deleted.
        if (QFileInfo::exists(path))
            return Status::failure(QStringLiteral("Plik %1 już istnieje.").arg(path));
        QDir().mkpath(QFileInfo(path).absolutePath());
    }
    Status made = createEmptyFile(path, user, password);
    if (made)
        made = setForcedWrites(path, user, password, false);
    if (made)
        made = createStructure(path, user, password);
    if (made)
        made = setForcedWrites(path, user, password, true);
    // A half-made file left behind would make the next attempt stop at the existence check. A
    // server path is no file name on this computer, so nothing is removed for it.
    if (!made && !onServer)
        QFile::remove(path);
    return made;
}

Result<QString> MakeMissingDefaultDatabase(const AppFolders& folders) {
    const QString defaultFile = folders.DefaultDatabaseFile();
    // The default path is also the fallback, so a location file without a database name gives
    // exactly defaultFile and passes the comparison below.
    const Result<DatabaseSettings> location =
        ReadDatabaseSettings(IniFile(folders.DatabaseLocationFile()), defaultFile);
    if (!location)
        return Result<QString>::failure(location.error());
    // Paths are compared as text: another spelling of the default path counts as a different
    // database, and nothing is made.
    if (location->path != defaultFile || QFileInfo::exists(defaultFile))
        return QString();
    if (const Status made = makeDatabase(defaultFile); !made)
        return Result<QString>::failure(made.error());
    return defaultFile;
}

} // namespace lomira
