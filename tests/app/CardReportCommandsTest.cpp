/*
 * Checks which card report commands the main window offers for each type of study and what they
 * write to the report script. Studies are opened in memory by the fixture, the commands are found
 * by their captions, and the windows they open are answered by handlers set up before the trigger.
 * The combined report takes two windows in a row, options and then preview, and its choice of
 * sections is read back from the user's settings file.
 */
#include "../reports/ScriptLines.h"
#include "DriveWindow.h"
#include "MainWindowFixture.h"
#include "app/core/AppContext.h"
#include "app/ui/ReportTools.h"
#include "app/ui/TfrmLomira.h"
#include "base/IniFile.h"
#include "cards/CombinedReportSections.h"
#include "cards/ui/TfrmRapZb.h"
#include "db/study/TLomira.h"
#include "reports/ui/TfrmPodglad.h"

#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::actionNamed;
using lomira::test::Lines;
using lomira::test::showsWindow;
using lomira::test::whenModal;
using lomira::test::whenNextModal;

namespace {

using CardReportCommandsFixture = lomira::test::MainWindowFixture;

} // namespace

TEST_F(CardReportCommandsFixture, EachDocumentOfTheOpenCardIsShownInThePreview) {
    struct Case {
        Ttyp_danych typ;
        const char* command;
        // Text that some line of the script must contain; it is trimmed before the search, so the
        // space at the end of some entries does not count.
        const char* firstLine;
    };
    const Case cases[] = {
        {cShewhart, "Karta &Shewharta", "Karta Shewharta dla "},
        {cShewhart, "Sygnały ostrzegawcze kartach kontrolnych",
         "Testy konfiguracji świadczących o przyczynach wyznaczalnych zmienności wg. PN-ISO "
         "8258+AC1"},
        {cCusum, "Karta &CuSum", "Karta CUSUM dla "},
        {cKartaProbSlepych, "Karta &Kontrolna Próby Ślepej", "KARTA KONTROLNA PRÓBY ŚLEPEJ"},
        {cKartaZakresu, "Karta Kontrolna 85 % Zakresu Analitycznego", "85 % ZAKRESU ANALITYCZNEGO"},
        {cKartaProbPowtorz, "Karta Kontrolna &Próbek Powtórzonych",
         "KARTA KONTROLNA PRÓBEK POWTÓRZONYCH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The same four values serve every type, so the command and the text looked for depend on
        // the type alone.
        openInMemory(c.typ, {100, 101, 99, 102});
        QAction* command = actionNamed(*window, QString::fromUtf8(c.command));
        ASSERT_NE(command, nullptr);
        EXPECT_TRUE(command->isEnabled());
        EXPECT_TRUE(showsWindow<TfrmPodglad>([command] { command->trigger(); }));
        const QStringList lines = Lines(window->reports().script());
        EXPECT_FALSE(lines.filter(QString::fromUtf8(c.firstLine).trimmed()).isEmpty())
            << lines.join(QLatin1Char('\n')).toStdString();
    }
}

// A calibration curve must turn all three card commands off, while a CUSUM card turns on its own
// command and leaves the Shewhart one off. Checking both directions shows that the state follows
// the type and not merely the presence of an open study.
TEST_F(CardReportCommandsFixture, CommandsFollowTheTypeOfTheOpenStudy) {
    openInMemory(cLomira, {1, 2, 3});
    EXPECT_FALSE(actionNamed(*window, QStringLiteral("Karta &Shewharta"))->isEnabled());
    EXPECT_FALSE(actionNamed(*window, QStringLiteral("Karta &CuSum"))->isEnabled());
    EXPECT_FALSE(actionNamed(*window, QStringLiteral("Sygnały ostrzegawcze kartach kontrolnych"))
                     ->isEnabled());
    openInMemory(cCusum, {1, 2, 3});
    EXPECT_TRUE(actionNamed(*window, QStringLiteral("Karta &CuSum"))->isEnabled());
    EXPECT_FALSE(actionNamed(*window, QStringLiteral("Karta &Shewharta"))->isEnabled());
}

namespace {

TEST_F(CardReportCommandsFixture, RCardCommandShowsTheTemplateOfARepeatedSamplesCard) {
    openInMemory(cKartaProbPowtorz, {10, 10.2, 10.1, 10.4});
    // The repeat count and the range limit setting are changed after the card is opened but before
    // the trigger, so the report is made with both in place.
    context.study()->Setile_powt(2);
    context.changeSettings([](StartupSettings& s) { s.repeatedCardRangeLimits = 1; });
    QAction* command = actionNamed(*window, QStringLiteral("Karta \"r\" (wzór użytkown.)"));
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    EXPECT_TRUE(showsWindow<TfrmPodglad>([command] { command->trigger(); }));
    // The action found earlier is checked again, so it is the same command that must switch off
    // once a card of another type is open.
    openInMemory(cShewhart, {1, 2, 3});
    EXPECT_FALSE(command->isEnabled());
}

} // namespace

namespace {

TEST_F(CardReportCommandsFixture, CombinedReportOfACardWithoutAPreviousCardLeavesOutTheTests) {
    openInMemory(cShewhart, {100, 101, 99, 102, 100.5});
    QAction* command = actionNamed(*window, QStringLiteral("Raport łączony"));
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    // All three start as false and are set only inside the handlers, so a window that never opens
    // fails the test instead of passing unnoticed.
    bool everyBoxTicked = false;
    bool testsDisabled = false;
    bool shown = false;
    whenModal<TfrmRapZb>([&](TfrmRapZb& options) {
        everyBoxTicked = options.KartaCb().isChecked() && options.DixonCb().isChecked() &&
                         options.GrubbsCb().isChecked() && options.TCb().isChecked() &&
                         options.FCb().isChecked() && options.SygnalyCb().isChecked();
        // Without a previous card the T and F boxes are still ticked but cannot be changed. The
        // disabled state has to win over the tick: both sections are left out of the report and
        // stored as false below.
        testsDisabled = !options.TCb().isEnabled() && !options.FCb().isEnabled();
        whenNextModal<TfrmPodglad>([&shown](TfrmPodglad& preview) {
            shown = true;
            preview.reject();
        });
        options.accept();
    });
    command->trigger();
    EXPECT_TRUE(everyBoxTicked);
    EXPECT_TRUE(testsDisabled);
    EXPECT_TRUE(shown);
    const QString text = Lines(window->reports().script()).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("Karta Shewharta dla")));
    EXPECT_TRUE(text.contains(QStringLiteral("Test Grubbsa")));
    EXPECT_FALSE(text.contains(QStringLiteral("Test T dla dwóch")));
    const IniFile stored(context.userSettingsFile());
    const SekcjeRaportuLaczonego sekcje = ReadSekcjeRaportuLaczonego(stored);
    EXPECT_FALSE(sekcje.testT);
    EXPECT_FALSE(sekcje.testF);
    EXPECT_TRUE(sekcje.karta && sekcje.dixon && sekcje.grubbs && sekcje.sygnaly);

    openInMemory(cLomira, {1, 2, 3});
    EXPECT_FALSE(command->isVisible());
}

