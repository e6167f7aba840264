/*
 * Drives TfrmLomira, the main study window, through its public methods, actions and modal dialogs,
 * and checks the list, the open study, the user messages and the stored settings afterwards.
 * BrowserFixture supplies a fresh temporary database with one person and two substances, and each
 * test builds its own window on the shared AppContext. Data entry is replaced by runner(), so a
 * new study is filled and saved without a dialog. Answers to prompts are queued on ScriptedPrompt
 * before the call that asks for them. Modal dialogs are handled by a whenModal callback, which has
 * to be registered before the call that opens the dialog.
 */
#include "ScriptedPrompt.h"
#include "TempAppContext.h"
#include "DriveWindow.h"
#include "base/IniFile.h"
#include "app/core/AppContext.h"
#include "app/core/StudySave.h"
#include "app/ui/HistoryWindow.h"
#include "app/ui/SelectionPanel.h"
#include "app/ui/StudyListModel.h"
#include "app/ui/StudyLocateDialog.h"
#include "app/ui/TfrmLomira.h"
#include "app/ui/TfrmOblicz.h"
#include "app/ui/WallpaperArea.h"
#include "app/ui/WallpaperDialog.h"
#include "calc/TWariantWzoru.h"
#include "db/TDataM.h"
#include "db/persons/PersonsStore.h"
#include "db/study/TLomira.h"
#include "reports/ui/TfrmPrintMem.h"
#include "reports/ui/TfrmTLista.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;
using lomira::test::actionNamed;
using lomira::test::whenModal;

namespace {

// The references below are taken from `app`, so `app` has to stay the first member: members are
// initialised in declaration order.
struct BrowserFixture : ::testing::Test {
    lomira::test::TempAppContext app;
    const AppFolders& folders = app.folders();
    ScriptedPrompt& prompt = app.prompt();
    AppContext& context = app.context();
    // Read when the runner is called, not when it is built, so a test may change it after the
    // window already holds the runner.
    bool acceptEntry = true;
    int entries = 0;

