#include "db/DatabaseSettings.h"

#include "base/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;

TEST(DatabaseSettings, DefaultsUseTheAdministratorAccountAndTheCurrentPath) {
    QTemporaryDir dir;
    const IniFile ini(dir.filePath(QStringLiteral("lomira_cs.INI")));
    const DatabaseSettings s =
        ReadDatabaseSettings(ini, QStringLiteral("/opt/lomira/Bazy/lomira.baza"));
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
    file.write("[DATABASE]\nFILENAME=serwer:/bazy/lab.baza\n[USER]\nDEFAULT=0\nLOGIN=#97#98#99\n"
               "PASSWORD=tajne\n[WPROWADZANIE DANYCH]\nDECIMAL SEPARATOR=.\n");
    file.close();
    const DatabaseSettings s = ReadDatabaseSettings(IniFile(path), QString());
    EXPECT_EQ(s.path, QStringLiteral("serwer:/bazy/lab.baza"));
    EXPECT_EQ(s.userName(), QStringLiteral("abc"));
    // A password written in clear is turned into the decimal form, so it cannot be used.
    EXPECT_EQ(s.userPassword(), QStringLiteral("#116#97#106#110#101"));
    EXPECT_EQ(s.decimalSeparator, QLatin1Char('.'));
}

TEST(DatabaseSettings, DecimalFormCoversPolishLettersAndLongClearText) {
    EXPECT_EQ(decodeStoredCredential(QStringLiteral("#179#243#159")), QStringLiteral("łóź"));
    EXPECT_EQ(decodeStoredCredential(QString(65, QLatin1Char('a'))).count(QLatin1Char('#')), 63);
}

TEST(DatabaseSettings, LocationIsWrittenToAFileOnlyItsOwnerCanRead) {
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("lomira_cs.INI")));
    ASSERT_TRUE(WriteDatabaseLocation(ini, QStringLiteral("/dane/lomira.baza")));
    EXPECT_EQ(QFile::permissions(ini.path()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    EXPECT_EQ(ReadDatabaseSettings(IniFile(ini.path()), QString()).path,
              QStringLiteral("/dane/lomira.baza"));
}
