/*
 * Checks that the default database is created when it is missing and left alone otherwise. The
 * fixture lays out a program folder in a temporary directory. The tests reach the same behaviour
 * by three ways: MakeMissingDefaultDatabase called directly, lomira-makedb run with its --domyslna
 * option, and the launcher script that runs before the program. A location file that names another
 * database turns the creation off.
 */
#include "base/AppFolders.h"
#include "base/IniFile.h"
#include "db/DatabaseMaker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// A program in a folder of its own, which it may write, so that its data lie beside it.
class DefaultDatabase : public ::testing::Test {
protected:
    QString program() const { return folder.filePath(QStringLiteral("lomira_cs")); }
    // The configuration and data folders also lie in the temporary folder, so the tests do not
    // touch the user's own.
    AppFolders folders() const {
        return AppFolders(folder.path(), QStringLiteral("lomira_cs"),
                          folder.filePath(QStringLiteral("config")),
                          folder.filePath(QStringLiteral("data")));
    }
    QString defaultFile() const { return folder.filePath(QStringLiteral("Bazy/lomira.baza")); }
    // Replaces the location written by an earlier call. A failed ASSERT here leaves only this
    // helper, not the test that called it.
    void locate(const QString& path) const {
        IniFile location(folders().DatabaseLocationFile());
        ASSERT_TRUE(
            location.writeString(QStringLiteral("DATABASE"), QStringLiteral("FILENAME"), path));
    }

    QTemporaryDir folder;
};

TEST_F(DefaultDatabase, IsMadeOnceWhenMissing) {
    ASSERT_EQ(folders().DefaultDatabaseFile(), defaultFile());
    const Result<QString> first = MakeMissingDefaultDatabase(folders());
    ASSERT_TRUE(first) << first.error().toStdString();
    EXPECT_EQ(*first, defaultFile());
    ASSERT_TRUE(QFileInfo(defaultFile()).size() > 0);
    // Kept to show that the second call does not write the file again.
    const QDateTime made = QFileInfo(defaultFile()).lastModified();

    const Result<QString> again = MakeMissingDefaultDatabase(folders());
    ASSERT_TRUE(again);
    // Success with an empty path means that there was nothing to make, which sets it apart from
    // both a new file and an error.
    EXPECT_TRUE(again->isEmpty());
    EXPECT_EQ(QFileInfo(defaultFile()).lastModified(), made);
}

TEST_F(DefaultDatabase, IsNotMadeWhenTheLocationFileNamesAnotherDatabase) {
    // One location is a local file that does not exist, the other a server address. Neither the
    // named database nor the default may appear in their place.
    for (const QString& other : {folder.filePath(QStringLiteral("inna.baza")),
                                 QStringLiteral("serwer/3050:/srv/lomira/lomira.baza")}) {
        locate(other);
        const Result<QString> made = MakeMissingDefaultDatabase(folders());
        ASSERT_TRUE(made);
        EXPECT_TRUE(made->isEmpty());
        EXPECT_FALSE(QFileInfo::exists(defaultFile()));
        EXPECT_FALSE(QFileInfo::exists(other));
    }
    // The default named in the location file is still the default.
    locate(defaultFile());
    EXPECT_EQ(MakeMissingDefaultDatabase(folders()).value(), defaultFile());
}

TEST_F(DefaultDatabase, DefaultOptionOfTheMakerMakesItAndSaysSoOnlyTheFirstTime) {
    // The path of the program is passed although no such file exists in this test: its folder is
    // what decides where the database goes.
    const auto run = [this] {
        QProcess process;
        process.start(QStringLiteral(LOMIRA_MAKEDB_PATH),
                      {QStringLiteral("--domyslna"), program()});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    EXPECT_EQ(run(), QStringLiteral("Utworzono bazę danych: %1\n").arg(defaultFile()));
    EXPECT_TRUE(QFileInfo::exists(defaultFile()));
    // A second run ends with code 0 and prints nothing.
    EXPECT_EQ(run(), QString());
}

// The desktop entry's launcher, beside the programs as installed: the program starts with
// its arguments once the default database is there.
TEST_F(DefaultDatabase, LauncherMakesTheDatabaseThenStartsTheProgram) {
    // The launcher is copied and the maker linked into one folder with the program, to match the
    // installed layout.
    const QString launcher = folder.filePath(QStringLiteral("lomira-cs"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LOMIRA_LAUNCHER_PATH), launcher));
    ASSERT_TRUE(QFile::link(QStringLiteral(LOMIRA_MAKEDB_PATH),
                            folder.filePath(QStringLiteral("lomira-makedb"))));
    // The program here is a shell script that prints its arguments only if the default database
    // exists by then. If it were started too early, it would print nothing and end with code 1.
    QFile started(program());
    ASSERT_TRUE(started.open(QIODevice::WriteOnly));
    started.write(
        QStringLiteral("#!/bin/sh\n[ -f '%1' ] && echo \"$@\"\n").arg(defaultFile()).toUtf8());
    // Closed before the launcher runs it, both to flush the script and because Linux does not
    // execute a file that is still open for writing.
    started.close();
    ASSERT_TRUE(started.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcess process;
    process.start(launcher, {QStringLiteral("/B"), QStringLiteral("dwa słowa")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), QStringLiteral("/B dwa słowa\n"));
}

} // namespace