    // A constructor cannot use the fatal ASSERT macros, so a failed connection only returns early.
    // The tests therefore check dataModule() themselves before they rely on the rows inserted
    // here.
    BrowserFixture() {
        if (!app.connectFreshDatabase())
            return;
        // insertStudy() and some tests take lista_osob().front() as the author of a study, so at
        // least one person has to exist by then. The name also appears as "Anna Nowak" in the
        // history test.
        PersonsStore(*context.dataModule())
            .addPerson({QStringLiteral("Anna"), QStringLiteral("Nowak"), QString(),
                        QStringLiteral("anna"), RightsLevel::Administrator, QString()});
        TDataM& db = *context.dataModule();
        db.OpenWrite();
        // Each method gets the same number as its substance (1 and 1, 2 and 2). insertStudy()
        // depends on this, because it uses one value for both columns.
        db.execute(SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA, NAZWA_DOP, "
                                               "ID_METODY) VALUES (1, 'Azot', 'Azotu', 1)")));
        db.execute(SqlStatement(
            QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (1, 1, 'PN-1')")));
        db.execute(SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA, NAZWA_DOP, "
                                               "ID_METODY) VALUES (2, 'Bor', 'Boru', 2)")));
        db.execute(SqlStatement(
            QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (2, 2, 'PN-2')")));
        db.CommitWrite();
        // Comes after the commit, so whatever the session reads from the database already finds
        // the person and both substances.
        context.startSession([] { return 6; });
    }

    // The returned function holds `this`, so it must not be used after the fixture is gone.
    // Windows are locals of the test bodies and are destroyed before it. A false result stands for
    // a cancelled entry; otherwise the result of SaveEnteredStudy() is passed on.
    DataEntryRunner runner() {
        return [this](AppContext&, TLomira& study, QWidget*) {
            // Counted before the cancel check, so a cancelled entry counts too.
            ++entries;
            if (!acceptEntry)
                return false;
            // Substance and method 1 are rows that the constructor inserted. The list, history and
            // report tests later expect to see them as "Azot" with symbol "S-1".
            study.id_substan = 1;
            study.id_metody = 1;
            study.symbol = QStringLiteral("S-1");
            study.Setile(3);
            for (int i = 0; i < 3; ++i) {
                study.Punkt(i).wart_x = i + 1;
                study.Punkt(i).wart_y = 0.1 * (i + 1);
            }
            return SaveEnteredStudy(context, study);
        };
    }

    // A stored curve of substance `substance` made on `date`, written past the window.
    void insertStudy(int id, int substance, const QDate& date, const QString& symbol) {
        TDataM& db = *context.dataModule();
        db.OpenWrite();
        // :W fills both ID_WSK and ID_METODY, which works only for substances 1 and 2, whose
        // methods carry the same number. TYP is fixed at 0, so these rows are curves and not
        // cards.
        db.execute(SqlStatement(
                       QStringLiteral("INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, ID_OSOBY, "
                                      "DATA, SYMBOL) VALUES (:ID, 0, :W, :W, :P, :D, :S)"))
                       .bind(QStringLiteral("ID"), id)
                       .bind(QStringLiteral("W"), substance)
                       .bind(QStringLiteral("P"), context.persons().lista_osob().front().id)
                       .bind(QStringLiteral("D"), date)
                       .bind(QStringLiteral("S"), symbol));
        db.CommitWrite();
    }

    // The curves the searches look through: W-10 of nitrogen, K-20 and W-30 of boron.
    void insertSearchedStudies() {
        // Ids and dates rise together, so the default ascending date order lists them as W-10,
        // K-20, W-30. The two "W-" symbols have K-20 between them, so a search for the next one
        // has to skip a row; the two boron rows are neighbours.
        insertStudy(601, 1, QDate(2024, 1, 10), QStringLiteral("W-10"));
        insertStudy(602, 2, QDate(2024, 2, 11), QStringLiteral("K-20"));
        insertStudy(603, 2, QDate(2024, 3, 12), QStringLiteral("W-30"));
    }

    // A curve stored through the window and closed again, its row under the cursor.
    int storeAndClose(TfrmLomira& window) {
        // The new study stays open after it is stored, so its id has to be read before
        // closeOpen(), after which openStudyId() is 0.
        window.newStudyOfType(0);
        const int id = context.openStudyId();
        window.closeOpen();
        window.setCurrentRow(window.listModel()->rowOfId(id));
        return id;
    }

    // Counts line ends in the user's history file, one for each remembered study. A file that
    // cannot be opened counts as 0, which covers the time before the first study is stored.
    int historyLines() const {
        QFile file(QDir(folders.UserSettingsFolder()).filePath(QStringLiteral("historia.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return static_cast<int>(file.readAll().count('\n'));
    }
};

// Collects the symbols from the top row down, so that a whole sort order can be compared in one
// expectation.
QStringList symbolsInOrder(const StudyListModel& model) {
    QStringList symbols;
    for (int row = 0; row < model.rowCount(); ++row)
        symbols << model.rowAt(row)->symbol;
    return symbols;
}

} // namespace

TEST_F(BrowserFixture, ACancelledNewStudyLeavesNothingOpenAndNoHistory) {
    ASSERT_NE(context.dataModule(), nullptr);
    TfrmLomira window(
        context, [](int) {}, {}, runner());
    window.startBrowsing();
    acceptEntry = false;
    window.newStudyOfType(0);
    // Shows that data entry was really reached. Without it the zeros below would also pass if the
    // command had done nothing at all.
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(context.openStudyId(), 0);
    EXPECT_EQ(historyLines(), 0);
    EXPECT_EQ(window.listModel()->rowCount(), 0);
}

// Follows one study through its life: created, listed, cloned, closed and deleted. The steps build
// on each other, so the failures that would make the later ones meaningless are ASSERTs.
TEST_F(BrowserFixture, ANewStudyIsListedReopenedClonedAndDeleted) {
    ASSERT_NE(context.dataModule(), nullptr);
    TfrmLomira window(
        context, [](int) {}, {}, runner());
    window.startBrowsing();
    // Type 1 is used so that the panel has to follow the new study's type; the new row is then
    // expected in the list for that type.
    window.newStudyOfType(1);
    const int id = context.openStudyId();
    ASSERT_NE(id, 0);
    EXPECT_EQ(window.selectionPanel()->chosenType(), 1);
    ASSERT_EQ(window.listModel()->rowCount(), 1);
    EXPECT_EQ(window.listModel()->rowAt(0)->symbol, QStringLiteral("S-1"));
    EXPECT_EQ(historyLines(), 1);
    EXPECT_TRUE(window.enabling().klonuj.enabled);

    // Cloning asks for confirmation, so the answer is queued first.
    prompt.answer(true);
    window.cloneOpen();
    // The copy becomes the open study, which is why `id` has to be kept from before to find the
    // original again.
    EXPECT_NE(context.openStudyId(), id);
    EXPECT_EQ(window.listModel()->rowCount(), 2);

    window.closeOpen();
    EXPECT_EQ(context.openStudyId(), 0);
    // The row is looked up by id because two rows are listed now and both have the symbol S-1.
    window.setCurrentRow(window.listModel()->rowOfId(id));
    prompt.answer(true);
    window.deleteCurrent();
    EXPECT_EQ(window.listModel()->rowCount(), 1);
    // One row left does not say which one was deleted; rowOfId() returning -1 shows that it was
    // the original and not the copy.
    EXPECT_EQ(window.listModel()->rowOfId(id), -1);
}

// The row is deleted by plain SQL behind the window's back, as another workstation would do it,
// while the cursor still stands on it.
TEST_F(BrowserFixture, OpeningAStudyDeletedElsewhereSaysSoAndOpensNothing) {
    ASSERT_NE(context.dataModule(), nullptr);
    TfrmLomira window(
        context, [](int) {}, {}, runner());
    window.startBrowsing();
    const int id = storeAndClose(window);
    TDataM& db = *context.dataModule();
    db.OpenWrite();
    db.execute(SqlStatement(QStringLiteral("DELETE FROM BADANIA WHERE ID = :ID"))
                   .bind(QStringLiteral("ID"), id));
    db.CommitWrite();
    // No events are processed between the commit and this call, so the window still works from the
    // row it listed earlier and finds the study missing only on opening it.
    window.openCurrent();
    EXPECT_EQ(context.openStudyId(), 0);
    // Fatal, because back() on an empty container is undefined.
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_TRUE(prompt.shown().back().text.contains(QStringLiteral("usunięte")));
}

// The insert goes past the window, which has to learn of it from the committed write and not from
// one of its own commands.
TEST_F(BrowserFixture, TheListIsReadAgainAfterAWriteElsewhereInTheProgram) {
    ASSERT_NE(context.dataModule(), nullptr);
    TfrmLomira window(
        context, [](int) {}, {}, runner());
    window.show();
    window.startBrowsing();
    ASSERT_EQ(window.listModel()->rowCount(), 0);
    TDataM& db = *context.dataModule();
    db.OpenWrite();
    db.execute(
        SqlStatement(QStringLiteral("INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, ID_OSOBY) "
                                    "VALUES (500, 0, 1, 1, :P)"))
            .bind(QStringLiteral("P"), context.persons().lista_osob().front().id));
    // A substance added meanwhile (the data entry window can) joins the panel.
    TSubstan added;
    added.id = 2;
    added.nazwa = QStringLiteral("Fosforany");
    std::vector<TSubstan> substances = context.lista_wskaznikow().substances();
    substances.push_back(added);
    context.lista_wskaznikow().setSubstances(substances);
    db.CommitWrite();
    // The list is read again from the event loop and not inside CommitWrite(), so pending events
    // have to run before the row count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.listModel()->rowCount(), 1);
    EXPECT_TRUE(window.selectionPanel()->chooseSubstance(2));
}

// Simple search looks at substance name, symbol and date together. search() asks for the text and
// starts from the top; searchNext() reuses that text and goes on below the cursor without asking
// or wrapping round.
TEST_F(BrowserFixture, SearchFindsSubstanceSymbolOrDateAndThenTheNextRow) {
    ASSERT_NE(context.dataModule(), nullptr);
    insertSearchedStudies();
    TfrmLomira window(context, [](int) {}, {});
    window.startBrowsing();
    ASSERT_EQ(window.listModel()->rowCount(), 3);
    // Needs a cursor on an existing row, since the result of rowAt() is dereferenced unchecked.
    const auto currentSymbol = [&window] {
        return window.listModel()->rowAt(window.currentRow())->symbol;
    };

    // Lower case "bor" has to match the substance name "Bor". The rows run W-10, K-20, W-30, so
    // the first hit is K-20 and the next is W-30.
    prompt.answer(QStringLiteral("bor"));
    window.search();
    EXPECT_EQ(currentSymbol(), QStringLiteral("K-20"));
    window.searchNext();
    EXPECT_EQ(currentSymbol(), QStringLiteral("W-30"));
    // Nothing further: the cursor stays where it was.
    window.searchNext();
    EXPECT_EQ(currentSymbol(), QStringLiteral("W-30"));

    // The cursor stands on the last row and the only hit is the first one, so this passes only if
    // a new search does not start from the cursor.
    prompt.answer(QStringLiteral("w-1"));
    window.search();
    EXPECT_EQ(currentSymbol(), QStringLiteral("W-10"));
    // Matches the text of the date 2024-03-12, so a year and month are enough to find a row.
    prompt.answer(QStringLiteral("2024-03"));
    window.search();
    EXPECT_EQ(currentSymbol(), QStringLiteral("W-30"));
    EXPECT_EQ(prompt.shown().back().text,
              QStringLiteral("Podaj fragment nazwy substancji lub symbolu analizy"));
}

// sortBy() is what a click on a header leads to. The mark in the header and the order of the rows
// are checked together, since either could change without the other.
TEST_F(BrowserFixture, TheSortedColumnCarriesTheMarkAndDateSwitchesDirection) {
    ASSERT_NE(context.dataModule(), nullptr);
    // The symbols follow the dates, while the substances run Bor, Azot, Bor. Sorting by substance
    // therefore has to bring B to the top, which no date order does.
    insertStudy(601, 2, QDate(2024, 1, 10), QStringLiteral("A"));
    insertStudy(602, 1, QDate(2024, 2, 11), QStringLiteral("B"));
    insertStudy(603, 2, QDate(2024, 3, 12), QStringLiteral("C"));
    TfrmLomira window(context, [](int) {}, {});
    window.startBrowsing();
    const QHeaderView* header = window.listView()->horizontalHeader();

    // The stored default sorts by date, ascending.
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), StudyListModel::cData);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(symbolsInOrder(*window.listModel()), QStringList({"A", "B", "C"}));

    // The date is already the sort column, so choosing it again turns the order round.
    window.sortBy(StudyListModel::cData);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(symbolsInOrder(*window.listModel()), QStringList({"C", "B", "A"}));

    // A different column starts ascending, although the date was descending a moment ago.
    window.sortBy(StudyListModel::cSubstancja);
    EXPECT_EQ(header->sortIndicatorSection(), StudyListModel::cSubstancja);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(window.listModel()->rowAt(0)->symbol, QStringLiteral("B")); // Azot before Bor

    // Coming back from another column keeps the date's last direction: it was descending before
    // the sort by substance and is descending again, not flipped a second time.
    window.sortBy(StudyListModel::cData);
    EXPECT_EQ(header->sortIndicatorSection(), StudyListModel::cData);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);

