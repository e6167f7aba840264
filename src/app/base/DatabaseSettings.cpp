/*
 * Loads the database connection settings from an ini file and writes the database path back to it.
 * The login and the password pass through a text form in which a byte is a '#' followed by its
 * decimal code, while the administrator password is used as read. The useAdministratorAccount flag
 * then decides which pair of credentials userName() and userPassword() hand to a connection.
 */
#include "app/base/DatabaseSettings.h"

#include "app/base/Cp1250.h"
#include "app/base/IniFile.h"

#include <QStringList>

namespace lomira {

namespace {

const QString kDatabase = QStringLiteral("DATABASE");
const QString kUser = QStringLiteral("USER");

QString toDecimalForm(const QString& text) {
    const QByteArray bytes = toCp1250(text).value_or(text.toLatin1());
    QString coded;
    // char may be signed, so the cast keeps the codes within 0..255: the CP1250 byte 0xB9 gives
    // #185, not #-71.
    for (const char byte : bytes)
        coded += QLatin1Char('#') + QString::number(static_cast<unsigned char>(byte));
    return coded;
}

QString fromDecimalForm(const QString& coded) {
    QByteArray bytes;
    const QStringList codes = coded.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    // A piece that is no number makes toInt() return 0 and so adds a zero byte; the mask keeps the
    // low eight bits, so 321 becomes 65.
    for (const QString& code : codes)
        bytes.append(static_cast<char>(code.toInt() & 0xFF));
    return fromCp1250(bytes);
}

} // namespace

QString decodeStoredCredential(const QString& stored) {
    if (stored.startsWith(QLatin1Char('#')))
        return fromDecimalForm(stored);
    return toDecimalForm(stored.size() > 64 ? stored.left(63) : stored);
}

QString DatabaseSettings::userName() const {
    return useAdministratorAccount ? QStringLiteral("SYSDBA") : login;
}

QString DatabaseSettings::userPassword() const {
    return useAdministratorAccount ? administratorPassword : password;
}

DatabaseSettings ReadDatabaseSettings(const IniFile& locationFile, const QString& currentPath) {
    DatabaseSettings settings;
    settings.path = locationFile.readString(kDatabase, QStringLiteral("FILENAME"), currentPath);
    // A file without the DEFAULT key selects the administrator account.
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
    // Only the first character counts; a missing or empty entry gives a comma.
    settings.decimalSeparator = separator.isEmpty() ? QLatin1Char(',') : separator.at(0);
    return settings;
}

bool WriteDatabaseLocation(IniFile& locationFile, const QString& path) {
    locationFile.setPrivate(true);
    return locationFile.writeString(kDatabase, QStringLiteral("FILENAME"), path);
}

} // namespace lomira
