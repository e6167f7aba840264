/*
 * Drives the main window through its menus, tool bar, study list and selection panel, as a user
 * would, and checks the open study, the list, the reports and the messages. Studies come either
 * from openInMemory, which fills the context's study without storing it, or from storeCard, which
 * saves a card that is then picked on the list. Commands that open modal windows are triggered
 * through helpers that close the window again, and questions take answers queued on the scripted
 * prompt. The context is shared by the fixture's window and the extra windows some tests build, so
 * the open study is the same for both.
 */
#include "../reports/ScriptLines.h"
#include "DriveWindow.h"
#include "MainWindowFixture.h"
#include "ScriptedPrompt.h"
#include "TestCurveStore.h"
#include "TestLogins.h"
#include "app/core/AppContext.h"
#include "app/core/StudySave.h"
#include "app/ui/ReportTools.h"
#include "app/ui/SelectionPanel.h"
#include "app/ui/StudyListModel.h"
#include "app/ui/TfrmLomira.h"
#include "base/IniFile.h"
#include "db/WriteTransaction.h"
#include "db/study/TLomira.h"
#include "model/StudyTypes.h"
#include "reports/ui/TfrmPodglad.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace lomira;

// Stands in for the browser: QDesktopServices hands it every address of the scheme.
class BrowsedPages : public QObject {
    Q_OBJECT
public:
    // One recorder serves one scheme. The parameter is moved from in the initializer, so the body
    // has to use `m_scheme`.
    explicit BrowsedPages(QString scheme = QStringLiteral("https"))
        : m_scheme(std::move(scheme)) {
        QDesktopServices::setUrlHandler(m_scheme, this, "browse");
    }
    // Withdraws the handler, since Qt would otherwise keep a pointer to a destroyed object.
    ~BrowsedPages() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    QList<QUrl> pages;

private:
    // Kept for the destructor, which must unregister the same scheme the constructor registered.
    QString m_scheme;
public Q_SLOTS:
    // Called by its name from the handler registration, so it must stay a slot under that name.
    void browse(const QUrl& page) { pages << page; }
};
using lomira::test::Lines;

namespace {

struct MainMenusFixture : lomira::test::MainWindowFixture {
    // A reference into `app` of the base class, which is constructed before this member.
    lomira::test::ScriptedPrompt& prompt = app.prompt();

    // The item `text` of the main menu `menu`, as the user reaches it there.
    QAction* menuItem(const QString& menu, const QString& text) {
        // Texts are compared as they stand, with the "&" of the shortcut included: "&Opcje"
        // matches and "Opcje" does not. If nothing matches, the failure is recorded and null
        // returned, so callers check the pointer before using it.
        for (QAction* top : window->menuBar()->actions()) {
            if (top->text() != menu || !top->menu())
                continue;
            for (QAction* item : top->menu()->actions())
                if (item->text() == text)
                    return item;
        }
        ADD_FAILURE() << "no " << text.toStdString() << " in " << menu.toStdString();
        return nullptr;
    }

    // Substance 3, method 4 and person 2 in the database, and work without a login.
    void addStudyNames() {
        // The person has to be known in two places: in the database for the stored studies and in
        // the context's list for the work in memory.
        lomira::test::AddTestNames(*context.dataModule());
        TDaneOsoby nowak;
        nowak.id = 2;
        context.persons().setPersons({nowak});
        context.persons().workWithoutLogin();
    }

    // A main window with data entry that stores what it is given, as its OK does;
    // `entries` counts its runs.
    std::unique_ptr<TfrmLomira> windowWithEntry(int& entries) {
        // Built over the fixture's own context. The callback keeps a reference to `entries`, so
        // the counter must be declared before the window and outlive it.
        return std::make_unique<TfrmLomira>(
            context, [](int) {}, [] {},
            [&entries](AppContext& entered, TLomira& study, QWidget*) {
                // Saves without any dialog, which lets a test go through data entry without a
                // user.
                ++entries;
                return SaveEnteredStudy(entered, study);
            });
    }

    // A mean card of the values stored under a new id, continuing card `previous` (0: none).
    int storeCard(const std::vector<double>& values, int previous) {
        // Fills the context's own study and so overwrites whatever was open there; tests that go
        // on from "nothing open" reset the open id afterwards.
        TLomira& s = *context.study();
        s.Clear();
        s.id_substan = 3;
        s.id_metody = 4;
        s.id_osoby = 2;
        // The count and the first entry belong together: with a previous card there is one
        // comparison card and its id sits at position 1, otherwise the count is 0.
        s.ile_porown_kart = previous != 0 ? 1 : 0;
        s.Dodatkowe(1).id = previous;
        const Result<int> id = lomira::test::StoreMeanCard(*context.dataModule(), s, values);
        EXPECT_TRUE(id) << id.error().toStdString();
        // A failed save is recorded without stopping the test, and 0 is returned, the id that
        // stands for no study.
        return id ? *id : 0;
    }

