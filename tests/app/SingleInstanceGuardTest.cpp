/*
 * Tests the lock that keeps a second copy of the program from running. Its folder depends on
 * XDG_RUNTIME_DIR, so the fixture lets a test change that variable and restores it afterwards. The
 * first test checks which folder is chosen with and without the variable; the second takes,
 * refuses and frees the lock.
 */
#include "app/ui/SingleInstanceGuard.h"

#include "base/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// Sets or clears XDG_RUNTIME_DIR for one test and puts the old value back.
class RuntimeFolderVariable {
public:
    // Whether the variable was set is kept apart from its value, as qgetenv gives an empty result
    // both for an unset variable and for an empty one.
    RuntimeFolderVariable()
        : m_had(qEnvironmentVariableIsSet(kName))
        , m_saved(qgetenv(kName)) {}
    // Runs even when an assertion ends the test early, so later tests see the old environment.
    ~RuntimeFolderVariable() {
        if (m_had)
            qputenv(kName, m_saved);
        else
            qunsetenv(kName);
    }
    // A copy would put the old value back a second time, perhaps in the middle of another test.
    RuntimeFolderVariable(const RuntimeFolderVariable&) = delete;
    RuntimeFolderVariable& operator=(const RuntimeFolderVariable&) = delete;

    void set(const QString& folder) { qputenv(kName, QFile::encodeName(folder)); }
    void clear() { qunsetenv(kName); }

private:
    static constexpr const char* kName = "XDG_RUNTIME_DIR";
    bool m_had;
    QByteArray m_saved;
};

struct GuardFixture : ::testing::Test {
    // Comes before folders, whose paths are built inside it.
    QTemporaryDir root;
    AppFolders folders{root.filePath(QStringLiteral("program")), QStringLiteral("lomira_cs"),
                       root.filePath(QStringLiteral("config")),
                       root.filePath(QStringLiteral("data"))};
    RuntimeFolderVariable runtimeFolder;
};

} // namespace

TEST_F(GuardFixture, TheLockLivesInAFolderOfTheUserEvenWithoutARuntimeFolder) {
    runtimeFolder.clear();
    EXPECT_EQ(SingleInstanceGuard::LockFolder(folders), folders.UserSettingsFolder());

    QTemporaryDir session;
    // Access for the owner alone, as a runtime folder is required to have.
    ASSERT_TRUE(QFile::setPermissions(
        session.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    runtimeFolder.set(session.path());
    // Compared as directories, so a separator at the end of one path makes no difference.
    EXPECT_EQ(QDir(SingleInstanceGuard::LockFolder(folders)), QDir(session.path()));
}

TEST_F(GuardFixture, ASecondCopyIsKeptOutUntilTheFirstEnds) {
    runtimeFolder.clear();
    {
        SingleInstanceGuard first(folders);
        ASSERT_TRUE(first.acquire());
        // The lock also holds against a second guard in the same process, so no other program has
        // to be started here.
        SingleInstanceGuard second(folders);
        EXPECT_FALSE(second.acquire());
    }
    // The first guard went out of scope above and gave up the lock, so this one can take it.
    SingleInstanceGuard next(folders);
    EXPECT_TRUE(next.acquire());
    // The path is joined directly, so UserSettingsFolder has to end with a separator.
    EXPECT_TRUE(QFile::exists(folders.UserSettingsFolder() + QStringLiteral("Lomira cs.lock")));
}
