/*
 * Tests the main window and the session behind it on real settings and database files in a
 * temporary place, and the dialog that locates and copies a database file. WindowFixture supplies
 * the folders, the scripted prompt and the context, but no window. Tests that depend on stored
 * settings write them first and then build TfrmLomira, which takes its style and options from
 * them. Changes are checked by reading the settings file again after the window is closed.
 */
#include "ScriptedPrompt.h"
#include "TempAppContext.h"
#include "base/IniFile.h"
#include "app/core/AppContext.h"
#include "app/ui/DatabaseLocationDialog.h"
#include "app/ui/TfrmLomira.h"
#include "db/TDataM.h"
#include "db/persons/PersonsStore.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

struct WindowFixture : ::testing::Test {
    lomira::test::TempAppContext app;
    const AppFolders& folders = app.folders();
    ScriptedPrompt& prompt = app.prompt();
    AppContext& context = app.context();

    // Replaces the whole settings file, so it must run before a window reads it. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void writeUserSettings(const QByteArray& content) const {
        QFile file(folders.UserSettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

// Gives an empty text when no style is checked, so a menu without a choice fails the comparisons
// instead of passing unnoticed.
QString checkedStyle(const TfrmLomira& window) {
    for (QAction* item : window.styleMenu()->actions()) {
        if (item->isChecked())
            return item->text();
    }
    return QString();
}

} // namespace

TEST_F(WindowFixture, AStoredStyleThatNoLongerExistsFallsBackToTheDefault) {
    // The second section shows that an unknown style does not keep the other settings from being
    // read.
    writeUserSettings("[STYL]\nOKNA=Iceberg Classico\n[DIXON]\nPOKAZAC_RAPORT=1\n");
    TfrmLomira window(context, [](int) {}, {});
    EXPECT_EQ(checkedStyle(window), defaultStyleName());
    EXPECT_TRUE(window.dixonReportAction()->isChecked());
}

TEST_F(WindowFixture, ChoosingAStyleIsRememberedAndClosingWritesTheDixonOption) {
    writeUserSettings("[STYL]\nOKNA=windows\n");
    int progress = 0;
    TfrmLomira window(context, [&progress](int step) { progress += step; }, {});
    // The steps reported while the window is being built must add up to 30, however they are
    // divided.
    EXPECT_EQ(progress, 30);
    // Compared in lower case because the menu may spell the style differently from the stored
    // text.
    EXPECT_EQ(checkedStyle(window).toLower(), QStringLiteral("windows"));
    // Menu texts can carry an ampersand that marks the shortcut letter. It must not reach the
    // file, so "&Fusion" is stored as "Fusion".
    window.chooseStyle(QStringLiteral("&Fusion"));
    window.dixonReportAction()->setChecked(true);
    window.close();
    // Read only after close(), because the Dixon option is written at that moment.
    const IniFile settings(folders.UserSettingsFile());
    EXPECT_EQ(settings.readString(QStringLiteral("STYL"), QStringLiteral("OKNA"), QString()),
              QStringLiteral("Fusion"));
    EXPECT_TRUE(
        settings.readBool(QStringLiteral("DIXON"), QStringLiteral("POKAZAC_RAPORT"), false));
}

TEST_F(WindowFixture, ConnectingToAMissingDatabaseNamesItInTheMessage) {
    const Status connected = context.connectDatabase();
    ASSERT_FALSE(connected);
    // A fresh temporary place holds no database yet. The error must name the file that was tried,
    // and no data module may remain from the failed attempt.
    EXPECT_TRUE(connected.error().contains(folders.DefaultDatabaseFile()));
    EXPECT_EQ(context.dataModule(), nullptr);
}

TEST_F(WindowFixture, ConnectingToTheDefaultDatabaseUpgradesIt) {
    ASSERT_TRUE(app.connectFreshDatabase());
    ASSERT_NE(context.dataModule(), nullptr);
    EXPECT_TRUE(context.dataModule()->isConnected());
}

TEST(DatabaseLocationDialog, CopyIsOfferedOnlyForFilesOnThisComputer) {
    ScriptedPrompt prompt;
    DatabaseLocationDialog dialog(prompt, QStringLiteral("Plik"),
                                  QStringLiteral("Pliki *.baza|*.baza"), QStringLiteral("baza"),
                                  QStringLiteral("/dane/lomira.baza"));
    // The dialog is never shown, so isVisible() would be false for each of its buttons. isHidden()
    // tells whether this one was hidden on purpose.
    EXPECT_FALSE(dialog.copyButton()->isHidden());
    EXPECT_TRUE(isLocalDatabasePath(QStringLiteral("/dane/lomira.baza")));
    // A server name, a server with a port and a bare file name without a folder all count as not
    // local.
    for (const char* remote :
         {"serwer:/dane/lomira.baza", "serwer/3051:/dane/lomira.baza", "lomira.baza"})
        EXPECT_FALSE(isLocalDatabasePath(QString::fromUtf8(remote))) << remote;
}

TEST(DatabaseLocationDialog, CopyNeverOverwritesAndReportsTheNewName) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("a.baza"));
    const QString target = dir.filePath(QStringLiteral("b.baza"));
    for (const QString& path : {source, target}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each file holds its own path as content, so the last check can tell which file the copy
        // was made from.
        file.write(path.toUtf8());
    }
    ScriptedPrompt prompt;
    DatabaseLocationDialog dialog(prompt, QStringLiteral("Plik"), QString(), QStringLiteral("baza"),
                                  source);
    // The chosen target already exists, so the copy has to be refused with a message.
    prompt.answer(target);
    dialog.copyButton()->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().startsWith(QStringLiteral("Nie można skopiować pliku")));

    const QString fresh = dir.filePath(QStringLiteral("c.baza"));
    // The same dialog must still be usable after the refusal. This name is free, so the copy goes
    // through and the message gives the new name.
    prompt.answer(fresh);
    dialog.copyButton()->click();
    EXPECT_EQ(prompt.messages().back(),
              QStringLiteral("Plik został skopiowany pod nazwą: \"") + fresh + QLatin1Char('"'));
    QFile copy(fresh);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), source.toUtf8());
}