TEST_F(CardReportCommandsFixture, CombinedReportNeedsTwoPointsAndIsCancelledByAnuluj) {
    openInMemory(cShewhart, {100, 101, 99});
    // Cutting the card to one point after opening leads to the message with the count in brackets.
    // No handler for the options window is registered, since the command must stop before it.
    context.study()->Setile(1);
    QAction* command = actionNamed(*window, QStringLiteral("Raport łączony"));
    command->trigger();
    ASSERT_EQ(app.prompt().shown().size(), 1u);
    EXPECT_EQ(app.prompt().shown().back().text,
              QStringLiteral("Zestawienie niedostępne\rZa mało odczytów (1)   "));

    openInMemory(cShewhart, {100, 101, 99});
    // A marker line in the script: if the cancelled command cleared or added anything, the text
    // would no longer be just this line.
    window->reports().script().ReportLine(QStringLiteral("bez zmian"));
    whenModal<TfrmRapZb>([](TfrmRapZb& options) {
        // The box is unticked before the cancel, so the last check can show that a rejected choice
        // does not reach the settings file.
        options.KartaCb().setChecked(false);
        options.reject();
    });
    command->trigger();
    EXPECT_EQ(Lines(window->reports().script()).join(QLatin1Char('\n')).trimmed(),
              QStringLiteral("bez zmian"));
    EXPECT_TRUE(ReadSekcjeRaportuLaczonego(IniFile(context.userSettingsFile())).karta);
}

} // namespace