    // The untitled id column is no sort key to show.
    window.sortBy(StudyListModel::cId);
    EXPECT_FALSE(header->isSortIndicatorShown());
}

TEST_F(BrowserFixture, TheSelectionPanelHidesAndComesBackByButtonOrMenu) {
    ASSERT_NE(context.dataModule(), nullptr);
    TfrmLomira window(context, [](int) {}, {});
    window.startBrowsing();
    // isHidden() is used throughout this test because the window is never shown. isVisible() would
    // be false for each of its children, whatever their own state.
    EXPECT_TRUE(window.restorePanelButton()->isHidden());

    window.selectionPanel()->closeButton()->click();
    EXPECT_TRUE(window.selectionPanel()->isHidden());
    EXPECT_FALSE(window.restorePanelButton()->isHidden());
    // The menu command is checked while the panel is hidden, so panel, button and check mark have
    // to change together whichever of them started the change.
    EXPECT_TRUE(window.hiddenPanelAction()->isChecked());

    window.restorePanelButton()->click();
    EXPECT_FALSE(window.selectionPanel()->isHidden());
    EXPECT_TRUE(window.restorePanelButton()->isHidden());
    EXPECT_FALSE(window.hiddenPanelAction()->isChecked());

    // Triggering a checkable action flips its mark, so the same command both hides the panel and
    // brings it back.
    window.hiddenPanelAction()->trigger();
    EXPECT_TRUE(window.selectionPanel()->isHidden());
    window.hiddenPanelAction()->trigger();
    EXPECT_FALSE(window.selectionPanel()->isHidden());
}

