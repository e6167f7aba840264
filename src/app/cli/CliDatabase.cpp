/*
 * Opens a database for a command and fills the lists its study record works with. The static open
 * first settles how the database is reached, then connects, then loads substances and persons, and
 * stops at the first step that fails. The caller gets either a database with all of this done or a
 * message, never a half-loaded object.
 */
#include "app/cli/CliDatabase.h"

#include "base/AppFolders.h"
#include "db/DatabaseError.h"
#include "db/DatabaseSettings.h"
#include "db/persons/PersonsStore.h"
#include "db/substances/SubstancesLoader.h"

#include <QFileInfo>

namespace lomira::cli {

CliDatabase::CliDatabase(QTextStream& err, StudyEnvironment* env)
    : m_prompt(err)
    , m_dataModule(m_prompt, QString())
    , m_names(m_substances, m_persons)
    , m_studyPersons(m_persons)
    , m_study(env ? *env : m_env, m_dataModule, m_studyPersons, m_repeatedCardAbsoluteR) {
    // The environment keeps a bare pointer into this object, so the names in a caller's `env` can
    // be used only while the database exists.
    m_study.Srodowisko().nazwy = &m_names;
}

Status CliDatabase::localFileExists(const QString& databasePath) {
    // The server path is tested first, because looking for it on the local disk would wrongly
    // report it missing.
    if (IsServerDatabasePath(databasePath) || QFileInfo(databasePath).isFile())
        return success();
    return Status::failure(QStringLiteral("Nie można otworzyć bazy danych %1: %2")
                               .arg(databasePath, QFileInfo(databasePath).isDir()
                                                      ? QStringLiteral("to jest folder, nie plik")
                                                      : QStringLiteral("plik nie istnieje")));
}

Result<DatabaseSettings> CliDatabase::settingsFor(const QString& databasePath,
                                                  const IniFile& locationFile) {
    if (const Status exists = localFileExists(databasePath); !exists)
        return Result<DatabaseSettings>::failure(exists.error());
    const Result<DatabaseSettings> location = ReadDatabaseSettings(locationFile, databasePath);
    if (!location)
        return location;
    DatabaseSettings settings = *location;
    // The location file supplies the way to connect, but the path is the one the command was
    // given.
    settings.path = databasePath;
    return settings;
}

Result<std::unique_ptr<CliDatabase>> CliDatabase::open(const QString& databasePath,
                                                       QTextStream& err, StudyEnvironment* env) {
    using Opened = Result<std::unique_ptr<CliDatabase>>;
    const Result<DatabaseSettings> settings =
        settingsFor(databasePath, IniFile(AppFolders::forThisProcess().DatabaseLocationFile()));
    if (!settings)
        return Opened::failure(settings.error());
    // The constructor is private, which rules out std::make_unique. Until the final return, each
    // failure destroys the object together with its connection.
    std::unique_ptr<CliDatabase> db(new CliDatabase(err, env));
    if (const Status connected = db->m_dataModule.connectTo(*settings); !connected)
        return Opened::failure(connected.error());
    if (!SubstancesLoader(db->m_dataModule, db->m_prompt).load(db->m_substances))
        return Opened::failure(QStringLiteral("Nie można odczytać listy wskaźników z bazy."));
    try {
        db->m_persons.setPersons(PersonsStore(db->m_dataModule).loadPersons());
    } catch (const DatabaseError& error) {
        return Opened::failure(
            QStringLiteral("Nie można odczytać listy osób z bazy:\n%1").arg(error.message()));
    }
    return db;
}

} // namespace lomira::cli
