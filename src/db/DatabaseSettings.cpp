/*
 * Reads and writes the database-location file and answers which account and what kind of path the
 * settings describe. Keys that are missing get defaults, so a missing file still gives usable
 * settings; only a file that exists but cannot be opened is a failure.
 */
#include "db/DatabaseSettings.h"

#include "base/IniFile.h"
#include "base/Tencode.h"

#include <QFile>

namespace lomira {

namespace {

const QString kDatabase = QStringLiteral("DATABASE");
const QString kUser = QStringLiteral("USER");

} // namespace

QString decodeStoredCredential(const QString& stored) {
    return Tencode::decimalForm(stored);
}

// Must test the same flag as userPassword(), or a name would go out with the other account's
// password.
QString DatabaseSettings::userName() const {
    return useAdministratorAccount ? QStringLiteral("SYSDBA") : login;
}

QString DatabaseSettings::userPassword() const {
    return useAdministratorAccount ? administratorPassword : password;
}

bool IsServerDatabasePath(const QString& path) {
    // A leading slash wins over a colon: /data/a:b.fdb is a local file, while srv:/data/a.fdb is
    // on a server.
    return !path.startsWith(QLatin1Char('/')) && path.contains(QLatin1Char(':'));
}

Result<DatabaseSettings> ReadDatabaseSettings(const IniFile& locationFile,
                                              const QString& currentPath) {
    // Opened only to test reading; the file is closed again when this if statement ends.
    if (QFile file(locationFile.path()); file.exists() && !file.open(QIODevice::ReadOnly))
        return Result<DatabaseSettings>::failure(
            QStringLiteral("Nie można odczytać pliku z lokalizacją bazy danych:\n%1\n\n"
                           "Należy sprawdzić prawa dostępu do tego pliku.")
                .arg(locationFile.path()));
    DatabaseSettings settings;
    settings.path = locationFile.readString(kDatabase, QStringLiteral("FILENAME"), currentPath);
    settings.useAdministratorAccount =
        locationFile.readBool(kUser, QStringLiteral("DEFAULT"), true);
    settings.login =
        decodeStoredCredential(locationFile.readString(kUser, QStringLiteral("LOGIN"), QString()));
    settings.password = decodeStoredCredential(
        locationFile.readString(kUser, QStringLiteral("PASSWORD"), QString()));
    settings.administratorPassword = locationFile.readString(
        kUser, QStringLiteral("ADMINISTRATOR_PASSWORD"), kDefaultAdministratorPassword);
    const QString separator = locationFile.readString(
        QStringLiteral("WPROWADZANIE DANYCH"), QStringLiteral("DECIMAL SEPARATOR"), QString());
    // Only the first character counts, and an empty entry means a comma.
    settings.decimalSeparator = separator.isEmpty() ? QLatin1Char(',') : separator.at(0);
    return settings;
}

bool WriteDatabaseLocation(IniFile& locationFile, const QString& path) {
    return locationFile.writeString(kDatabase, QStringLiteral("FILENAME"), path);
}

} // namespace lomira