TEST_F(WindowFixture, TheLoginRunsAtStartOnlyWhileAnAdministratorCanPassIt) {
    ASSERT_TRUE(app.connectFreshDatabase());
    int loginRuns = 0;
    // Counts its runs and returns 7, which startSession takes as a login not passed. The last
    // check returns 6, which it accepts.
    const auto refusedLogin = [&loginRuns] {
        ++loginRuns;
        return 7;
    };
    // No administrator with a password yet: everybody works with full rights.
    EXPECT_TRUE(context.startSession(refusedLogin));
    EXPECT_EQ(loginRuns, 0);
    EXPECT_EQ(context.persons().zalogowany_poziom(), RightsLevel::Administrator);

    // From here on an administrator with a password exists, so the same call that was let through
    // before must run the login, and its refusal now keeps the session from starting.
    PersonsStore(*context.dataModule())
        .addPerson({QStringLiteral("Anna"), QStringLiteral("Nowak"), QString(),
                    QStringLiteral("anna"), RightsLevel::Administrator, QStringLiteral("haslo")});
    EXPECT_FALSE(context.startSession(refusedLogin));
    EXPECT_EQ(loginRuns, 1);
    EXPECT_TRUE(context.startSession([] { return 6; }));
}

TEST_F(WindowFixture, AdministratorCommandsAreRefusedBelowTheAdministratorLevel) {
    // No session is started here. In the test above, starting one without an administrator gave
    // full rights, while a context left as it is has only viewing rights.
    TfrmLomira window(context, [](int) {}, {});
    window.personsAction()->trigger(); // nobody logged in: viewing rights
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Nie masz uprawnień do tej operacji"));
    // The part before the bar has no name in it because nobody is logged in, but the rights are
    // still shown.
    window.showLoggedInPerson();
    EXPECT_EQ(window.statusText(),
              QStringLiteral("Użytkownik: |uprawnienia: do przeglądania danych"));
}
