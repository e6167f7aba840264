/*
 * Checks which paths AppFolders gives for settings and data, using a program folder, a config home
 * and a data home that lie under a temporary root made anew for each test. A test builds the
 * object, then writes files or changes permissions, and compares the returned paths and what is on
 * the disk. Two situations matter: a program folder that can be written keeps the data beside the
 * program, and one that cannot sends them to the data home. Returned folders end in a slash, so
 * the expected paths are joined as plain text.
 */
#include "base/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lomira;

namespace {

struct FoldersFixture : ::testing::Test {
    QTemporaryDir root;
    QString program() const { return root.filePath(QStringLiteral("program")); }
    // The program folder must exist before the object is asked for paths: with a missing one the
    // database paths move to the data home, as the last test shows.
    AppFolders folders() const {
        QDir().mkpath(program());
        return AppFolders(program(), QStringLiteral("lomira_cs"),
                          root.filePath(QStringLiteral("config")),
                          root.filePath(QStringLiteral("data")));
    }
    // A failed ASSERT here leaves only this helper, not the calling test. The file is closed when
    // the helper returns, so the content is on the disk for the next step.
    void writeFile(const QString& path, const QByteArray& content) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

// A missing file and an empty one both read as an empty array, so a test of absence has to use
// QFile::exists.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(FoldersFixture, PathsFollowTheExecutableName) {
    const AppFolders f = folders();
    EXPECT_EQ(f.ProgramFolder(), program() + QLatin1Char('/'));
    EXPECT_EQ(f.DatabaseLocationFile(), program() + QStringLiteral("/lomira_cs.INI"));
    EXPECT_EQ(f.DefaultDatabaseFile(), program() + QStringLiteral("/Bazy/lomira.baza"));
    const QString userFolder = root.filePath(QStringLiteral("config/ZELTAN QX/lomira_cs/"));
    EXPECT_EQ(f.UserSettingsFolder(), userFolder);
    // Nothing in the fixture makes this folder, so AppFolders itself must have created it by now.
    EXPECT_TRUE(QDir(userFolder).exists());
    EXPECT_EQ(f.UserSettingsFile(), userFolder + QStringLiteral("lomira_cs.ini"));
    // The extension comes out in lower case while the stem keeps its case: WYKR_KRZ.INI becomes
    // WYKR_KRZ.ini.
    EXPECT_EQ(f.SettingsFilePath(QStringLiteral("WYKR_KRZ.INI")),
              userFolder + QStringLiteral("WYKR_KRZ.ini"));
}

TEST_F(FoldersFixture, FactorySettingsAreCopiedOnceAndNeverOverwritten) {
    const AppFolders f = folders();
    // The factory user settings are the database-location file itself, whatever its case.
    writeFile(f.DatabaseLocationFile(), "[SORT]\nFIELD=SYMBOL\n");
    EXPECT_TRUE(f.CopySettingsFile(QStringLiteral("lomira_cs.ini")));
    EXPECT_EQ(readFile(f.UserSettingsFile()), QByteArray("[SORT]\nFIELD=SYMBOL\n"));

    // The user's own change must survive the second call. That call still returns true, so true
    // means that nothing failed, not that a file was copied.
    writeFile(f.UserSettingsFile(), "[SORT]\nFIELD=DATA\n");
    EXPECT_TRUE(f.CopySettingsFile(QStringLiteral("lomira_cs.ini")));
    EXPECT_EQ(readFile(f.UserSettingsFile()), QByteArray("[SORT]\nFIELD=DATA\n"));

    // No factory copy: nothing happens.
    EXPECT_TRUE(f.CopySettingsFile(QStringLiteral("preview.ini")));
    EXPECT_FALSE(QFile::exists(f.SettingsFilePath(QStringLiteral("preview.ini"))));
}

TEST_F(FoldersFixture, ReadOnlyProgramFolderSendsDataToTheUserDataFolder) {
    const AppFolders f = folders();
    EXPECT_EQ(f.WritableDataFolder(true).value(), f.ProgramFolder());
    // The writable case is checked above, so a run as root still covers half of the test.
    if (getuid() == 0)
        GTEST_SKIP() << "root may write into read-only folders";
    QFile::setPermissions(program(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const Result<QString> data = f.WritableDataFolder(true);
    // The permissions go back before any assertion, because a failed ASSERT would leave the test
    // with the folder still read-only.
    QFile::setPermissions(program(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(data) << data.error().toStdString();
    EXPECT_EQ(*data, root.filePath(QStringLiteral("data/ZELTAN QX/lomira_cs/")));
    EXPECT_TRUE(QDir(*data).exists());
}

TEST_F(FoldersFixture, ADataFolderThatCannotBeMadeFailsNamingIt) {
    // A file where the data home should be blocks the folder even for root; a missing
    // program folder sends the data there.
    writeFile(root.filePath(QStringLiteral("data")), "");
    const AppFolders f(root.filePath(QStringLiteral("missing")), QStringLiteral("lomira_cs"),
                       root.filePath(QStringLiteral("config")),
                       root.filePath(QStringLiteral("data")));
    const QString folder = root.filePath(QStringLiteral("data/ZELTAN QX/lomira_cs/"));
    // Without the request to create it the folder is only named, so the blocked path comes back
    // with no error; the failure appears in the call with true.
    EXPECT_EQ(f.WritableDataFolder(false).value(), folder);
    const Result<QString> made = f.WritableDataFolder(true);
    ASSERT_FALSE(made);
    EXPECT_EQ(made.error(),
              QStringLiteral("Folder: ") + folder +
                  QStringLiteral("\nMożesz nie mieć uprawnień do tworzenia podkatalogu"));
}

TEST_F(FoldersFixture, DatabaseOfAProgramFolderNoUserMayWriteIsInTheUserDataFolder) {
    // A missing folder stands for the system folder a package installs into,
    // which even a test run as root must not count as writable.
    const AppFolders f(root.filePath(QStringLiteral("missing")), QStringLiteral("lomira_cs"),
                       root.filePath(QStringLiteral("config")),
                       root.filePath(QStringLiteral("data")));
    const QString data = root.filePath(QStringLiteral("data/ZELTAN QX/lomira_cs/"));
    EXPECT_EQ(f.DatabaseLocationFile(), data + QStringLiteral("lomira_cs.INI"));
    EXPECT_EQ(f.DefaultDatabaseFile(), data + QStringLiteral("Bazy/lomira.baza"));
}
