/*
 * Checks the options window for the repeated-trials card in two ways: through the main window's
 * menu command, and as a lone window whose template button is pressed. The menu tests queue a
 * callback, trigger the command, and let the callback fill in and close the modal window while the
 * trigger is still blocked. They then compare the options the window showed, the startup settings
 * held by the context and, after OK, the settings file read back from disk. The template tests
 * swap the desktop opener for a recorder and look at the files left in a temporary folder.
 */
#include "DriveWindow.h"
#include "MainWindowFixture.h"
#include "ScriptedPrompt.h"
#include "app/core/AppContext.h"
#include "app/core/CardOptionsSettings.h"
#include "app/ui/TfrmLomira.h"
#include "app/ui/TfrmOpcjeKPP.h"
#include "base/IniFile.h"
#include "db/persons/PasswordHash.h"
#include "db/persons/SecurityOptions.h"
#include "db/persons/TListaOsob.h"
#include "reports/templates/RCardTemplate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::actionNamed;
using lomira::test::whenModal;

namespace {

struct RepeatedCardOptionsFixture : lomira::test::MainWindowFixture {
    // Opens the options from the main window, shows `wanted` and closes with OK or Anuluj;
    // gives what the window showed on opening.
    RepeatedCardOptions edit(const RepeatedCardOptions& wanted, bool ok) {
        RepeatedCardOptions shown;
        // Must be queued before the command is triggered, because the modal window holds up
        // trigger() until it closes. The callback writes to locals by reference, so it has to run
        // before this method returns.
        whenModal<TfrmOpcjeKPP>([&](TfrmOpcjeKPP& options) {
            EXPECT_EQ(options.windowTitle(), QStringLiteral("Opcje karty prób powtórzonych"));
            // Read before the boxes are touched, otherwise the result would be the wanted options
            // instead of the ones the window opened with.
            shown = options.options();
            const auto box = [&options](const char* name) {
                return options.findChild<QCheckBox*>(QString::fromLatin1(name));
            };
            box("AbsCb")->setChecked(wanted.absoluteR);
            box("GraniceCb")->setChecked(wanted.limits);
            box("RysujCb")->setChecked(wanted.drawLimits);
            // The range limits value doubles as the button's id in the group: 1 checks the button
            // with id 1. A value with no button gives a null pointer here.
            options.findChild<QButtonGroup*>(QStringLiteral("GraniceRozstepuRg"))
                ->button(wanted.rangeLimits)
                ->setChecked(true);
            ok ? options.accept() : options.reject();
        });
        QAction* command = actionNamed(*window, QStringLiteral("Karta &prób powtórzonych"));
        // An ASSERT cannot be used in a function that returns a value, so the check is an EXPECT
        // followed by an explicit guard.
        EXPECT_NE(command, nullptr);
        if (command)
            command->trigger();
        return shown;
    }

    // Looks at the options twice: in the context's startup settings, and in the card options
    // derived from them. The limits flag is compared only in the startup settings.
    void expectInUse(const RepeatedCardOptions& expected) {
        const StartupSettings& s = context.startupSettings();
        EXPECT_EQ(s.repeatedCardAbsoluteR, expected.absoluteR);
        EXPECT_EQ(s.repeatedCardLimits, expected.limits);
        EXPECT_EQ(s.repeatedCardRangeLimits, expected.rangeLimits);
        EXPECT_EQ(s.repeatedCardDrawLimits, expected.drawLimits);
        const OpcjeKart cards = OpcjeKartZUstawien(s);
        EXPECT_EQ(cards.rozstepBezwzgl, expected.absoluteR);
        EXPECT_EQ(cards.metodaGranicRozstepu, expected.rangeLimits);
        EXPECT_EQ(cards.rysujGraniceRozstepu, expected.drawLimits);
    }
};

void expectSame(const RepeatedCardOptions& a, const RepeatedCardOptions& b) {
    EXPECT_EQ(a.absoluteR, b.absoluteR);
    EXPECT_EQ(a.limits, b.limits);
    EXPECT_EQ(a.rangeLimits, b.rangeLimits);
    EXPECT_EQ(a.drawLimits, b.drawLimits);
}

} // namespace

TEST_F(RepeatedCardOptionsFixture, OkStoresEveryOptionAndTheCardsUseThemAtOnce) {
    const RepeatedCardOptions defaults;
    const RepeatedCardOptions changed{false, false, 1, false};
    expectSame(edit(changed, true), defaults);
    expectInUse(changed);
    // The next start reads the same options back.
    expectSame(RepeatedCardOptionsOf(ReadStartupSettings(IniFile(context.userSettingsFile()))),
               changed);

    // The window opens with the options in use; Anuluj keeps them.
    expectSame(edit(defaults, false), changed);
    expectInUse(changed);

    // A mix of true and false, which can reveal two options stored in each other's place; the
    // all-false set before it cannot.
    const RepeatedCardOptions some{true, false, 0, true};
    expectSame(edit(some, true), changed);
    expectInUse(some);
    // A new IniFile is built from the path, so this compares what reached the disk and not the
    // settings in memory.
    expectSame(RepeatedCardOptionsOf(ReadStartupSettings(IniFile(context.userSettingsFile()))),
               some);
}

