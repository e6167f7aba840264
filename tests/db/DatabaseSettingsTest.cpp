/*
 * Checks how the database location and the login are read from an INI file and how a new location
 * is written back. Each file test works in its own temporary folder, so no settings of the
 * computer are touched. A missing file gives defaults, whereas one that exists but cannot be read
 * gives an error. Credentials pass through a decimal form in which each character is written as #
 * and its code.
 */
#include "db/DatabaseSettings.h"

#include "base/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;

TEST(DatabaseSettings, DefaultsUseTheAdministratorAccountAndTheCurrentPath) {
    QTemporaryDir dir;
    // The file is never created, and reading it still succeeds. The path then comes from the
    // second argument of ReadDatabaseSettings.
    const IniFile ini(dir.filePath(QStringLiteral("lomira_cs.INI")));
    const DatabaseSettings s =
        *ReadDatabaseSettings(ini, QStringLiteral("/opt/lomira/Bazy/lomira.baza"));
    EXPECT_EQ(s.path, QStringLiteral("/opt/lomira/Bazy/lomira.baza"));
    EXPECT_TRUE(s.useAdministratorAccount);
    EXPECT_EQ(s.userName(), QStringLiteral("SYSDBA"));
    EXPECT_EQ(s.userPassword(), kDefaultAdministratorPassword);
    EXPECT_EQ(s.decimalSeparator, QLatin1Char(','));
}

TEST(DatabaseSettings, StoredCredentialsAreReadFromTheirDecimalForm) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lomira_cs.INI"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // DEFAULT=0 switches from the administrator account to the stored login. Codes 97, 98 and 99
    // are a, b and c, so the user name becomes "abc". FILENAME is used as the path, with an empty
    // fallback passed in.
    file.write("[DATABASE]\nFILENAME=serwer:/bazy/lab.baza\n[USER]\nDEFAULT=0\nLOGIN=#97#98#99\n"
               "PASSWORD=tajne\n[WPROWADZANIE DANYCH]\nDECIMAL SEPARATOR=.\n");
    file.close();
    const DatabaseSettings s = *ReadDatabaseSettings(IniFile(path), QString());
    EXPECT_EQ(s.path, QStringLiteral("serwer:/bazy/lab.baza"));
    EXPECT_EQ(s.userName(), QStringLiteral("abc"));
    // A password written in clear is turned into the decimal form, so it cannot be used.
    EXPECT_EQ(s.userPassword(), QStringLiteral("#116#97#106#110#101"));
    EXPECT_EQ(s.decimalSeparator, QLatin1Char('.'));
}

TEST(DatabaseSettings, DecimalFormCoversPolishLettersAndLongClearText) {
    // Codes above 127 follow Windows-1250, where 179 is ł, 243 is ó and 159 is ź.
    EXPECT_EQ(decodeStoredCredential(QStringLiteral("#179#243#159")), QStringLiteral("łóź"));
    // Clear text is encoded with one # per character, and the result stops at 63 of them: of 65
    // letters the last two are dropped.
    EXPECT_EQ(decodeStoredCredential(QString(65, QLatin1Char('a'))).count(QLatin1Char('#')), 63);
}

TEST(DatabaseSettings, SavingTheLocationKeepsTheFilesPermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lomira_cs.INI"));
    // Every user of the computer reads the location; only its owner may change it.
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[USER]\nDEFAULT=1\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(shared));
    IniFile ini(path);
    ASSERT_TRUE(WriteDatabaseLocation(ini, QStringLiteral("/dane/lomira.baza")));
    // QFile::permissions also reports what the running user may do, in separate User flags. They
    // are masked out because they depend on who runs the test and were not part of what was set.
    const QFileDevice::Permissions ofTheRunningUser =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(path) & ~ofTheRunningUser, shared);
    const Result<DatabaseSettings> read = ReadDatabaseSettings(IniFile(path), QString());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->path, QStringLiteral("/dane/lomira.baza"));
    EXPECT_TRUE(read->useAdministratorAccount);
}

TEST(DatabaseSettings, ALocationFileThatCannotBeReadIsAFailureNotAnEmptyFile) {
    QTemporaryDir dir;
    // A folder in place of the file cannot be read, even by the administrator.
    const QString path = dir.filePath(QStringLiteral("lomira_cs.INI"));
    // Unlike the missing file above, this must not fall back to the given path: a user would then
    // be sent to another database without notice.
    ASSERT_TRUE(QDir().mkpath(path));
    const Result<DatabaseSettings> read =
        ReadDatabaseSettings(IniFile(path), QStringLiteral("/opt/lomira/Bazy/lomira.baza"));
    ASSERT_FALSE(read);
    EXPECT_TRUE(read.error().startsWith(
        QStringLiteral("Nie można odczytać pliku z lokalizacją bazy danych:\n") + path));
}
