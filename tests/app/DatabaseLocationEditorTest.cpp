/*
 * Drives the database-location editor against a temporary folder tree and reads the location file
 * back from disk to see what was stored. The tests queue their prompt and dialog answers first,
 * then call run(), which builds a new editor for one runSwitchB() pass. Folders, prompt and dialog
 * live in the fixture, so the messages and paths shown can still be inspected after the editor is
 * gone.
 */
#include "app/core/DatabaseLocationEditor.h"

#include "ScriptedPrompt.h"
#include "app/core/AppContext.h"
#include "base/IniFile.h"
#include "db/DatabaseSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

// QStringList::contains() compares whole elements, so this must equal the shown message exactly,
// Polish letters included.
const QString kSavedMessage = QStringLiteral(
    "Nazwa pliku została zapisana, będzie użyta przy następnym uruchomieniu programu");

// Plays the database-location dialog: records the paths it was shown with and
// answers with the scripted results in turn.
struct ScriptedDialog {
    std::vector<std::optional<QString>> answers;
    QStringList shownPaths;
    DatabaseLocationEditor::Dialog callable() {
        // Captures this, so the ScriptedDialog must outlive the callable; only the fourth
        // argument, the path, is recorded.
        return [this](const QString&, const QString&, const QString&, const QString& path) {
            shownPaths << path;
            // A used-up script answers with an empty optional, the same value the tests use for a
            // cancelled dialog.
            if (answers.empty())
                return std::optional<QString>();
            // Copied out before the erase, which destroys the front element.
            auto answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
    }
};

struct LocationFixture : ::testing::Test {
    QTemporaryDir root;
    // Built from root, so root must stay declared above it.
    AppFolders folders{root.filePath(QStringLiteral("program")), QStringLiteral("lomira_cs"),
                       root.filePath(QStringLiteral("config")),
                       root.filePath(QStringLiteral("data"))};
    ScriptedPrompt prompt;
    ScriptedDialog dialog;

    // Only the program folder is created; config and data do not exist until something makes them.
    LocationFixture() { QDir().mkpath(root.filePath(QStringLiteral("program"))); }
    void run() { DatabaseLocationEditor(folders, prompt, dialog.callable()).runSwitchB(); }
    // Opens the file anew on each call, so it sees what is on disk and not what an editor held.
    QString storedPath() const {
        return IniFile(folders.DatabaseLocationFile())
            .readString(QStringLiteral("DATABASE"), QStringLiteral("FILENAME"), QString());
    }
};

} // namespace

TEST_F(LocationFixture, NoLocationFileAnsweredYesAndConfirmedWritesTheProposedPathSilently) {
    prompt.answer(true);
    dialog.answers = {folders.DefaultDatabaseFile()};
    run();
    EXPECT_EQ(dialog.shownPaths, QStringList{folders.DefaultDatabaseFile()});
    EXPECT_EQ(storedPath(), folders.DefaultDatabaseFile());
    // Accepting the very path proposed is stored without the confirmation; the next test enters
    // another path and does get it.
    EXPECT_FALSE(prompt.messages().contains(kSavedMessage));
    EXPECT_EQ(prompt.shown().front().caption,
              QStringLiteral("Brak danych o lokalizacji bazy danych"));
}

TEST_F(LocationFixture, NoLocationFileAnsweredYesAndCancelledShowsTheDialogAgain) {
    prompt.answer(true);
    // The empty optional is the cancel; the second showing must propose the default path again.
    dialog.answers = {std::nullopt, QStringLiteral("/dane/inna.baza")};
    run();
    EXPECT_EQ(dialog.shownPaths,
              (QStringList{folders.DefaultDatabaseFile(), folders.DefaultDatabaseFile()}));
    EXPECT_EQ(storedPath(), QStringLiteral("/dane/inna.baza"));
    EXPECT_TRUE(prompt.messages().contains(kSavedMessage));
}

TEST_F(LocationFixture, AnExistingLocationIsShownAndAChangeIsConfirmed) {
    IniFile locationFile(folders.DatabaseLocationFile());
    ASSERT_TRUE(WriteDatabaseLocation(locationFile, QStringLiteral("serwer:/bazy/lab.baza")));
    dialog.answers = {QStringLiteral("serwer/3051:/bazy/lab.baza")};
    run();
    EXPECT_EQ(dialog.shownPaths, QStringList{QStringLiteral("serwer:/bazy/lab.baza")});
    EXPECT_EQ(storedPath(), QStringLiteral("serwer/3051:/bazy/lab.baza"));
    EXPECT_EQ(prompt.messages(), QStringList{kSavedMessage});
}

TEST_F(LocationFixture, AnInstalledProgramMakesTheUserDataFolderForItsFirstLocation) {
    // A missing program folder stands for the system folder a package installs into.
    QDir(folders.ProgramFolder()).removeRecursively();
    // Answering no still leads to the dialog, whose path is the one stored.
    prompt.answer(false);
    dialog.answers = {QStringLiteral("/srv/lab.baza")};
    run();
    EXPECT_TRUE(folders.DatabaseLocationFile().startsWith(root.filePath(QStringLiteral("data"))));
    EXPECT_EQ(storedPath(), QStringLiteral("/srv/lab.baza"));
    EXPECT_TRUE(prompt.messages().contains(kSavedMessage));
}

TEST_F(LocationFixture, AFailedWriteIsReportedAndNotConfirmed) {
    if (getuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    // A read-only program folder sends the file to the user's data folder, so
    // neither may take it.
    const QStringList readOnly = {folders.ProgramFolder(), root.filePath(QStringLiteral("data"))};
    for (const QString& folder : readOnly) {
        // The data folder does not exist yet, and permissions can only be set on an existing
        // folder.
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    prompt.answer(false);
    dialog.answers = {QStringLiteral("/dane/lab.baza")};
    run();
    // Restored before the assertions: a failing ASSERT leaves the test at once, and root must be
    // able to delete what lies in these folders.
    for (const QString& folder : readOnly)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().startsWith(
        QStringLiteral("Wystąpił błąd podczas zapisu konfiguracji.")));
}

TEST_F(LocationFixture, ALocationFileThatCannotBeReadIsReportedAndLeftAsItIs) {
    // A folder in place of the file cannot be read, even by the administrator.
    ASSERT_TRUE(QDir().mkpath(folders.DatabaseLocationFile()));
    dialog.answers = {QStringLiteral("/dane/lab.baza")};
    run();
    // The queued path stays unused: the read failure ends the run before the dialog.
    EXPECT_TRUE(dialog.shownPaths.isEmpty());
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(prompt.shown().front().text.startsWith(
        QStringLiteral("Nie można odczytać pliku z lokalizacją bazy danych:")));
    EXPECT_TRUE(QFileInfo(folders.DatabaseLocationFile()).isDir());

    // Connecting meets the same unreadable location and must report it with the same opening
    // words.
    AppContext context(folders, prompt);
    const Status connected = context.connectDatabase();
    ASSERT_FALSE(connected);
    EXPECT_TRUE(connected.error().startsWith(
        QStringLiteral("Nie można odczytać pliku z lokalizacją bazy danych:")));
}
