/*
 * Checks where AppFolders puts program, database and per-user files, and when factory settings are
 * copied. Each test gets its own temporary root from the fixture, with the program, config and
 * data folders below it, so the results do not depend on the real folders of the user running
 * them. A ScriptedPrompt is handed to the calls that take a prompt, so a test can also prove that
 * no message was shown. The folder permissions matter: one test takes write access away to move
 * the data to the user's folder, another uses a program folder that was never created.
 */
#include "base/AppFolders.h"

#include "ScriptedPrompt.h"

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
    AppFolders folders() const {
        // Only the program folder is made here; the config and data folders are left out, so the
        // tests that find a user folder afterwards show that AppFolders created it.
        QDir().mkpath(program());
        return AppFolders(program(), QStringLiteral("lomira_cs"),
                          root.filePath(QStringLiteral("config")),
                          root.filePath(QStringLiteral("data")));
    }
    void writeFile(const QString& path, const QByteArray& content) const {
        QFile file(path);
        // A failed ASSERT returns from this helper only: the test is marked as failed but carries
        // on. The file is closed, and so flushed, when the helper returns.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A missing file and an empty one both read as empty, which is why absence is checked with
    // QFile::exists.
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
    EXPECT_TRUE(QDir(userFolder).exists());
    EXPECT_EQ(f.UserSettingsFile(), userFolder + QStringLiteral("lomira_cs.ini"));
    // Only the extension is lowered, the stem keeps its case: WYKR_KRZ.INI becomes WYKR_KRZ.ini.
    EXPECT_EQ(f.SettingsFilePath(QStringLiteral("WYKR_KRZ.INI")),
              userFolder + QStringLiteral("WYKR_KRZ.ini"));
}

TEST_F(FoldersFixture, FactorySettingsAreCopiedOnceAndNeverOverwritten) {
    const AppFolders f = folders();
    test::ScriptedPrompt prompt;
    // The factory user settings are the database-location file itself, whatever its case.
    writeFile(f.DatabaseLocationFile(), "[SORT]\nFIELD=SYMBOL\n");
    f.CopySettingsFile(QStringLiteral("lomira_cs.ini"), prompt);
    EXPECT_EQ(readFile(f.UserSettingsFile()), QByteArray("[SORT]\nFIELD=SYMBOL\n"));

    // The user's file now differs from the factory one, so a second copy that overwrote it would
    // bring SYMBOL back.
    writeFile(f.UserSettingsFile(), "[SORT]\nFIELD=DATA\n");
    f.CopySettingsFile(QStringLiteral("lomira_cs.ini"), prompt);
    EXPECT_EQ(readFile(f.UserSettingsFile()), QByteArray("[SORT]\nFIELD=DATA\n"));

    f.CopySettingsFile(QStringLiteral("preview.ini"), prompt); // no factory copy: nothing happens
    EXPECT_FALSE(QFile::exists(f.SettingsFilePath(QStringLiteral("preview.ini"))));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(FoldersFixture, ReadOnlyProgramFolderSendsDataToTheUserDataFolder) {
    const AppFolders f = folders();
    test::ScriptedPrompt prompt;
    EXPECT_EQ(f.WritableDataFolder(true, prompt), f.ProgramFolder());
    // The skip stands after the writable case, so that case is checked for root too.
    if (getuid() == 0)
        GTEST_SKIP() << "root may write into read-only folders";
    // Execute permission stays, so the folder can still be entered and only writing into it is
    // refused.
    QFile::setPermissions(program(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString data = f.WritableDataFolder(true, prompt);
    QFile::setPermissions(program(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(data, root.filePath(QStringLiteral("data/ZELTAN QX/lomira_cs/")));
    EXPECT_TRUE(QDir(data).exists());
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