TEST_F(BrowserFixture, TheFormulaChoiceChangesTheOpenCurveInMemoryOnly) {
    ASSERT_NE(context.dataModule(), nullptr);
    TfrmLomira window(
        context, [](int) {}, {}, runner());
    window.startBrowsing();
    EXPECT_FALSE(window.formulaAction()->isEnabled());
    window.newStudyOfType(0);
    const int id = context.openStudyId();
    ASSERT_NE(id, 0);
    EXPECT_TRUE(window.formulaAction()->isEnabled());
    // Fatal because the checks below compare against this starting formula, both in memory and in
    // the database.
    ASSERT_EQ(context.study()->domyslny_wzor, kLiniowa);

    // Registered before the trigger: the action runs the dialog modally and returns only once the
    // callback has closed it.
    whenModal<TfrmTLista>([](TfrmTLista& list) {
        EXPECT_EQ(list.windowTitle(), QStringLiteral("Wybór wzoru"));
        // Only the first seven formula names are offered. A row number equals the value of its
        // formula constant, so the constants can be used directly as rows here.
        EXPECT_EQ(list.lines(), FormulaNames().mid(0, 7));
        EXPECT_EQ(list.Lista().currentRow(), static_cast<int>(kLiniowa));
        list.Lista().setCurrentRow(kWielomian2st, QItemSelectionModel::ClearAndSelect);
        list.accept();
    });
    window.formulaAction()->trigger();
    EXPECT_EQ(context.study()->domyslny_wzor, kWielomian2st);

    // A different row is selected and then the dialog is rejected, so an unchanged formula shows
    // that cancelling discards the selection.
    whenModal<TfrmTLista>([](TfrmTLista& list) {
        list.Lista().setCurrentRow(kOdzera, QItemSelectionModel::ClearAndSelect);
        list.reject();
    });
    window.chooseFormula();
    EXPECT_EQ(context.study()->domyslny_wzor, kWielomian2st);

    // Reads the column straight from the table: the open study now has the second-degree
    // polynomial, while the stored row still has the linear formula it was saved with.
    QSqlQuery stored = context.dataModule()->select(
        SqlStatement(QStringLiteral("SELECT DEF_WZOR FROM BADANIA WHERE ID = :ID"))
            .bind(QStringLiteral("ID"), id));
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(0).toInt(), static_cast<int>(kLiniowa));
    // Ends the read before the next study is written through the same data module.
    stored.finish();

    // A card has no formula: the command is hidden.
    window.newStudyOfType(1);
    EXPECT_FALSE(window.formulaAction()->isVisible());
}