TEST_F(RepeatedCardOptionsFixture, OptionsThatCannotBeWrittenKeepTheWindowOpenAndChangeNothing) {
    // A folder where the settings file should be: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(context.userSettingsFile()));
    bool stayedOpen = false;
    whenModal<TfrmOpcjeKPP>([&stayedOpen](TfrmOpcjeKPP& options) {
        options.findChild<QCheckBox*>(QStringLiteral("AbsCb"))->setChecked(false);
        options.accept();
        // Taken right after accept(): a dialog that had accepted would already be hidden.
        stayedOpen = options.isVisible();
        // Ends the modal loop that the failed accept() left running; without it trigger() below
        // would never return.
        options.reject();
    });
    actionNamed(*window, QStringLiteral("Karta &prób powtórzonych"))->trigger();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(app.prompt().shown().back().caption, QStringLiteral("Błąd zapisu ustawień"));
    expectInUse(RepeatedCardOptions{});
}

TEST_F(RepeatedCardOptionsFixture, AViewerIsRefusedTheOptions) {
    const auto person = [](int id, const char* name, RightsLevel level) {
        TDaneOsoby p;
        p.id = id;
        p.nazwisko = QString::fromLatin1(name);
        p.login = p.nazwisko.toUpper();
        p.passwordHash = hashPassword(QStringLiteral("haslo"));
        p.uprawnienia = level;
        p.hasLoginData = true;
        return p;
    };
    context.persons().setPersons({person(1, "Kowalska", RightsLevel::Administrator),
                                  person(2, "Nowak", RightsLevel::Viewing)});
    SecurityOptions options;
    options.logowanie_wymagane = true;
    context.persons().setOptions(options);
    // The login is stored in upper case and typed in lower case, so this also needs the match to
    // ignore case.
    ASSERT_TRUE(
        context.persons().checkCredentials(QStringLiteral("nowak"), QStringLiteral("haslo"), {}));

    bool opened = false;
    // Should the window open after all, it is closed so that the test cannot hang.
    QTimer::singleShot(0, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    actionNamed(*window, QStringLiteral("Karta &prób powtórzonych"))->trigger();
    // Runs the queued timer if no modal loop has done so, while the local flag it refers to still
    // exists.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(app.prompt().shown().empty());
    expectInUse(RepeatedCardOptions{});
    EXPECT_FALSE(QFile::exists(context.userSettingsFile()));
}

namespace {

// The template button of the window on its own: a folder of the test's, a recording opener.
struct RCardTemplateButton : ::testing::Test {
    lomira::test::ScriptedPrompt prompt;
    QTemporaryDir folder;
    QString templateFolder = folder.path();
    QList<QUrl> opened;
    // Declared last because its initialiser uses the members above, which are built in declaration
    // order. The folder is handed over as a function, so a test can change templateFolder after
    // the window exists.
    TfrmOpcjeKPP window{QString(), prompt, RepeatedCardOptions{}, [this] { return templateFolder; },
                        [this](const QUrl& url) {
                            opened << url;
                            return true;
                        }};

    QPushButton* button() {
        return window.findChild<QPushButton*>(QStringLiteral("EdytujWzorzecBtn"));
    }
    // Built from the temporary folder itself, not from templateFolder, so it still names a real
    // place after a test clears the latter.
    QString templatePath() const { return QDir(folder.path()).filePath(kRCardTemplateFile); }
};

TEST_F(RCardTemplateButton, MakesTheMissingTemplateAndOpensIt) {
    ASSERT_NE(button(), nullptr);
    EXPECT_EQ(button()->text(), QStringLiteral("Edytuj wzorzec raportu użytkownika"));
    EXPECT_TRUE(button()->toolTip().startsWith(QStringLiteral("Wzorzec z pliku")));
    button()->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(templatePath()));
    QFile made(templatePath());
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the comparison is byte for byte, line endings
    // included.
    EXPECT_EQ(made.readAll(), BuiltInRCardTemplate());
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(RCardTemplateButton, LeavesTheUsersTemplateAsItIs) {
    QFile own(templatePath());
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("{\\rtf1 moj}");
    // Closing flushes the text to disk before the click and lets the same object be reopened for
    // reading.
    own.close();
    button()->click();
    EXPECT_EQ(opened.size(), 1);
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("{\\rtf1 moj}"));
}

TEST_F(RCardTemplateButton, NoDataFolderOpensNothing) {
    // The window already exists, so this takes effect only because the folder is asked for again
    // later.
    templateFolder.clear();
    button()->click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(QFile::exists(templatePath()));
}

} // namespace