    // The list of studies of type `typ` in `on`, as after the start and a click on the type.
    static void browseType(TfrmLomira& on, int typ) {
        // Browsing has to start first; the type set on the panel then takes effect with the
        // refresh.
        on.startBrowsing();
        on.selectionPanel()->setChosenType(typ);
        on.refreshList();
    }

    // "Wybierz" on the list row of study `id` in `on` (the fixture's window unless told).
    void chooseOnList(int id, TfrmLomira* on = nullptr) {
        // Selects the row and clicks the button, the same path the user takes, so the list's own
        // handling is part of the test.
        TfrmLomira& list = on ? *on : *window;
        list.setCurrentRow(list.listModel()->rowOfId(id));
        for (QPushButton* button : list.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Wybierz"))
                button->click();
        // Stops this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE to end the test as
        // well.
        ASSERT_EQ(context.openStudyId(), id);
    }

    // Triggers `command` and tells whether it opened a window of its own (closed at once).
    static bool opensAWindow(QAction* command) {
        // If trigger() opens a modal window, the timer fires inside that window's event loop,
        // notes it and closes it, and trigger() can return. If none opens, processEvents runs the
        // timer before the function ends. Without that call the lambda could run later and write
        // to `opened` after it is gone.
        bool opened = false;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        command->trigger();
        QApplication::processEvents();
        return opened;
    }
};

} // namespace

// Runs one command over several study types and looks for a line that belongs to the report of
// each.
TEST_F(MainMenusFixture, TheToolBarSummaryShowsTheReportOfEveryKindOfOpenStudy) {
    struct Case {
        Ttyp_danych typ;
        TZakresy zakres;
        const char* line;
    };
    // The range card appears twice, once per range, as its report depends on the range selected in
    // the environment.
    const Case cases[] = {
        {cShewhart, zDolny, "Karta Shewharta dla "},
        {cCusum, zDolny, "Karta CUSUM dla "},
        {cKartaProbSlepych, zDolny, "KARTA KONTROLNA PRÓBY ŚLEPEJ"},
        {cKartaZakresu, zDolny, "15 % ZAKRESU ANALITYCZNEGO"},
        {cKartaZakresu, zGorny, "85 % ZAKRESU ANALITYCZNEGO"},
        {cKartaProbPowtorz, zDolny, "KARTA KONTROLNA PRÓBEK POWTÓRZONYCH"},
    };
    QAction* summary = command("Zestawienie");
    ASSERT_NE(summary, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Set before the study is opened, and set in each case, so a choice of the upper range
        // does not carry over to the next one.
        context.studyEnvironment().biezacyZakres = c.zakres;
        // Two results are the fewest a summary takes.
        openInMemory(c.typ, {100, 101});
        ASSERT_TRUE(summary->isEnabled());
        // Emptied so that the line looked for can only come from this run.
        window->reports().script().Clear();
        EXPECT_TRUE(lomira::test::showsWindow<TfrmPodglad>([summary] { summary->trigger(); }));
        const QStringList lines = Lines(window->reports().script());
        // A substring search over the lines, with the blanks at the ends of the expected text
        // removed first. On failure the whole report is printed.
        EXPECT_FALSE(lines.filter(QString::fromUtf8(c.line).trimmed()).isEmpty())
            << lines.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(MainMenusFixture, TheSummaryOfTooFewResultsSaysSoAndShowsNothing) {
    struct Case {
        Ttyp_danych typ;
        int points;
    };
    // The counts lie below the two results a summary needs, with one or no result according to the
    // type.
    for (const Case& c :
         {Case{cLomira, 1}, Case{cShewhart, 1}, Case{cKartaZakresu, 0}, Case{cKartaOdzysku, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.typ));
        // As many equal values as the case has points; 0 gives an empty vector and so an open
        // study without points.
        openInMemory(c.typ, std::vector<double>(static_cast<std::size_t>(c.points), 5.0));
        QAction* summary = command("Zestawienie");
        ASSERT_TRUE(summary->isEnabled()) << "enabled for any open study";
        // The prompt keeps its messages across the cases, so each one is checked by growth and not
        // by an absolute count.
        const std::size_t before = prompt.shown().size();
        EXPECT_FALSE(opensAWindow(summary));
        ASSERT_EQ(prompt.shown().size(), before + 1);
        EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Informacja"));
        // The count of the study goes into the text: with one point it reads "(1)". The "\r" and
        // the trailing blanks are part of the expected message.
        EXPECT_EQ(
            prompt.shown().back().text,
            QStringLiteral("Zestawienie niedostępne\rZa mało odczytów (%1)   ").arg(c.points));
    }
    // Id 0 stands for no open study. The commands take notice only when updateCommands runs.
    context.setOpenStudyId(0);
    window->updateCommands();
    EXPECT_FALSE(command("Zestawienie")->isEnabled());
}

// The command depends on the type of the open study: two results are enough for it, and a mean
// card with three does not enable it.
TEST_F(MainMenusFixture, TheRCardIsOfferedForAnyOpenRepeatedSamplesCard) {
    QAction* rCard = command("Karta \"r\" (wzór użytkown.)");
    ASSERT_NE(rCard, nullptr);
    openInMemory(cKartaProbPowtorz, {10, 10.2});
    EXPECT_TRUE(rCard->isEnabled());
    EXPECT_TRUE(rCard->isVisible());
    openInMemory(cShewhart, {10, 10.2, 10.1});
    EXPECT_FALSE(rCard->isEnabled());
    context.setOpenStudyId(0);
    window->updateCommands();
    EXPECT_FALSE(rCard->isEnabled());
}

// Checks the refusal from the side of the user: the item can be triggered, no window opens, and
// one message appears.
TEST_F(MainMenusFixture, GuardedCommandsRefuseTheirWindowsBelowTheRightsTheyNeed) {
    struct Case {
        const char* menu;
        const char* item;
        RightsLevel level; // the highest level that is refused
    };
    // Items listed with Viewing are refused to someone who may only look. Those listed with
    // Editing are refused even to someone who may edit, so they need a higher level still.
    const Case cases[] = {
        {"&Opcje", "Lista wskaźników", RightsLevel::Viewing},
        {"&Opcje", "Karta &Shewharta", RightsLevel::Viewing},
        {"&Opcje", "Karta &prób powtórzonych", RightsLevel::Viewing},
        {"&Opcje", "Wykrywalność i oznaczalność", RightsLevel::Viewing},
        {"Narzędzia", "Importuj z pliku *.KW", RightsLevel::Viewing},
        {"Narzędzia", "Dołącz bazę danych  \"Lomira DB\"", RightsLevel::Viewing},
        {"&Opcje", "Osoby, uprawnienia", RightsLevel::Editing},
        {"&Opcje", "Lokalizacja bazy danych", RightsLevel::Editing},
        {"Narzędzia", "SQL", RightsLevel::Editing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // A new login for each case, because the level changes within the table.
        ASSERT_TRUE(lomira::test::LogInNowak(context.persons(), c.level));
        QAction* item = menuItem(QString::fromUtf8(c.menu), QString::fromUtf8(c.item));
        ASSERT_NE(item, nullptr);
        const std::size_t before = prompt.shown().size();
        EXPECT_FALSE(opensAWindow(item));
        ASSERT_EQ(prompt.shown().size(), before + 1);
        EXPECT_EQ(prompt.shown().back().caption,
                  QStringLiteral("Nie masz uprawnień do tej operacji"));
        // The caption carries the whole message and the text stays empty.
        EXPECT_TRUE(prompt.shown().back().text.isEmpty());
    }
}

// The first trigger uses the built-in address. The second, after a setting has replaced it with a
// plain http one, must end in a message.
TEST_F(MainMenusFixture, NewsOpensTheMakersPageOfChangesOverHttpsOnly) {
    BrowsedPages browser;
    QAction* news = menuItem(QStringLiteral("Pomoc"), QStringLiteral("Nowości"));
    ASSERT_NE(news, nullptr);
    news->trigger();
    ASSERT_EQ(browser.pages.size(), 1);
    EXPECT_EQ(browser.pages.front(), QUrl(QStringLiteral("https://www.lomira.pl/nowosci")));
    EXPECT_TRUE(prompt.shown().empty());

    // Written while the window already exists, so the command has to read the setting when it is
    // triggered and not once at the start.
    IniFile(context.userSettingsFile())
        .writeString(QStringLiteral("WERSJA"), QStringLiteral("STRONA NOWOSCI"),
                     QStringLiteral("http://lomira.example.org/nowosci"));
    news->trigger();
    // Still the page from the first trigger; the second has added none.
    EXPECT_EQ(browser.pages.size(), 1);
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Nowości"));
    EXPECT_EQ(prompt.shown().back().text,
              QStringLiteral("Nie można otworzyć strony nowości programu: "
                             "http://lomira.example.org/nowosci"));
}

// Two stored cards, the later one naming the earlier as its previous card. Reading the later from
// the list must bring the earlier along for the comparison commands.
TEST_F(MainMenusFixture, ACardReadWithItsPreviousCardIsComparedAndTestedAgainstIt) {
    addStudyNames();
    const int previous = storeCard({10.0, 10.1, 9.9, 10.05, 9.95, 10.0}, 0);
    // Six results again, with a clearly wider spread than the previous card: 9.65 to 10.45 against
    // 9.9 to 10.1.
    const int current = storeCard({10.35, 9.75, 10.25, 9.85, 10.45, 9.65}, previous);
    // storeCard has left its last card in the context's study, so the test starts from the state
    // with nothing open.
    context.setOpenStudyId(0);
    browseType(*window, cShewhart);
    QAction* comparison = command("Porównanie z poprzednią kartą");
    ASSERT_NE(comparison, nullptr);

    ASSERT_NO_FATAL_FAILURE(chooseOnList(current));
    ASSERT_TRUE(comparison->isEnabled());
    window->reports().script().Clear();
    EXPECT_TRUE(lomira::test::showsWindow<TfrmPodglad>([comparison] { comparison->trigger(); }));
    EXPECT_FALSE(
        Lines(window->reports().script()).filter(QStringLiteral("DATA WYDANIA ")).isEmpty());

    // The tests of two cards compare it with that card too.
    struct Case {
        const char* command;
        const char* line;
    };
    // The last case looks for the line with the two counts, 6 results on each card.
    for (const Case& c : {Case{"Test &T", "Test T dla dwóch kart kontrolnych średniej"},
                          Case{"Test &F", "Test F dla dwóch kart kontrolnych średniej"},
                          Case{"Porównanie kart kontrolnych", "|n|6|6|"}}) {
        SCOPED_TRACE(c.command);
        QAction* test = command(c.command);
        ASSERT_NE(test, nullptr);
        ASSERT_TRUE(test->isEnabled());
        window->reports().script().Clear();
        EXPECT_TRUE(lomira::test::showsWindow<TfrmPodglad>([test] { test->trigger(); }));
        const QStringList lines = Lines(window->reports().script());
        EXPECT_FALSE(lines.filter(QString::fromUtf8(c.line)).isEmpty())
            << lines.join(QLatin1Char('\n')).toStdString();
    }

    // The earlier card was stored with no previous one, so the comparison is switched off for it
    // but keeps its place in the menu.
    ASSERT_NO_FATAL_FAILURE(chooseOnList(previous));
    EXPECT_FALSE(comparison->isEnabled());
    EXPECT_TRUE(comparison->isVisible());
}

// Takes the new card command from the drop-down, first declined and then accepted, and checks that
// the new card is stored, linked to the old one and selected on the list.
TEST_F(MainMenusFixture, ANewCardWithGivenLimitsFromTheNewDropDownIsEnteredStoredAndOpen) {
    addStudyNames();
    const int old = storeCard({10.0, 10.1, 9.9, 10.05, 9.95, 10.0}, 0);
    // Declared before the window, whose callback refers to it.
    int entries = 0;
    const std::unique_ptr<TfrmLomira> owned = windowWithEntry(entries);
    TfrmLomira& browser = *owned;
    browseType(browser, cShewhart);
    ASSERT_NO_FATAL_FAILURE(chooseOnList(old, &browser));
    // The files menu keeps the command's full caption.
    QMenu* files = browser.menuBar()->actions().front()->menu();
    EXPECT_TRUE(files->actions().contains(
        actionNamed(browser, QStringLiteral("Nowa karta kontrolna z zadanymi granicami"))));
    // The drop-down uses a shorter caption than the files menu, so the two are found as separate
    // texts.
    QAction* fromDropDown = actionNamed(browser, QStringLiteral("Nowa karta z zadanymi granicami"));
    ASSERT_NE(fromDropDown, nullptr);
    ASSERT_TRUE(fromDropDown->isEnabled());

    // Declining to start from this card without a previous one leaves everything as it was.
    prompt.answer(false);
    fromDropDown->trigger();
    // Data entry must not have been reached, and the old card is still the open one.
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(context.openStudyId(), old);

    prompt.answer(true);
    fromDropDown->trigger();
    EXPECT_EQ(entries, 1);
    const int made = context.openStudyId();
    EXPECT_NE(made, old);
    const TLomira& card = *context.study();
    EXPECT_EQ(card.typ_danych, cShewhart);
    // The new card continues the one it was started from: one comparison card, with the old id in
    // first place.
    EXPECT_EQ(card.ile_porown_kart, 1);
    EXPECT_EQ(card.Dodatkowe(1).id, old);
    EXPECT_EQ(browser.selectionPanel()->chosenType(), cShewhart);
    // The list has been refreshed as well, so the new card is present and its row is the current
    // one.
    EXPECT_GE(browser.listModel()->rowOfId(made), 0);
    EXPECT_EQ(browser.currentRow(), browser.listModel()->rowOfId(made));
    EXPECT_TRUE(prompt.allAnswersUsed());
}

// The counterpart of the refusals above: with sufficient rights each listed item opens a window
// and no message appears.
TEST_F(MainMenusFixture, EachDialogCommandOpensItsWindowForAnAdministrator) {
    context.startSession([] { return 6; });
    struct Case {
        const char* menu;
        const char* item;
    };
    const Case cases[] = {
        {"&Pliki", "&Stronicowanie i podgląd"},
        {"&Opcje", "Lista wskaźników"},
        {"&Opcje", "Osoby, uprawnienia"},
        {"&Opcje", "Wykaz badań dla osoby"},
        {"&Opcje", "Dodatkowe kolumny w kartach kontr."},
        {"&Opcje", "Karta &prób powtórzonych"},
        {"&Opcje", "Testy"},
        {"&Opcje", "&Czcionki"},
        {"&Opcje", "Lokalizacja bazy danych"},
        {"&Opcje", "Wykrywalność i oznaczalność"},
        {"&Opcje", "Zawartość wydruku obliczeń"},
        {"&Opcje", "Odchylenie stand. dla krzywej"},
        {"&Opcje", "Karta &Shewharta"},
        {"&Opcje", "Napisy"},
        {"&Opcje", "Tapeta"},
        {"Narzędzia", "&Archiwizacja"},
        {"Narzędzia", "SQL"},
        {"Narzędzia", "Kalkulator mas molowych"},
        {"Narzędzia", "Obliczanie wyrażeń matematycznych"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* item = menuItem(QString::fromUtf8(c.menu), QString::fromUtf8(c.item));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(opensAWindow(item));
    }
    // The message after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(prompt.shown().empty()) << prompt.shown().front().text.toStdString();
}

// Both commands create studies from the open range card, but they differ afterwards: cloning
// switches to the copy, and saving a range leaves the range card open.
TEST_F(MainMenusFixture, CloneAndSaveARangeFromTheFilesMenuStoreNewStudiesAndKeepTheOpenCard) {
    addStudyNames();
    // Lower result first, upper second. The upper values 9.1, 8.9 and 9.0 are the ones expected on
    // the mean card.
    const std::vector<std::pair<double, double>> ranges{{1.0, 9.1}, {1.2, 8.9}, {0.9, 9.0}};
    TLomira& s = *context.study();
    s.Clear();
    s.typ_danych = cKartaZakresu;
    s.id_substan = 3;
    s.id_metody = 4;
    s.id_osoby = 2;
    s.Setile(static_cast<int>(ranges.size()));
    // Points are numbered from 1 and the vector from 0, hence the i - 1 here and in the check at
    // the end.
    for (int i = 1; i <= s.ile(); ++i)
        std::tie(s.Punkt(i).wart_x, s.Punkt(i).wart_y) = ranges.at(static_cast<std::size_t>(i - 1));
    const int rangeCard = 900;
    // This card is saved under an id the test picks itself, unlike storeCard, which gets one
    // assigned.
    ASSERT_TRUE(s.Zapis_bad(rangeCard));
    int entries = 0;
    const std::unique_ptr<TfrmLomira> owned = windowWithEntry(entries);
    TfrmLomira& browser = *owned;
    browseType(browser, cKartaZakresu);
    ASSERT_NO_FATAL_FAILURE(chooseOnList(rangeCard, &browser));

    // Answers the question asked by the clone command; saving the range below needs no answer.
    prompt.answer(true);
    actionNamed(browser, QStringLiteral("Klonuj"))->trigger();
    const int copy = context.openStudyId();
    EXPECT_NE(copy, rangeCard);
    EXPECT_GE(browser.listModel()->rowOfId(copy), 0);
    // The original and its copy, both range cards.
    EXPECT_EQ(browser.listModel()->rowCount(), 2);

    // Cloning has made the copy the open study, so the original is chosen again before its upper
    // range is saved.
    ASSERT_NO_FATAL_FAILURE(chooseOnList(rangeCard, &browser));
    QAction* upper = actionNamed(browser, QStringLiteral("Próbki &górnego zakresu"));
    ASSERT_NE(upper, nullptr);
    EXPECT_TRUE(actionNamed(browser, QStringLiteral("Zapisz jako kartę Shewharta"))->isEnabled());
    upper->trigger();
    EXPECT_EQ(context.openStudyId(), rangeCard);
    EXPECT_EQ(context.study()->typ_danych, cKartaZakresu);
    // The mean card holds the upper range's results.
    browser.selectionPanel()->setChosenType(cShewhart);
    browser.refreshList();
    // The list is empty of other mean cards, so this one row must be the card just made.
    ASSERT_EQ(browser.listModel()->rowCount(), 1);
    const int meanCard = browser.listModel()->rowAt(0)->id;
    // The new card is read into a study of its own, which leaves the open range card untouched.
    // The flag is declared first because the constructor is given it as a variable.
    bool absoluteR = false;
    TLomira stored(context.studyEnvironment(), *context.dataModule(), context.studyPersons(),
                   absoluteR);
    ASSERT_TRUE(stored.Odczyt_bad(meanCard));
    ASSERT_EQ(stored.ile(), 3);
    for (int i = 1; i <= stored.ile(); ++i)
        EXPECT_DOUBLE_EQ(stored.Punkt(i).wart_y, ranges.at(static_cast<std::size_t>(i - 1)).second);
    EXPECT_TRUE(prompt.allAnswersUsed());
    // Neither command goes through data entry.
    EXPECT_EQ(entries, 0);
}

// Both ways out must close the window and write the settings, so each is tried on its own.
TEST_F(MainMenusFixture, KoniecInTheMenuAndOnTheToolBarClosesTheWindowWritingItsSettings) {
    for (QAction* quit :
         {menuItem(QStringLiteral("&Pliki"), QStringLiteral("&Koniec")), command("Koniec")}) {
        ASSERT_NE(quit, nullptr);
        // Removed before each pass, so the setting found afterwards was written by this closing
        // and not by the one before.
        QFile::remove(context.userSettingsFile());
        // The first pass has closed the window, so it is shown again for the second.
        window->show();
        quit->trigger();
        EXPECT_FALSE(window->isVisible()) << quit->text().toStdString();
        // The default is an empty string, so a missing file or key cannot be taken for "DATA".
        EXPECT_EQ(IniFile(context.userSettingsFile())
                      .readString(QStringLiteral("SORT"), QStringLiteral("FIELD"), QString()),
                  QStringLiteral("DATA"));
    }
}

TEST_F(MainMenusFixture, HelpFromTheMenuAndTheToolBarOpensTheIndexPage) {
    // Help pages are local files, hence the file scheme instead of the default https.
    BrowsedPages browser(QStringLiteral("file"));
    QAction* onToolBar = nullptr;
    // The tool bar action is looked up separately, because the menu bar has an entry with the same
    // text. If the button is missing the pointer stays null and the loop below stops on it.
    for (QAction* button : window->findChild<QToolBar*>()->actions())
        if (button->text() == QStringLiteral("Pomoc"))
            onToolBar = button;
    for (QAction* help :
         {menuItem(QStringLiteral("Pomoc"), QStringLiteral("&Indeks pomocy")), onToolBar}) {
        ASSERT_NE(help, nullptr);
        // The recorder is shared by both passes, so it is emptied to let each count from zero.
        browser.pages.clear();
        help->trigger();
        ASSERT_EQ(browser.pages.size(), 1) << help->text().toStdString();
        EXPECT_EQ(QFileInfo(browser.pages.front().toLocalFile()).fileName(),
                  QStringLiteral("index.html"));
        EXPECT_TRUE(QFileInfo::exists(browser.pages.front().toLocalFile()));
    }
    EXPECT_TRUE(prompt.shown().empty());
}

// Uses real mouse events and button clicks. The buttons depend on each other: a study has to be
// dropped before another can be deleted.
TEST_F(MainMenusFixture, TheListButtonsAndDoubleClickOpenEditDropAndDeleteStudies) {
    addStudyNames();
    const int first = storeCard({10.0, 10.1, 9.9}, 0);
    const int second = storeCard({10.2, 10.3, 9.8}, 0);
    context.setOpenStudyId(0);
    int entries = 0;
    const std::unique_ptr<TfrmLomira> owned = windowWithEntry(entries);
    TfrmLomira& browser = *owned;
    browser.show();
    // Cell positions and mouse events need a window that is laid out and on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    browseType(browser, cShewhart);
    // The cast on the last return is needed because both returns of the lambda must have the same
    // type, and a bare nullptr would not.
    const auto button = [&browser](const char* text) {
        for (QPushButton* b : browser.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(text))
                return b;
        ADD_FAILURE() << "no button " << text;
        return static_cast<QPushButton*>(nullptr);
    };
    StudyListModel& list = *browser.listModel();
    QTableView& view = *browser.listView();

    // The symbol cell of the second card, in the view's own coordinates, which is why the events
    // go to the viewport.
    const QRect cell = view.visualRect(list.index(list.rowOfId(second), StudyListModel::cSymbol));
    // The click makes the row current, and the double click then opens its study.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(context.openStudyId(), second);
    // While a study is open, deleting is off and dropping is on; dropping it swaps the two.
    EXPECT_FALSE(button("Usuń")->isEnabled());
    EXPECT_TRUE(button("Porzuć")->isEnabled());

    button("Porzuć")->click();
    EXPECT_EQ(context.openStudyId(), 0);
    EXPECT_TRUE(button("Usuń")->isEnabled());
    EXPECT_FALSE(button("Porzuć")->isEnabled());

    browser.setCurrentRow(list.rowOfId(first));
    button("Odczyt i edycja")->click();
    EXPECT_EQ(context.openStudyId(), first);
    // Unlike the double click, this button also runs data entry, so the counter moves from 0 to 1.
    EXPECT_EQ(entries, 1);

    // Dropping comes first because the delete button is disabled while a study is open.
    button("Porzuć")->click();
    browser.setCurrentRow(list.rowOfId(second));
    prompt.answer(true);
    button("Usuń")->click();
    // -1 is what rowOfId gives for a study that is not listed.
    EXPECT_EQ(list.rowOfId(second), -1);
    EXPECT_GE(list.rowOfId(first), 0);
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_TRUE(prompt.allAnswersUsed());
}

namespace {

// The symbols of the list's rows, top to bottom.
QStringList listedSymbols(const StudyListModel& list) {
    QStringList symbols;
    for (int row = 0; row < list.rowCount(); ++row)
        symbols << list.rowAt(row)->symbol;
    return symbols;
}

// The colour at the centre of the mark drawn beside a row.
QColor markColour(const QVariant& decoration) {
    // Draws the icon at 12 by 12 and takes the centre from the image's real size, so the result
    // holds on screens where the image comes out larger.
    const QImage mark = decoration.value<QIcon>().pixmap(12, 12).toImage();
    return mark.pixelColor(mark.width() / 2, mark.height() / 2);
}

} // namespace

// Narrows the list by type, substance and person in turn, then checks the mark and colours of the
// open study. Four inserted rows are chosen so that each filter changes the result.
TEST_F(MainMenusFixture, TheListFollowsTheTypeSubstanceAndOwnChoiceAndMarksTheOpenStudy) {
    TDataM& db = *context.dataModule();
    lomira::test::AddTestNames(db);
    {
        WriteTransaction write(db);
        db.execute(
            SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (5, 'Bor')")));
        // Each substance needs a method of its own: 4 belongs to substance 3 and 6 to substance 5,
        // and the rows below pick the method to match.
        db.execute(SqlStatement(
            QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (6, 5, 'ICP')")));
        db.execute(SqlStatement(QStringLiteral(
            "INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (7, 'Anna', 'Kowalska')")));
        struct Row {
            int id, typ, substance, person;
            const char* date;
            const char* symbol;
        };
        // A, B and C are of type 0 and D of type 1. B and C share substance 5, and of these two
        // only C belongs to person 7, so each further filter removes one more row.
        for (const Row& r :
             {Row{701, 0, 3, 2, "2024-01-01", "A"}, Row{702, 0, 5, 2, "2024-01-02", "B"},
              Row{703, 0, 5, 7, "2024-01-03", "C"}, Row{704, 1, 3, 7, "2024-01-04", "D"}})
            db.execute(
                SqlStatement(
                    QStringLiteral("INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, ID_OSOBY, "
                                   "DATA, SYMBOL) VALUES (:ID, :TYP, :W, :M, :P, :D, :S)"))
                    .bind(QStringLiteral("ID"), r.id)
                    .bind(QStringLiteral("TYP"), r.typ)
                    .bind(QStringLiteral("W"), r.substance)
                    .bind(QStringLiteral("M"), r.substance == 3 ? 4 : 6)
                    .bind(QStringLiteral("P"), r.person)
                    .bind(QStringLiteral("D"),
                          QDate::fromString(QString::fromLatin1(r.date), Qt::ISODate))
                    .bind(QStringLiteral("S"), QString::fromLatin1(r.symbol)));
        write.commit();
    }
    // In memory Kowalska (6) and Nowak (7) with others' data blocked, Nowak logged in: rows
    // go by the person's id, so the rows of person 7 are his own.
    ASSERT_TRUE(lomira::test::LogInNowak(context.persons(), RightsLevel::Editing, 6));
    window->startBrowsing();
    StudyListModel& list = *window->listModel();
    // Type 0 with no other filter; the order matches the rising dates.
    EXPECT_EQ(listedSymbols(list), (QStringList{"A", "B", "C"}));

    // Finds the radio button by the type's name, so the test clicks what the user sees. The cast
    // gives both returns of the lambda the same type.
    const auto typeButton = [this](int typ) {
        for (QRadioButton* button : window->selectionPanel()->findChildren<QRadioButton*>())
            if (button->text() == StudyTypeNames().at(typ))
                return button;
        ADD_FAILURE() << "no type " << typ;
        return static_cast<QRadioButton*>(nullptr);
    };
    typeButton(1)->click();
    EXPECT_EQ(listedSymbols(list), (QStringList{"D"}));
    typeButton(0)->click();
    EXPECT_EQ(listedSymbols(list), (QStringList{"A", "B", "C"}));
    // Substance 5 leaves out A, which has substance 3.
    ASSERT_TRUE(window->selectionPanel()->chooseSubstance(5));
    EXPECT_EQ(listedSymbols(list), (QStringList{"B", "C"}));
    QCheckBox* own = window->selectionPanel()->findChild<QCheckBox*>();
    ASSERT_NE(own, nullptr);
    // Own studies only: B belongs to person 2 and goes, C belongs to person 7 and stays.
    own->click();
    EXPECT_EQ(listedSymbols(list), (QStringList{"C"}));
    // The list shows the name stored in the database for person 7, although the same id belongs to
    // Nowak in memory.
    EXPECT_EQ(list.data(list.index(0, StudyListModel::cAnalityk), Qt::DisplayRole).toString(),
              QStringLiteral("Anna Kowalska"));
    own->click();
    // 0 lifts the substance filter, and with the box cleared the full list of the type is back.
    ASSERT_TRUE(window->selectionPanel()->chooseSubstance(0));
    EXPECT_EQ(listedSymbols(list), (QStringList{"A", "B", "C"}));

    // Another person's study under blocked access gets the orange mark, one's own the green.
    struct Mark {
        int id;
        bool orange;
    };
    // 701 belongs to person 2 and so to someone else; 703 belongs to person 7, the one logged in.
    for (const Mark& m : {Mark{701, true}, Mark{703, false}}) {
        SCOPED_TRACE(m.id);
        ASSERT_NO_FATAL_FAILURE(chooseOnList(m.id));
        const int row = list.rowOfId(m.id);
        EXPECT_EQ(
            list.data(list.index(row, StudyListModel::cSymbol), Qt::BackgroundRole).value<QColor>(),
            QColor(255, 255, 130));
        const QColor mark = markColour(list.data(list.index(row, 0), Qt::DecorationRole));
        // Tells the marks apart without fixing exact shades. An orange such as (255, 165, 0) gives
        // 255 > 82, which is true; a green such as (0, 128, 0) gives 0 > 64, which is false.
        EXPECT_EQ(mark.red() > mark.green() / 2, m.orange) << mark.name().toStdString();
        // The mark sits in column 0 only, and only beside the open study, as the check on another
        // row shows.
        EXPECT_FALSE(list.data(list.index(row, 1), Qt::DecorationRole).isValid());
        const int other = row == 0 ? 1 : 0;
        EXPECT_FALSE(list.data(list.index(other, 0), Qt::DecorationRole).isValid());
    }

    // Under the cursor the open study's row keeps its colour.
    window->show();
    QTableView& view = *window->listView();
    // Study 703 is still open from the last pass of the loop above.
    const int row = list.rowOfId(703);
    window->setCurrentRow(row);
    ASSERT_TRUE(view.selectionModel()->isRowSelected(row, {}));
    const QRect cell = view.visualRect(list.index(row, StudyListModel::cSymbol));
    // Reads the drawn pixels, since the colour under a selection is settled in painting and not in
    // the model. The cell's coordinates are used directly as image pixels, which holds at a device
    // pixel ratio of 1.
    const QImage shown = view.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(cell.right() - 3, cell.center().y()), QColor(255, 255, 130));
    // Another selected row shows the style's selection.
    window->setCurrentRow(list.rowOfId(702));
    const QRect otherCell = view.visualRect(list.index(list.rowOfId(702), StudyListModel::cSymbol));
    // Study 702 is selected but not open, so here the palette's highlight must win over the row
    // colour.
    EXPECT_EQ(
        view.viewport()->grab().toImage().pixelColor(otherCell.right() - 3, otherCell.center().y()),
        view.palette().color(QPalette::Active, QPalette::Highlight));
}

#include "MainWindowMenusTest.moc"