TEST_F(BrowserFixture, TheCalculationsCommandOpensItsWindowForTheOpenCurveOnly) {
    TfrmLomira window(
        context, [](int) {}, {}, runner());
    window.startBrowsing();
    EXPECT_FALSE(window.calculationsAction()->isEnabled());
    window.newStudyOfType(0);
    ASSERT_NE(context.openStudyId(), 0);
    EXPECT_TRUE(window.calculationsAction()->isEnabled());
    // Set inside the callback. If the dialog never opened, the expectations in there would be
    // skipped silently, so the flag is checked afterwards.
    bool shown = false;
    whenModal<TfrmOblicz>([&shown](TfrmOblicz& calculations) {
        shown = true;
        EXPECT_TRUE(calculations.windowTitle().startsWith(QStringLiteral("Obliczenia:     ")));
        // Closes the dialog, without which trigger() would not return.
        calculations.reject();
    });
    window.calculationsAction()->trigger();
    EXPECT_TRUE(shown);

    // For a card the command is hidden, not just disabled, as with the formula command.
    window.newStudyOfType(1);
    EXPECT_FALSE(window.calculationsAction()->isVisible());
}

// Three windows are built one after another on the same settings: the first stores the wallpaper,
// the second has to show it again, and the third starts after the picture was deleted.
TEST_F(BrowserFixture, TheWallpaperIsStoredShownAgainAndDroppedWhenItsFileIsGone) {
    ASSERT_NE(context.dataModule(), nullptr);
    const QString picture = app.filePath(QStringLiteral("tapeta.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture));
    {
        // The block ends this window before the settings are checked and the next one is built, so
        // nothing can be carried over in the widget itself.
        TfrmLomira window(context, [](int) {}, {});
        EXPECT_FALSE(window.wallpaperArea()->hasWallpaper());
        // Used up by browse() in the callback below, which asks for a file through the prompt;
        // hence the kind "open" checked afterwards.
        prompt.answer(picture);
        whenModal<WallpaperDialog>([](WallpaperDialog& dialog) {
            dialog.browse();
            dialog.stretchBox()->setChecked(true);
            dialog.accept();
        });
        window.chooseWallpaper();
        EXPECT_TRUE(window.wallpaperArea()->hasWallpaper());
        EXPECT_TRUE(window.wallpaperArea()->stretched());
        EXPECT_EQ(prompt.shown().back().kind, QStringLiteral("open"));
    }
    // Read from the file on disk, with defaults that differ from the expected values, so an entry
    // that was never written cannot pass.
    const IniFile settings(folders.UserSettingsFile());
    EXPECT_EQ(settings.readString(QStringLiteral("TAPETA"), QStringLiteral("PLIK"), QString()),
              picture);
    EXPECT_TRUE(settings.readBool(QStringLiteral("TAPETA"), QStringLiteral("ROZCIAGNIETA"), false));
    {
        TfrmLomira again(context, [](int) {}, {});
        EXPECT_TRUE(again.wallpaperArea()->hasWallpaper());
        EXPECT_TRUE(again.wallpaperArea()->stretched());
    }
    // The picture has to be gone before the third window is built, because that is when the window
    // decides whether there is a wallpaper to show.
    ASSERT_TRUE(QFile::remove(picture));
    TfrmLomira without(context, [](int) {}, {});
    EXPECT_FALSE(without.wallpaperArea()->hasWallpaper());

    // Choosing a file that is not there removes the wallpaper from the settings too.
    whenModal<WallpaperDialog>([&picture](WallpaperDialog& dialog) {
        // The dialog still offers the old path: a missing picture is not shown, but starting the
        // program does not erase the setting.
        EXPECT_EQ(dialog.file(), picture);
        dialog.accept();
    });
    without.chooseWallpaper();
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Tapeta"));
    // The default "x" separates an entry stored as empty from one that is absent, which would come
    // back as "x" and fail.
    EXPECT_TRUE(
        IniFile(folders.UserSettingsFile())
            .readString(QStringLiteral("TAPETA"), QStringLiteral("PLIK"), QStringLiteral("x"))
            .isEmpty());
}

// The settings file cannot be written here, so the new wallpaper must appear neither in the window
// nor in the settings held in memory, and the user must still be able to correct or cancel the
// choice.
TEST_F(BrowserFixture, AWallpaperThatCannotBeStoredKeepsTheDialogOpenAndChangesNothing) {
    const QString picture = app.filePath(QStringLiteral("tapeta.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture));
    // A folder where the settings file should be: nothing can write the file.
    ASSERT_TRUE(QDir().mkpath(context.userSettingsFile()));
    TfrmLomira window(context, [](int) {}, {});
    bool keptOpen = false;
    whenModal<WallpaperDialog>([&](WallpaperDialog& dialog) {
        // Typed into the field instead of browsed, so no file answer has to be queued and the only
        // prompt is the error message.
        dialog.fileEdit()->setText(picture);
        dialog.accept();
        // Sampled straight after accept(): a successful accept would have hidden the dialog, while
        // a failed save has to leave it visible.
        keptOpen = dialog.isVisible();
        EXPECT_EQ(dialog.file(), picture);
        // The dialog is still open after the failed accept, so it has to be closed by hand or
        // chooseWallpaper() would never return.
        dialog.reject();
    });
    window.chooseWallpaper();
    EXPECT_TRUE(keptOpen);
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Błąd zapisu ustawień"));
    EXPECT_FALSE(window.wallpaperArea()->hasWallpaper());
    EXPECT_TRUE(context.startupSettings().wallpaperFile.isEmpty());
}

// First the empty history, then three studies of which one is deleted past the program. The window
// has to list the remaining two, newest first, and open the one that is picked.
TEST_F(BrowserFixture, TheHistoryListsStoredStudiesWithTheirColumnsNewestFirst) {
    ASSERT_NE(context.dataModule(), nullptr);
    TfrmLomira window(
        context, [](int) {}, {}, runner());
    window.startBrowsing();

    whenModal<HistoryWindow>([](HistoryWindow& history) {
        EXPECT_EQ(history.table()->rowCount(), 0);
        EXPECT_FALSE(history.openButton()->isEnabled());
        EXPECT_FALSE(history.editButton()->isEnabled());
        history.reject();
    });
    // Reached through the menu as the user does.
    QAction* recent = actionNamed(window, QStringLiteral("Ostatnio otwierane"));
    ASSERT_NE(recent, nullptr);
    recent->trigger();
    EXPECT_EQ(prompt.messages().back(), QStringLiteral("Nie ma jeszcze zapisanej historii"));

    // Created in the order 0, 1, 5, so the history runs 5, 1, 0 from the top. Deleting the middle
    // one shows that a gap does not disturb its neighbours.
    window.newStudyOfType(0);
    const int first = context.openStudyId();
    window.newStudyOfType(1);
    const int gone = context.openStudyId();
    window.newStudyOfType(5);
    const int last = context.openStudyId();
    // A study deleted on another workstation drops out of the history.
    TDataM& db = *context.dataModule();
    db.OpenWrite();
    db.execute(SqlStatement(QStringLiteral("DELETE FROM BADANIA WHERE ID = :ID"))
                   .bind(QStringLiteral("ID"), gone));
    db.CommitWrite();
    window.closeOpen();
    // The list shows one type at a time and the last study created was of type 5, so type 0 has to
    // be chosen before `first` can be found in it.
    window.selectionPanel()->setChosenType(0);
    window.refreshList();
    // The expected date is taken from the list and not from the clock, so a run across midnight
    // does not fail.
    const QString date = window.listModel()
                             ->rowAt(window.listModel()->rowOfId(first))
                             ->data.toString(QStringLiteral("yyyy-MM-dd"));

    whenModal<HistoryWindow>([&](HistoryWindow& history) {
        const QTableWidget& table = *history.table();
        ASSERT_EQ(table.rowCount(), 2);
        ASSERT_EQ(table.columnCount(), HistoryWindow::cCount);
        // The time column has the form 2024-05-06 07:08, without seconds. Only the form is
        // checked, since the moment of saving is not known here.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$"))
                        .match(table.item(0, HistoryWindow::cCzas)->text())
                        .hasMatch());
        EXPECT_EQ(table.item(0, HistoryWindow::cTyp)->text(),
                  QStringLiteral("Karta kontrolna próbek powtórzonych"));
        EXPECT_EQ(table.item(1, HistoryWindow::cTyp)->text(), QStringLiteral("Lomira wzorcowania"));
        EXPECT_EQ(table.item(1, HistoryWindow::cData)->text(), date);
        EXPECT_EQ(table.item(1, HistoryWindow::cSubstancja)->text(), QStringLiteral("Azot"));
        EXPECT_EQ(table.item(1, HistoryWindow::cSymbol)->text(), QStringLiteral("S-1"));
        EXPECT_EQ(table.item(1, HistoryWindow::cAnalityk)->text(), QStringLiteral("Anna Nowak"));
        // Row 1 is the older study. Picking it instead of the top row shows that the selection
        // decides what is opened.
        history.table()->setCurrentCell(1, 0);
        history.choose(false);
    });
    recent->trigger();
    EXPECT_EQ(context.openStudyId(), first);
    EXPECT_NE(last, first);
}

// The report is made for the row under the cursor, although no study is open, and reading it must
// not open one.
TEST_F(BrowserFixture, InformationShowsTheRowsReportInTheTextWindowAndKeepsTheOpenStudy) {
    ASSERT_NE(context.dataModule(), nullptr);
    TfrmLomira window(
        context, [](int) {}, {}, runner());
    window.startBrowsing();
    const int id = storeAndClose(window);

    // One command, offered in the list's pop-up, the "Dane" menu and on the tool bar.
    QAction* info = actionNamed(window, QStringLiteral("Informacje"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(window.listView()->actions().contains(info));
    EXPECT_TRUE(window.findChild<QToolBar*>()->actions().contains(info));
    QAction* dataMenu = actionNamed(window, QStringLiteral("&Dane"));
    ASSERT_NE(dataMenu, nullptr);
    EXPECT_TRUE(dataMenu->menu()->actions().contains(info));

    // Copied out of the callback, because the report window exists only while the modal call runs.
    QStringList shownLines;
    QString caption;
    whenModal<TfrmPrintMem>([&](TfrmPrintMem& report) {
        caption = report.windowTitle();
        shownLines = report.lines();
        report.accept();
    });
    info->trigger();
    EXPECT_EQ(caption, QStringLiteral("Informacja"));
    // contains() on a list of strings compares whole lines, so the leading space and the padding
    // after the colons are part of what is expected. On failure the lines are printed joined by
    // "|".
    EXPECT_TRUE(shownLines.contains(QStringLiteral(" ID ") + QString::number(id)))
        << shownLines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shownLines.contains(QStringLiteral(" Symbol:      S-1")));
    EXPECT_TRUE(shownLines.contains(QStringLiteral(" Substancja:  Azot")));
    EXPECT_EQ(context.openStudyId(), 0);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(BrowserFixture, ThePopUpEditsTheOpenStudyOnlyWhileOneIsOpen) {
    ASSERT_NE(context.dataModule(), nullptr);
    TfrmLomira window(
        context, [](int) {}, {}, runner());
    window.startBrowsing();
    QAction* edit = nullptr;
    // Searched among the list view's own actions, so it is the pop-up's command that is tested.
    // Should several carry this text, the last one is used.
    for (QAction* item : window.listView()->actions())
        if (item->text() == QStringLiteral("Edytuj"))
            edit = item;
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isEnabled());

    window.newStudyOfType(0);
    ASSERT_EQ(entries, 1);
    EXPECT_TRUE(edit->isEnabled());
    // Data entry runs a second time, but on the study already remembered, so the history keeps its
    // single line.
    edit->trigger();
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(historyLines(), 1);
}

TEST_F(BrowserFixture, ASearchWithoutAHitSaysSoAndLeavesTheCursor) {
    ASSERT_NE(context.dataModule(), nullptr);
    insertStudy(601, 1, QDate(2024, 1, 10), QStringLiteral("W-10"));
    insertStudy(602, 2, QDate(2024, 2, 11), QStringLiteral("K-20"));
    TfrmLomira window(context, [](int) {}, {});
    window.startBrowsing();
    // Row 1 and not 0, so that a failed search which moved the cursor back to the top would be
    // noticed.
    window.setCurrentRow(1);

    prompt.answer(QStringLiteral("fosfor"));
    window.search();
    EXPECT_EQ(window.currentRow(), 1);
    EXPECT_EQ(prompt.messages().back(), QStringLiteral("Nie znaleziono danych zawierających „fosfor”"));

    // The hit lies above the cursor, so search() has to look from the top. K-20 below it does not
    // match, so searchNext() finds nothing and gives its own wording, "no further data" instead of
    // "not found".
    prompt.answer(QStringLiteral("w-"));
    window.search();
    EXPECT_EQ(window.currentRow(), 0);
    window.searchNext();
    EXPECT_EQ(window.currentRow(), 0);
    EXPECT_EQ(prompt.messages().back(), QStringLiteral("Nie ma dalszych danych zawierających „w-”"));
}

// Runs a table of searches in one open dialog. The window's cursor moves while the dialog stays
// open, so every result can be read at once.
TEST_F(BrowserFixture, AdvancedSearchMatchesOneColumnAsAskedAndSaysWhenNothingMatches) {
    ASSERT_NE(context.dataModule(), nullptr);
    insertSearchedStudies();
    TfrmLomira window(context, [](int) {}, {});
    window.startBrowsing();
    QAction* advanced = actionNamed(window, QStringLiteral("Wyszukiwanie zaawansowane"));
    ASSERT_NE(advanced, nullptr);
    EXPECT_TRUE(window.listView()->actions().contains(advanced));

    // The cases share one cursor and run in order. When nothing matches, `symbol` is therefore
    // where the previous case left the cursor, and moving or removing a case changes what the
    // following ones should expect.
    struct Case {
        int column;
        const char* text;
        StudyLocate::Match match;
        bool caseSensitive;
        bool first; // "Znajdź pierwszy", else "Znajdź następny"
        const char* symbol; // where the cursor stands afterwards
        const char* message; // told when nothing matched, else empty
    };
    // With "w-" at the start of the symbol, the first search stops at W-10, the next skips K-20
    // and stops at W-30, and a third finds nothing. Case-sensitive "w-" matches no symbol. "K-2"
    // is only part of "K-20", so a whole match refuses it, and "zot" lies inside "Azot" but does
    // not begin it.
    const Case cases[] = {
        {StudyListModel::cSymbol, "w-", StudyLocate::mStart, false, true, "W-10", ""},
        {StudyListModel::cSymbol, "w-", StudyLocate::mStart, false, false, "W-30", ""},
        {StudyListModel::cSymbol, "w-", StudyLocate::mStart, false, false, "W-30",
         "Nie ma dalszych danych zawierających „w-”"},
        {StudyListModel::cSymbol, "w-", StudyLocate::mStart, true, true, "W-30",
         "Nie znaleziono danych zawierających „w-”"},
        {StudyListModel::cSymbol, "K-2", StudyLocate::mWhole, false, true, "W-30",
         "Nie znaleziono danych zawierających „K-2”"},
        {StudyListModel::cSymbol, "k-20", StudyLocate::mWhole, false, true, "K-20", ""},
        {StudyListModel::cSubstancja, "zot", StudyLocate::mAnyPart, false, true, "W-10", ""},
        {StudyListModel::cSubstancja, "zot", StudyLocate::mStart, false, true, "W-10",
         "Nie znaleziono danych zawierających „zot”"},
        {StudyListModel::cData, "-03-", StudyLocate::mAnyPart, false, true, "W-30", ""},
        {StudyListModel::cId, "602", StudyLocate::mWhole, false, true, "K-20", ""},
    };
    whenModal<StudyLocateDialog>([&](StudyLocateDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wyszukiwanie zaawansowane"));
        for (const Case& c : cases) {
            // Remembered so that each case can require exactly one new message, or none when the
            // search succeeds.
            const std::size_t told = prompt.shown().size();
            // Columns and match kinds are chosen by the value stored with each entry, so the order
            // of the entries in the boxes does not matter here.
            dialog.columnBox()->setCurrentIndex(dialog.columnBox()->findData(c.column));
            dialog.textEdit()->setText(QString::fromUtf8(c.text));
            dialog.matchBox()->setCurrentIndex(dialog.matchBox()->findData(c.match));
            dialog.caseBox()->setChecked(c.caseSensitive);
            (c.first ? dialog.findFirstButton() : dialog.findNextButton())->click();
            EXPECT_EQ(window.listModel()->rowAt(window.currentRow())->symbol,
                      QString::fromUtf8(c.symbol))
                << c.text;
            const QString message = QString::fromUtf8(c.message);
            ASSERT_EQ(prompt.shown().size(), told + (message.isEmpty() ? 0 : 1)) << c.text;
            if (!message.isEmpty()) {
                EXPECT_EQ(prompt.shown().back().text, message);
            }
        }
        dialog.accept();
    });
    advanced->trigger();
}
