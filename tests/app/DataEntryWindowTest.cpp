/*
 * Drives the data entry window through its own widgets and checks what reaches the study object
 * and the database. The usual path is: build a study, open a window on it, fill grid cells and
 * fields, accept, then read the same id into a second study object and often show that in a second
 * window. Questions are answered from a script and modal windows by a handler, so both must be
 * queued before the call that raises them. Grid rows count from 0 while study points and readings
 * count from 1, so grid row 2 is point 3.
 */
#include "DataEntryFixture.h"
#include "DriveWindow.h"
#include "EntryTypeCases.h"
#include "ScriptedPrompt.h"
#include "TestLogins.h"
#include "XlsxSheet.h"
#include "app/core/AppContext.h"
#include "app/entry/ui/BlankCoefficientsPanel.h"
#include "app/entry/ui/ChartTitlesPage.h"
#include "app/entry/ui/NormativeValuesPanel.h"
#include "app/entry/ui/TfrmDane.h"
#include "app/entry/ui/TfrmImportAB.h"
#include "app/settings/StartupSettings.h"
#include "charts/study/ui/TfrmOpcjeWykrShew.h"
#include "db/SqlStatement.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/groups/ui/TfrmWyborGrupy.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/SubstanceCurves.h"
#include "db/study/TLomira.h"
#include "reports/ui/TMyAdvGrid.h"
#include "reports/ui/TfrmPodglad.h"
#include "reports/ui/TfrmPrintMem.h"
#include "reports/ui/TfrmTLista.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

// Adds one substance, one method and one person to the base fixture, both as database rows and in
// the lists the window chooses from. The ids 3, 4 and 1 used throughout the tests come from here.
struct DataEntryWindow : lomira::test::DataEntryFixture {
    void SetUp() override {
        DataEntryFixture::SetUp();
        // A fatal assertion leaves just the function it stands in, so a failure in the base setup
        // returns here normally. Without this check the inserts below would run on a fixture that
        // is not ready.
        if (HasFatalFailure())
            return;
        // The method row points to substance 3 through ID_WSK, so the substance is inserted before
        // it.
        ASSERT_NO_THROW(executeAll({"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (3, 'Azotany')",
                                    "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')",
                                    "INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, 'Kowalska')"}));
        // The ids and names repeat the rows just inserted. If the two drift apart, a choice made
        // on screen would no longer name the row that a test expects to be stored.
        know({substance(3, "Azotany", {{4, "UV"}})}, {person(1, "Kowalska")});
    }

    // Logins on, the administrator "Kowalska" (password "haslo") and the people given.
    void requireLogin(std::vector<TDaneOsoby> others, bool tiedToAuthors) {
        // The administrator takes id 1 at the front of the list, so people passed in need other
        // ids; the viewing test uses 2.
        others.insert(others.begin(), lomira::test::PersonWithLogin(1, QStringLiteral("Kowalska"),
                                                                    RightsLevel::Administrator));
        context.persons().setPersons(std::move(others));
        SecurityOptions options;
        options.logowanie_wymagane = true;
        options.tylko_swoje = tiedToAuthors;
        context.persons().setOptions(options);
    }

    // Distinct values in every column of the first `count` rows: a date in the
    // date column, the person (nobody in the second row) in the analyst column,
    // numbers elsewhere. Gives the grid's rows as typed.
    EntryRows typeRows(TfrmDane& window, int count) {
        // Column 0 is skipped, so typing begins at column 1. The kind of text is chosen by header
        // and not by position, which lets one helper serve study types whose columns differ.
        // Settings that add columns, such as the number of repeats, must therefore be made before
        // the call.
        TGridModel& cells = window.VsGrid().cells();
        for (int r = 0; r < count; ++r)
            for (int c = 1; c < cells.columnCount(); ++c) {
                const QString header = cells.header(c);
                // The whole part comes from the row and the fraction from the column, with a
                // decimal comma: row 0, column 2 gives "2,2" and row 2, column 3 gives "4,3". Some
                // tests below type one of these texts again by hand.
                QString text = QString::number(r + 2) + QStringLiteral(",") + QString::number(c);
                // The day is the row number plus one in May, so the dates are valid for up to 31
                // rows.
                if (header == QStringLiteral("Data analizy"))
                    text = QDate(2026, 5, r + 1).toString(QStringLiteral("dd.MM.yyyy"));
                else if (header == QStringLiteral("Analityk"))
                    text = r == 1 ? QStringLiteral("-") : context.persons().fullName(1).trimmed();
                cells.setCell(r, c, text);
            }
        // The rows are read back from the window instead of being collected in the loop, so they
        // have the same form as the rows a second window gives later and can be compared directly.
        return window.gridRows();
    }
};

TEST_F(DataEntryWindow, CurveEnteredInTheGridIsStoredAndReadBack) {
    auto s = study(cLomira, 10);
    TfrmDane window(context, *s);
    TGridModel& cells = window.VsGrid().cells();
    cells.setCell(0, 1, QStringLiteral("1"));
    cells.setCell(0, 2, QStringLiteral("0,1"));
    cells.setCell(1, 1, QStringLiteral("2"));
    cells.setCell(1, 2, QStringLiteral("0,2"));
    window.symbolEdit().setText(QStringLiteral("K-1"));
    window.accept();
    // On failure the texts of the prompts are printed, which tells why the window refused the
    // data.
    ASSERT_EQ(window.result(), QDialog::Accepted) << prompt.messages().join(u'|').toStdString();
    // The second object has not seen the window, so the values checked below can have come just
    // from the database.
    auto back = study(cLomira, 0);
    ASSERT_TRUE(back->Odczyt_bad(10));
    EXPECT_EQ(back->ile(), 2);
    EXPECT_DOUBLE_EQ(back->Punkt(2).wart_y, 0.2);
    EXPECT_EQ(back->symbol, QStringLiteral("K-1"));
}

// Row 2 is filled while rows 0 and 1 stay empty, so the first gap is the first row, called 1 in
// the message. The comma in the searched text keeps "wiersz 1," from also matching row 10 or 11.
TEST_F(DataEntryWindow, AGapKeepsTheWindowOpenAndTheStudyUntouched) {
    auto s = study(cShewhart, 11);
    TfrmDane window(context, *s);
    window.VsGrid().cells().setCell(2, 2, QStringLiteral("5"));
    window.accept();
    EXPECT_NE(window.result(), QDialog::Accepted);
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Niewłaściwe dane"));
    EXPECT_TRUE(prompt.shown().back().text.contains(QStringLiteral("wiersz 1,")));
    // A refused accept must not have copied part of the grid into the study.
    EXPECT_EQ(s->ile(), 0);
}

// The single measurement is valid, so the refusal comes from the standard deviation of 0 combined
// with the accepted flag. The flag in the study must stay off as well.
TEST_F(DataEntryWindow, AcceptedNormativeValuesNeedAPositiveSd) {
    auto s = study(cShewhart, 12);
    TfrmDane window(context, *s);
    window.VsGrid().cells().setCell(0, 2, QStringLiteral("5"));
    window.normativePanel().accepted().setChecked(true);
    window.normativePanel().sd().setText(QStringLiteral("0"));
    window.accept();
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.messages().last().contains(QStringLiteral("odchylenie standardowe")));
    EXPECT_FALSE(s->WartNorm.przyjete);
}

// Changes one input of each kind, a grid cell, a text field and a flag, and then agrees to drop
// the changes. The window is destroyed before the checks, so they also cover anything its
// destruction might write to the study.
TEST_F(DataEntryWindow, CancelLeavesEveryFieldAsItWas) {
    auto s = study(cShewhart, 13);
    s->Setile(1);
    s->Punkt(1).wart_y = 7;
    s->symbol = QStringLiteral("old");
    {
        TfrmDane window(context, *s);
        window.VsGrid().cells().setCell(0, 2, QStringLiteral("9"));
        window.symbolEdit().setText(QStringLiteral("new"));
        window.normativePanel().accepted().setChecked(true);
        prompt.answer(true);
        window.reject();
    }
    EXPECT_EQ(s->ile(), 1);
    EXPECT_DOUBLE_EQ(s->Punkt(1).wart_y, 7);
    EXPECT_EQ(s->symbol, QStringLiteral("old"));
    EXPECT_FALSE(s->WartNorm.przyjete);
}

// Logs in as a person with viewing rights and checks the lock in three places: the buttons, the
// input fields and accept() itself.
TEST_F(DataEntryWindow, ViewingOnlyLocksEveryInputAndHidesOk) {
    requireLogin({lomira::test::PersonWithLogin(2, QStringLiteral("Nowak"), RightsLevel::Viewing)},
                 true);
    ASSERT_TRUE(
        context.persons().checkCredentials(QStringLiteral("nowak"), QStringLiteral("haslo"), {}));

    auto s = study(cShewhart, 14);
    s->Setile(1);
    s->Punkt(1).wart_y = 3;
    TfrmDane window(context, *s);
    EXPECT_TRUE(window.blokada_edycji());
    // The captions are compared as stored in the button, so the OK button is looked for with its
    // mnemonic ampersand.
    for (const char* caption : {"O&K", "Wstaw RM", "...", "Nowa"}) {
        const auto buttons = window.findChildren<QPushButton*>();
        const auto button = std::find_if(buttons.begin(), buttons.end(), [&](QPushButton* b) {
            return b->text() == QString::fromUtf8(caption);
        });
        ASSERT_NE(button, buttons.end()) << caption;
        // A button may be hidden or disabled; either is enough. isVisibleTo is used because the
        // window is never shown here, and isVisible would then be false for every button and prove
        // nothing.
        EXPECT_FALSE((*button)->isVisibleTo(&window) && (*button)->isEnabled()) << caption;
    }
    EXPECT_FALSE(window.symbolEdit().isEnabled());
    EXPECT_FALSE(window.VsGrid().cells().CanModify(0, 2));
    // Calls accept() directly, since hiding the button alone would not stop another path to it.
    // Nothing may be stored under id 14 afterwards.
    window.accept();
    EXPECT_NE(window.result(), QDialog::Accepted);
    auto back = study(cShewhart, 0);
    EXPECT_FALSE(back->Odczyt_bad(14));
}

// Options unlike the program-wide defaults in every field.
TopcjeWykrShew ownMeanChartOptions() {
    // The upper texts hold Polish letters and a dash outside ASCII, so the round trip through the
    // database also covers the text encoding. The level number in the text, for example "dolna 2"
    // for index 1, shows when two levels are swapped.
    TopcjeWykrShew o;
    o.rysuj_srednia = false;
    o.rysuj_odchyl[0] = false;
    o.rysuj_odchyl[2] = false;
    for (int l = 0; l < 3; ++l) {
        o.opis_gorny[l] = QStringLiteral("górna %1 – ąę").arg(l + 1);
        o.opis_dolny[l] = QStringLiteral("dolna %1").arg(l + 1);
    }
    o.polozenie = 1;
    o.rysuj_wartosc_sredniej = true;
    o.rysuj_wartosci_granic = true;
    o.daty_na_osi_x = true;
    o.data_w_naglowku = false;
    return o;
}

// Types every option into the dialog and answers it.
void typeMeanChartOptions(TfrmOpcjeWykrShew& d, const TopcjeWykrShew& o, bool ok) {
    d.srednia()->setChecked(o.rysuj_srednia);
    // The dialog numbers its levels 1 to 3 while the option arrays run from 0 to 2, hence the l -
    // 1.
    for (int l = 1; l <= 3; ++l) {
        d.poziom(l)->setChecked(o.rysuj_odchyl[l - 1]);
        d.opisGorny(l)->setText(o.opis_gorny[l - 1]);
        d.opisDolny(l)->setText(o.opis_dolny[l - 1]);
    }
    d.polozenie()->setCurrentIndex(o.polozenie);
    d.wartoscSredniej()->setChecked(o.rysuj_wartosc_sredniej);
    d.wartosciGranic()->setChecked(o.rysuj_wartosci_granic);
    d.daty()->setChecked(o.daty_na_osi_x);
    d.dataWNaglowku()->setChecked(o.data_w_naglowku);
    // Closing comes last, because the dialog's fields must hold the full set of options when it is
    // accepted.
    ok ? d.accept() : d.reject();
}

// The card's own mean-chart options typed in their window are stored with the study, come
// back from the database, and show again when the card is reopened; a cancelled edit
// changes nothing.
TEST_F(DataEntryWindow, OwnMeanChartOptionsAreStoredAndReadBack) {
    const TopcjeWykrShew own = ownMeanChartOptions();
    auto s = study(cShewhart, 24);
    {
        TfrmDane window(context, *s);
        // The options alone do not make a valid card; three typed rows let the window be accepted.
        typeRows(window, 3);
        QPushButton* edit = window.mainChartTitles().ownOptionsButton();
        ASSERT_NE(edit, nullptr);
        // isHidden reports whether the button itself was hidden. isVisible would be false in any
        // case, as the window is not on screen.
        EXPECT_TRUE(edit->isHidden()) << "shown only for a card with options of its own";
        window.mainChartTitles().ownOptions()->setChecked(true);
        EXPECT_FALSE(edit->isHidden());
        // The handler is queued before the click, because the click does not return until the
        // modal options window has been closed.
        lomira::test::whenModal<TfrmOpcjeWykrShew>(
            [&](TfrmOpcjeWykrShew& d) { typeMeanChartOptions(d, own, true); });
        edit->click();
        ASSERT_TRUE(accepted(window));
    }
    auto back = study(cShewhart, 0);
    ASSERT_TRUE(back->Odczyt_bad(24));
    EXPECT_TRUE(back->nietypowe_opcje_shewh);
    EXPECT_EQ(back->Wewn_Opcje_wykr_shewh, own);

    // The second half starts from the stored study: the check box must be set without any typing,
    // and the options window must open with the stored values.
    TfrmDane again(context, *back);
    EXPECT_TRUE(again.mainChartTitles().ownOptions()->isChecked());
    lomira::test::whenModal<TfrmOpcjeWykrShew>([&](TfrmOpcjeWykrShew& d) {
        EXPECT_EQ(d.opcje(), own) << "the window shows the stored options";
        // Two fields are made to differ, the position from 1 to 0 and the second upper text to
        // empty, so that a cancelled edit that leaked into the card would show in the last
        // comparison.
        TopcjeWykrShew changed = own;
        changed.polozenie = 0;
        changed.opis_gorny[1].clear();
        typeMeanChartOptions(d, changed, false);
    });
    again.mainChartTitles().ownOptionsButton()->click();
    // Accepting stores the card once more. The third read therefore shows what the window held
    // after the cancelled edit, not just the values left from the first save.
    ASSERT_TRUE(accepted(again));
    auto third = study(cShewhart, 0);
    ASSERT_TRUE(third->Odczyt_bad(24));
    EXPECT_EQ(third->Wewn_Opcje_wykr_shewh, own);
}

// Runs the same administrator login with cards tied to their authors and then not tied. Editing is
// allowed both times, so the person list is locked by the option and not by a lack of rights.
TEST_F(DataEntryWindow, CardsTiedToTheirAuthorsKeepTheirPerson) {
    for (const bool tied : {true, false}) {
        requireLogin({}, tied);
        ASSERT_TRUE(context.persons().checkCredentials(QStringLiteral("kowalska"),
                                                       QStringLiteral("haslo"), {}));
        auto s = study(cShewhart, 15);
        TfrmDane window(context, *s);
        EXPECT_FALSE(window.blokada_edycji());
        EXPECT_EQ(window.personCombo().isEnabled(), !tied);
    }
}

// The selection covers the date and the measurement but not the analyst column. The analyst must
// still be cleared, otherwise a name without a measurement would stay in the row; the count of 0
// shows that the row no longer counts as a measurement.
TEST_F(DataEntryWindow, CuttingAMeasurementTakesItsAnalystAlong) {
    auto s = study(cShewhart, 16);
    // Set before the window is built, so that the grid has the analyst column and it is the last
    // one.
    s->WpisAnalitykow = true;
    TfrmDane window(context, *s);
    TMyAdvGrid& grid = window.VsGrid();
    TGridModel& cells = grid.cells();
    const int analyst = cells.columnCount() - 1;
    cells.setCell(0, 2, QStringLiteral("4,5"));
    cells.setCell(0, analyst, context.persons().fullName(1));
    grid.selectionModel()->select(QItemSelection(cells.index(0, 1), cells.index(0, 2)),
                                  QItemSelectionModel::ClearAndSelect);
    grid.cutCommand();
    EXPECT_EQ(cells.cell(0, 2), QString());
    EXPECT_EQ(cells.cell(0, analyst), QString());
    EXPECT_EQ(window.liczbaProb(), 0);
}

// Runs once for each entry of kEntryTypeCases, which gives the study type, the way of computing
// recovery and the number of repeats.
class DataEntryRoundTrip : public DataEntryWindow,
                           public ::testing::WithParamInterface<EntryTypeCase> {};

// What is typed into the window of each study type is stored, and a window
// opened on the study read back from the database shows the same cells.
TEST_P(DataEntryRoundTrip, TypedGridComesBackFromTheDatabase) {
    const EntryTypeCase& t = GetParam();
    // Each pair of type and way gets an id of its own: a type with value 3 is stored under 36, or
    // under 37 when the recovery way is zObjetosciRrow.
    const int id = 30 + static_cast<int>(t.typ) * 2 + (t.way == zObjetosciRrow ? 1 : 0);
    auto s = study(t.typ, id);
    // The way is set on the study before the window opens on it, as the grid's columns depend on
    // it.
    s->jak_Odzysk = t.way;
    EntryRows typed;
    {
        TfrmDane window(context, *s);
        // Repeats and the analyst option change the columns of the grid, so both are set before
        // the rows are typed. In the other order the new columns would be left empty.
        window.repeatsEdit().setValue(t.repeats);
        if (IsControlCard(t.typ))
            window.analystsPerMeasurement().setChecked(true);
        typed = typeRows(window, 3);
        ASSERT_TRUE(accepted(window));
    }
    auto back = study(t.typ, 0);
    ASSERT_TRUE(back->Odczyt_bad(id));
    EXPECT_EQ(back->ile(), 3);
    // The comparison is between two windows, cell by cell as text, so it covers both storing the
    // values and formatting them for display.
    TfrmDane again(context, *back);
    const EntryRows shown = again.gridRows();
    for (std::size_t r = 0; r < 3; ++r)
        EXPECT_EQ(shown[r], typed[r]) << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(Types, DataEntryRoundTrip, ::testing::ValuesIn(kEntryTypeCases),
                         EntryTypeCaseName);

// A study of two points stored with its readings, reopened and given one reading more.
class DataEntryAddedReading : public DataEntryWindow,
                              public ::testing::WithParamInterface<ReadingsCase> {};

TEST_P(DataEntryAddedReading, NewReadingsWaitToBeTypedAndAreStoredAsTyped) {
    const ReadingsCase& t = GetParam();
    constexpr int id = 60;
    {
        auto s = study(t.typ, id);
        TfrmDane window(context, *s);
        window.repeatsEdit().setValue(t.repeats);
        typeRows(window, 2);
        ASSERT_TRUE(accepted(window));
    }
    auto s = study(t.typ, 0);
    ASSERT_TRUE(s->Odczyt_bad(id));
    TfrmDane window(context, *s);
    const EntryRows before = window.gridRows();
    // One repeat more must append one column at the right end and leave the columns before it
    // alone.
    window.repeatsEdit().setValue(t.repeats + 1);
    TGridModel& cells = window.VsGrid().cells();
    // The last column index now equals the former row length. With five columns before and six
    // after, the added one has index 5, and mid(0, 5) gives the five old cells.
    const int added = cells.columnCount() - 1;
    ASSERT_EQ(added, before[0].size());
    for (std::size_t r = 0; r < 2; ++r) {
        EXPECT_EQ(window.gridRows()[r].mid(0, added), before[r]) << r;
        // The new cells must be blank and not 0, because a 0 would be taken for a typed reading.
        EXPECT_EQ(cells.cell(static_cast<int>(r), added), QString()) << r;
    }
    // Accepting with the blank cells is refused for the missing number; the same window is then
    // completed and accepted, so a refusal must leave it usable.
    window.accept();
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.messages().last().contains(QStringLiteral("brak liczby")));

    cells.setCell(0, added, QStringLiteral("7,5"));
    cells.setCell(1, added, QStringLiteral("8,5"));
    const EntryRows typed = window.gridRows();
    ASSERT_TRUE(accepted(window));
    auto back = study(t.typ, 0);
    ASSERT_TRUE(back->Odczyt_bad(id));
    EXPECT_EQ(back->ilepowt(), t.repeats + 1);
    // Readings are indexed from 1, so the added one sits at repeats + 1. Starting from three
    // repeats, the 8.5 typed in row 1 is reading 4 of point 2.
    EXPECT_DOUBLE_EQ(back->Punkt(2).odczyty.at(static_cast<std::size_t>(t.repeats + 1)), 8.5);
    TfrmDane again(context, *back);
    for (std::size_t r = 0; r < 2; ++r)
        EXPECT_EQ(again.gridRows()[r], typed[r]) << r;
}

INSTANTIATE_TEST_SUITE_P(Types, DataEntryAddedReading, ::testing::ValuesIn(kReadingsCases),
                         ReadingsCaseName);

// "Odrzuć" on the grid's cell, answering its question.
void rejectReading(TfrmDane& window, ScriptedPrompt& prompt, int row, int col) {
    // Takes grid coordinates counted from 0. The assertions in this helper end just the helper, so
    // the calling test goes on after a failure and its later checks may fail too.
    TMyAdvGrid& grid = window.VsGrid();
    // The current cell is what the menu acts on, so it is set before the menu is built.
    grid.setCurrentIndex(grid.cells().index(row, col));
    // The caller takes ownership of the menu; it has to live until the action has been triggered
    // below.
    const std::unique_ptr<QMenu> menu(grid.buildMenu());
    const QList<QAction*> actions = menu->actions();
    const auto reject = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
        return a->text() == QStringLiteral("Odrzuć");
    });
    ASSERT_NE(reject, actions.end());
    ASSERT_TRUE((*reject)->isEnabled());
    // Queued before the trigger, as the action asks its question while it runs.
    prompt.answer(true);
    (*reject)->trigger();
}

// A curve of three points with three readings; reading 2 of point 3 is rejected,
// then the rows change. The rejection stays with its value.
TEST_F(DataEntryWindow, ARejectedReadingTravelsWithItsValue) {
    // One way of changing the rows after the rejection, with the number of the point that must
    // carry the rejection afterwards.
    struct Case {
        const char* name;
        std::function<void(TfrmDane&)> edit;
        int rejectedPoint; // 0: none
    };
    // The rejection starts at point 3. A row above moves it to 4, a deleted row above moves it to
    // 2, and a row below leaves it at 3. Cutting the value removes the rejection, so in the last
    // case no point has one.
    const std::vector<Case> cases{
        {"row inserted above",
         [&](TfrmDane& w) {
             onRow(w, 0, &TPopupGrid::InsertRowAbove);
             // The inserted row is filled in x and all three readings, since an empty first row
             // would be a gap and the window would not accept it. The row inserted below needs no
             // values because nothing follows it.
             for (int c = 1; c <= 4; ++c)
                 w.VsGrid().cells().setCell(0, c, QStringLiteral("9"));
         },
         4},
        {"row deleted above", [&](TfrmDane& w) { onRow(w, 0, &TPopupGrid::DelRow); }, 2},
        {"row inserted below", [&](TfrmDane& w) { onRow(w, 2, &TPopupGrid::InsertRowBelow); }, 3},
        {"reading cut and typed again",
         [](TfrmDane& w) {
             TMyAdvGrid& grid = w.VsGrid();
             grid.selectionModel()->select(grid.cells().index(2, 3),
                                           QItemSelectionModel::ClearAndSelect);
             grid.cutCommand();
             // The text is the same as typeRows put there, 2 + 2 and column 3. The rejection must
             // stay away even though the value returns, as it went with the cut.
             grid.cells().setCell(2, 3, QStringLiteral("4,3"));
         },
         0},
    };
    int id = 90;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh id for each case, 91 to 94, keeps the cases from reading each other's study.
        auto s = study(cLomira, ++id);
        double rejectedValue = 0;
        {
            TfrmDane window(context, *s);
            window.repeatsEdit().setValue(3);
            typeRows(window, 3);
            // Column 1 is x and column 2 the first reading, so column 3 is reading 2; row 2 is
            // point 3.
            rejectReading(window, prompt, 2, 3);
            // CellValue takes the column first and then the row, the reverse of rejectReading. The
            // value is read before the edit, because afterwards it may stand in another row.
            rejectedValue = window.VsGrid().CellValue(3, 2);
            c.edit(window);
            ASSERT_TRUE(accepted(window));
        }
        auto back = study(cLomira, 0);
        ASSERT_TRUE(back->Odczyt_bad(id));
        // Goes through all readings of all points, so a rejection left behind at the old place is
        // found as well as a missing one at the new place.
        for (int i = 1; i <= back->ile(); ++i)
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(back->Punkt(i).odrzuc_odczyt.at(static_cast<std::size_t>(k)),
                          i == c.rejectedPoint && k == 2)
                    << "point " << i << ", reading " << k;
        if (c.rejectedPoint > 0) {
            // The flag alone could sit on the right point by chance; the value shows that both
            // moved together.
            EXPECT_DOUBLE_EQ(back->Punkt(c.rejectedPoint).odczyty[2], rejectedValue);
        }
    }
}

// Switching the recovery way changes the meaning of the columns, so it is refused while the grid
// has an error. After the refusal the radio button, the cells and the headers must all be as
// before, or the typed numbers would stand under the wrong headings.
TEST_F(DataEntryWindow, ARefusedSwitchOfTheRecoveryWayKeepsTheTypedGrid) {
    auto s = study(cKartaOdzysku, 70);
    TfrmDane window(context, *s);
    window.repeatsEdit().setValue(2);
    typeRows(window, 2);
    TGridModel& cells = window.VsGrid().cells();
    // One emptied cell in a complete grid makes the data invalid and so brings about the refusal.
    cells.setCell(1, 3, QString());
    const EntryRows typed = window.gridRows();
    const auto headers = [&cells] {
        QStringList h;
        for (int c = 0; c < cells.columnCount(); ++c)
            h << cells.header(c);
        return h;
    };
    // Taken as a copy before the switch; the lambda reads the live grid and is called again after
    // it.
    const QStringList shownHeaders = headers();
    const auto radios = window.findChildren<QRadioButton*>();
    const auto volumes = std::find_if(radios.begin(), radios.end(), [](QRadioButton* b) {
        return b->text() == QStringLiteral("Objętości i stężenia próby i wzorca");
    });
    ASSERT_NE(volumes, radios.end());

    (*volumes)->setChecked(true);
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Niewłaściwe dane"));
    EXPECT_FALSE((*volumes)->isChecked());
    EXPECT_EQ(window.gridRows(), typed);
    EXPECT_EQ(headers(), shownHeaders);

    // Fills the gap with the text typeRows had given this cell. The stored study must then still
    // use the way it had before the attempt.
    cells.setCell(1, 3, QStringLiteral("3,3"));
    const EntryRows mended = window.gridRows();
    ASSERT_TRUE(accepted(window));
    auto back = study(cKartaOdzysku, 0);
    ASSERT_TRUE(back->Odczyt_bad(70));
    EXPECT_EQ(back->jak_Odzysk, zeStezPW);
    TfrmDane again(context, *back);
    for (std::size_t r = 0; r < 2; ++r)
        EXPECT_EQ(again.gridRows()[r], mended[r]) << r;
}

// The grid has a fixed number of rows, so inserting one pushes the last row out. That is refused
// while the last row holds data, for a row above and a row below alike.
TEST_F(DataEntryWindow, NoRowIsInsertedWhileTheLastRowHoldsData) {
    auto s = study(cShewhart, 71);
    TfrmDane window(context, *s);
    TMyAdvGrid& grid = window.VsGrid();
    TGridModel& cells = grid.cells();
    cells.setCell(0, 2, QStringLiteral("1"));
    // A date without a measurement is enough for the row to count as filled.
    cells.setCell(kMaxPunktow - 1, 1, QStringLiteral("01.02.2026"));
    grid.setCurrentIndex(cells.index(0, 2));
    // Refused before the question: an unscripted question would fail the test.
    grid.InsertRowAbove();
    grid.InsertRowBelow();
    // Two attempts give two messages and no question; the cells checked below have not moved.
    ASSERT_EQ(prompt.shown().size(), 2U);
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Nie można wstawić wiersza"));
    EXPECT_EQ(cells.rowCount(), kMaxPunktow);
    EXPECT_EQ(cells.cell(0, 2), QStringLiteral("1"));
    EXPECT_EQ(cells.cell(kMaxPunktow - 1, 1), QStringLiteral("01.02.2026"));

    // Once the last row is empty the same insert goes through after a yes, and the value moves
    // from row 0 to row 1.
    cells.setCell(kMaxPunktow - 1, 1, QString());
    prompt.answer(true);
    grid.InsertRowAbove();
    EXPECT_EQ(cells.cell(1, 2), QStringLiteral("1"));
}

// February 31 has the right form but is not a day in the calendar, so checking the pattern alone
// would not do. A blank cell is accepted, as the date may be left out.
TEST_F(DataEntryWindow, ADateCellIsCheckedWhenItIsLeft) {
    auto s = study(cShewhart, 73);
    TfrmDane window(context, *s);
    TMyAdvGrid& grid = window.VsGrid();
    EXPECT_FALSE(grid.acceptInput(0, 1, QStringLiteral("31.02.2026")));
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("To nie jest data : 31.02.2026"));
    EXPECT_TRUE(grid.acceptInput(0, 1, QStringLiteral("28.02.2026")));
    EXPECT_TRUE(grid.acceptInput(1, 1, QStringLiteral(" ")));
    // Still one message: the two accepted inputs were silent.
    EXPECT_EQ(prompt.shown().size(), 1U);
}

TEST_F(DataEntryWindow, CancelAsksOnlyWhenSomethingChanged) {
    auto s = study(cShewhart, 72);
    s->Setile(1);
    s->Punkt(1).wart_y = 7;
    {
        // Nothing changed: no question (an unscripted one would fail the test).
        TfrmDane window(context, *s);
        // The window has to be shown, because visibility is what tells whether it closed. The
        // dialog result does not help, being Rejected both before and after reject().
        window.show();
        window.reject();
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(prompt.shown().empty());
    }
    const std::vector<std::pair<const char*, std::function<void(TfrmDane&)>>> edits{
        {"grid cell", [](TfrmDane& w) { w.VsGrid().cells().setCell(0, 2, QStringLiteral("9")); }},
        {"symbol", [](TfrmDane& w) { w.symbolEdit().setText(QStringLiteral("K-2")); }},
        {"normative flag", [](TfrmDane& w) { w.normativePanel().accepted().setChecked(true); }},
    };
    // Each of the three edits is tried with a no and then a yes, in a new window. A no must leave
    // the window open and a yes must close it.
    for (const auto& [name, edit] : edits)
        for (const bool close : {false, true}) {
            SCOPED_TRACE(name);
            TfrmDane window(context, *s);
            window.show();
            edit(window);
            prompt.answer(close);
            window.reject();
            EXPECT_EQ(prompt.shown().back().kind, QStringLiteral("question"));
            EXPECT_EQ(window.isVisible(), !close);
        }
    // Three edits with two answers each make six questions. An edit that went unnoticed would
    // leave its answer in the queue.
    EXPECT_TRUE(prompt.allAnswersUsed());
    EXPECT_DOUBLE_EQ(s->Punkt(1).wart_y, 7);
}

// Follows the names of the substance and method from the choice on screen into the grid headers,
// the chart's axis titles, the exported sheet and the stored study.
TEST_F(DataEntryWindow, ANewStudyNamesTheSubstanceAndMethodChosenOnScreen) {
    TSubstan substance;
    substance.id = 3;
    substance.nazwa = QStringLiteral("Azotany");
    // Differs from the substance's name, so the test shows which of the two is used for the x
    // heading.
    substance.nazwa_X = QStringLiteral("Azot azotanowy");
    substance.jm = QStringLiteral("mg/l");
    Tmetoda method;
    method.id = 4;
    method.nazwa = QStringLiteral("UV");
    method.nazwa_y = QStringLiteral("Absorbancja");
    method.jm_y = QStringLiteral("A");
    substance.metody = {method};
    // Makes method 4 the default. The test picks just the substance on screen, and the method has
    // to follow from this.
    substance.id_def_met = 4;
    context.lista_wskaznikow().setSubstances({substance});
    TLomira s(context.studyEnvironment(), *db, *persons, settings.repeatedCardAbsoluteR);
    // The study is built by hand and not by the fixture's helper: it is cleared first, then given
    // its id and its texts. Clearing later would put the id at risk.
    s.Clear();
    s.id = 73;
    s.Wstaw_napisy();

    TfrmDane window(context, s);
    window.substanceCombo().setCurrentIndex(0);
    window.repeatsEdit().setValue(3);
    TGridModel& cells = window.VsGrid().cells();
    // A header is made of name and unit on separate lines, and reading columns add the reading's
    // number. Column 3 is the second reading, hence "2 odczyt". The axis titles join the same
    // parts with a space.
    EXPECT_EQ(cells.header(1), QStringLiteral("Azot azotanowy\nmg/l"));
    EXPECT_EQ(cells.header(3), QStringLiteral("Absorbancja\nA\n2 odczyt"));
    EXPECT_EQ(window.mainChartTitles().axisEdit(ChartTitlesPage::axisX).text(),
              QStringLiteral("Azot azotanowy mg/l"));
    EXPECT_EQ(window.mainChartTitles().axisEdit(ChartTitlesPage::axisY).text(),
              QStringLiteral("Absorbancja A"));

    typeRows(window, 2);
    // Row 1, column 3 is reading 2 of point 2, which is checked in the stored study at the end.
    // The sheet is saved with this rejection in place.
    rejectReading(window, prompt, 1, 3);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dane.xlsx"));
    ASSERT_TRUE(window.saveXlsx(path));
    const QJsonObject sheet =
        lomira::test::DescribeXlsxSheet(path)[QStringLiteral("cells")].toObject();
    // Grid column 0 goes to sheet column A, so header 1 is expected in B1 and header 3 in D1.
    EXPECT_EQ(sheet[QStringLiteral("B1")].toObject()[QStringLiteral("value")].toString(),
              cells.header(1));
    EXPECT_EQ(sheet[QStringLiteral("D1")].toObject()[QStringLiteral("value")].toString(),
              cells.header(3));

    ASSERT_TRUE(accepted(window));
    TLomira back(context.studyEnvironment(), *db, *persons, settings.repeatedCardAbsoluteR);
    ASSERT_TRUE(back.Odczyt_bad(73));
    EXPECT_EQ(back.id_substan, 3);
    EXPECT_EQ(back.id_metody, 4);
    EXPECT_TRUE(back.Punkt(2).odrzuc_odczyt[2]);
}

// Normative values left at 0 are stored as the least value the store allows.
TEST_F(DataEntryWindow, StoredZeroNormativeValuesShowAsZero) {
    for (const Ttyp_danych typ : {cShewhart, cKartaZakresu, cKartaProbPowtorz}) {
        SCOPED_TRACE(static_cast<int>(typ));
        // The type's number is added so that the three studies do not share an id.
        const int id = 80 + static_cast<int>(typ);
        {
            auto s = study(typ, id);
            TfrmDane window(context, *s);
            typeRows(window, 1);
            ASSERT_TRUE(accepted(window));
        }
        auto back = study(typ, 0);
        ASSERT_TRUE(back->Odczyt_bad(id));
        TfrmDane again(context, *back);
        const auto fields = again.normativePanel().findChildren<QLineEdit*>();
        // Without this check an empty list of fields would let the loop below pass without testing
        // anything.
        ASSERT_FALSE(fields.empty());
        // The small stored stand for zero must not appear in the fields, where a user could take
        // it for a real value.
        for (const QLineEdit* field : fields)
            EXPECT_EQ(field->text(), QStringLiteral("0"));
    }
}

// Substance 3 has two reference materials and two stored curves.
struct DataEntryWithStoredData : DataEntryWindow {
    void SetUp() override {
        DataEntryWindow::SetUp();
        // The two materials differ in value, SD, R and RPROC, and the two curves in date, A and B,
        // so a test can tell which row was taken and from which column. The curves use ids 50 and
        // 51, clear of the ids that the tests in this fixture store.
        ASSERT_NO_THROW(executeAll(
            {"INSERT INTO WZORCE (ID, ID_WSK, SYMBOL, FIRMA, WARTOSC, SD, R, RPROC) "
             "VALUES (1, 3, 'CRM-A', 'Firma', 10.5, 0.25, 0.7, 6.5)",
             "INSERT INTO WZORCE (ID, ID_WSK, SYMBOL, WARTOSC, SD, R, RPROC) "
             "VALUES (2, 3, 'CRM-B', 20, 0.5, 1.5, 7.5)",
             "INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, ID_OSOBY, DATA, SYMBOL, A, B) "
             "VALUES (50, 0, 3, 4, 1, '2026-01-10', 'K1', 0.0123456789, 1.98765432)",
             "INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, ID_OSOBY, DATA, SYMBOL, A, B) "
             "VALUES (51, 0, 3, 4, 1, '2026-03-01', 'K2', 0.5, 2)"}));
    }
};

TEST_F(DataEntryWithStoredData, ReferenceMaterialFillsTheNormativeValues) {
    auto s = study(cKartaProbPowtorz, 20);
    // With the range shown in percent, the range field must take RPROC, 7.5 for the second
    // material, and not R, which is 1.5.
    s->RozstepProcnaWykr = true;
    TfrmDane window(context, *s);
    // The list window runs modally: choose the second material once it shows.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* list = qobject_cast<TfrmTLista*>(w); list != nullptr && list->isVisible()) {
                EXPECT_EQ(list->windowTitle(), QStringLiteral("Wybierz wzorzec"));
                list->Lista().setCurrentRow(1);
                list->accept();
            }
    });
    window.insertReferenceMaterial();
    NormativeValuesPanel& panel = window.normativePanel();
    EXPECT_EQ(panel.mean().text(), QStringLiteral("20"));
    EXPECT_EQ(panel.sd().text(), QStringLiteral("0,5"));
    ASSERT_NE(panel.rangeMean(), nullptr);
    EXPECT_EQ(panel.rangeMean()->text(), QStringLiteral("7,5"));
}

TEST_F(DataEntryWithStoredData, ASubstanceWithoutMaterialsIsTold) {
    auto s = study(cShewhart, 21);
    // No material is stored for substance 99, so the window reports this in a message and no list
    // has to be answered.
    s->id_substan = 99;
    TfrmDane window(context, *s);
    window.insertReferenceMaterial();
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Nie można wstawić wzorca"));
    EXPECT_EQ(prompt.shown().back().text,
              QStringLiteral("brak zarejestrowanych wzorców dla badanej substancji"));
}

// Of the four groups, the second has another method and the third another type, so the chooser for
// this card must list two: "Roczna" and "Nieobliczona".
TEST_F(DataEntryWithStoredData, GroupOfCardsFillsAndAcceptsTheNormativeValues) {
    ASSERT_NO_THROW(executeAll(
        {"INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (5, 3, 'VIS')",
         "INSERT INTO GRUPY (ID, TYP, ID_WSK, ID_METODY, OPIS, DATA, WYLICZ_SR, WYLICZ_SD) "
         "VALUES (1, 1, 3, 4, 'Roczna', '2026-01-05', 10.02, 0.258)",
         "INSERT INTO GRUPY (ID, TYP, ID_WSK, ID_METODY, OPIS, DATA, WYLICZ_SR, WYLICZ_SD) "
         "VALUES (2, 1, 3, 5, 'Inna metoda', '2026-01-06', 30, 3)",
         "INSERT INTO GRUPY (ID, TYP, ID_WSK, ID_METODY, OPIS, DATA, WYLICZ_SR, WYLICZ_SD) "
         "VALUES (3, 3, 3, 4, 'Ślepe', '2026-01-07', 0.01, 0.002)",
         "INSERT INTO GRUPY (ID, TYP, ID_WSK, ID_METODY, OPIS, DATA) "
         "VALUES (4, 1, 3, 4, 'Nieobliczona', '2026-01-08')"}));
    auto s = study(cShewhart, 22);
    TfrmDane window(context, *s);
    NormativeValuesPanel& panel = window.normativePanel();
    ASSERT_FALSE(panel.accepted().isChecked());
    int listed = 0;
    const auto choose = [&listed](const QString& opis) {
        // The description is captured by value because the handler runs after this lambda has
        // returned. The row count goes out by reference, to a variable that outlives both windows.
        lomira::test::whenModal<TfrmWyborGrupy>([&listed, opis](TfrmWyborGrupy& chooser) {
            listed = chooser.lista().rowCount();
            // Selects by the text in column 1, so the test does not depend on the order of the
            // list.
            for (int r = 0; r < chooser.lista().rowCount(); ++r)
                if (chooser.lista().item(r, 1)->text() == opis)
                    chooser.lista().selectRow(r);
            chooser.wybierz();
        });
    };
    // A group without computed values leaves the panel as it was.
    choose(QStringLiteral("Nieobliczona"));
    window.insertGroup();
    EXPECT_EQ(listed, 2);
    EXPECT_FALSE(panel.accepted().isChecked());
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().text,
              QStringLiteral("Nie wyliczono wartości normatywnych wybranej grupy"));
    choose(QStringLiteral("Roczna"));
    window.insertGroup();
    EXPECT_EQ(panel.mean().text(), QStringLiteral("10,02"));
    EXPECT_EQ(panel.sd().text(), QStringLiteral("0,258"));
    EXPECT_TRUE(panel.accepted().isChecked());
    // The values from the group do not replace measurements; the card needs rows before it can be
    // accepted.
    typeRows(window, 3);
    ASSERT_TRUE(accepted(window));
    auto back = study(cShewhart, 0);
    ASSERT_TRUE(back->Odczyt_bad(22));
    EXPECT_TRUE(back->WartNorm.przyjete);
    EXPECT_DOUBLE_EQ(back->WartNorm.srednia1, 10.02);
    EXPECT_DOUBLE_EQ(back->WartNorm.odchyl1, 0.258);
}

// A range card has two pairs of normative values. WYLICZ_SR and WYLICZ_SD go to the first, 10 and
// 0.8, and WYLICZ_SRG and WYLICZ_SDG to the second, 90 and 7.2; four different numbers expose a
// mix-up.
TEST_F(DataEntryWithStoredData, GroupOfRangeCardsFillsBothRanges) {
    ASSERT_NO_THROW(executeAll(
        {"INSERT INTO GRUPY (ID, TYP, ID_WSK, ID_METODY, OPIS, DATA, WYLICZ_SR, WYLICZ_SD, "
         "WYLICZ_SRG, WYLICZ_SDG) VALUES (5, 4, 3, 4, 'Zakresy', '2026-01-05', 10, 0.8, 90, "
         "7.2)"}));
    auto s = study(cKartaZakresu, 23);
    TfrmDane window(context, *s);
    lomira::test::whenModal<TfrmWyborGrupy>([](TfrmWyborGrupy& chooser) {
        chooser.lista().selectRow(0);
        chooser.wybierz();
    });
    window.insertGroup();
    typeRows(window, 3);
    ASSERT_TRUE(accepted(window));
    auto back = study(cKartaZakresu, 0);
    ASSERT_TRUE(back->Odczyt_bad(23));
    EXPECT_TRUE(back->WartNorm.przyjete);
    EXPECT_DOUBLE_EQ(back->WartNorm.srednia1, 10);
    EXPECT_DOUBLE_EQ(back->WartNorm.odchyl1, 0.8);
    EXPECT_DOUBLE_EQ(back->WartNorm.srednia2, 90);
    EXPECT_DOUBLE_EQ(back->WartNorm.odchyl2, 7.2);
}

// K1 is dated January and K2 March, so K1 comes first. A substance without curves gives an empty
// list and no error.
TEST_F(DataEntryWithStoredData, CurvesOfTheSubstanceAreReadOldestFirst) {
    const std::vector<SavedCurve> curves = ReadSubstanceCurves(*db, 3);
    ASSERT_EQ(curves.size(), 2U);
    EXPECT_EQ(curves[0].symbol, QStringLiteral("K1"));
    EXPECT_DOUBLE_EQ(curves[1].b, 2);
    EXPECT_TRUE(ReadSubstanceCurves(*db, 99).empty());
}

// Row 1 of the import list is the newer curve K2, with A = 0.5 and B = 2. The stored numbers must
// appear in the fields with a decimal comma.
TEST_F(DataEntryWithStoredData, ImportTakesTheChosenCurvesLine) {
    auto s = study(cKartaProbSlepych, 24);
    TfrmDane window(context, *s);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* import = qobject_cast<TfrmImportAB*>(w); import && import->isVisible()) {
                EXPECT_EQ(import->table().rowCount(), 2);
                import->table().selectRow(1);
                import->accept();
            }
    });
    window.importCoefficients();
    EXPECT_EQ(window.blankCoefficients().a().text(), QStringLiteral("0,5"));
    EXPECT_EQ(window.blankCoefficients().b().text(), QStringLiteral("2"));
}

// Leading zeros are not significant digits: 0.0123456789 keeps 123457 after rounding and
// 1.98765432 keeps 198765.
TEST_F(DataEntryWithStoredData, ImportedCoefficientsKeepSixSignificantDigits) {
    auto s = study(cKartaProbSlepych, 22);
    TfrmDane window(context, *s);
    window.blankCoefficients().insertCoefficients(0.0123456789, 1.98765432);
    EXPECT_EQ(window.blankCoefficients().a().text(), QStringLiteral("0,0123457"));
    EXPECT_EQ(window.blankCoefficients().b().text(), QStringLiteral("1,98765"));
}

TEST_F(DataEntryWithStoredData, AnalystChosenInTheGridIsStoredWithTheMeasurement) {
    // Replaces the list from the setup, as the test needs a second person to choose.
    context.persons().setPersons({person(1, "Kowalska"), person(2, "Nowak")});
    auto s = study(cShewhart, 23);
    TfrmDane window(context, *s);
    window.analystsPerMeasurement().setChecked(true);
    TGridModel& cells = window.VsGrid().cells();
    // Read after the option is switched on, since the option is what adds the analyst as the last
    // column.
    const int analystColumn = cells.columnCount() - 1;
    EXPECT_EQ(cells.header(analystColumn), QStringLiteral("Analityk"));
    cells.setCell(0, 1, QStringLiteral("01.02.2026"));
    cells.setCell(0, 2, QStringLiteral("4,5"));
    cells.setCell(0, analystColumn, context.persons().fullName(2));
    // The second row has no date and "-" for the analyst. It must still be stored, with 0 as the
    // person's id.
    cells.setCell(1, 2, QStringLiteral("4,7"));
    cells.setCell(1, analystColumn, QStringLiteral("-"));
    window.accept();
    ASSERT_EQ(window.result(), QDialog::Accepted) << prompt.messages().join(u'|').toStdString();
    auto back = study(cShewhart, 0);
    ASSERT_TRUE(back->Odczyt_bad(23));
    EXPECT_TRUE(back->WpisAnalitykow);
    EXPECT_EQ(back->Punkt(1).id_osoby, 2);
    EXPECT_EQ(back->Punkt(2).id_osoby, 0);
}

} // namespace

// The report is computed from what is on screen, before anything is saved, so the study must still
// have no points at the end.
TEST_F(DataEntryWindow, InformationButtonComputesTheCardAsTyped) {
    auto s = study(cShewhart, 13);
    TfrmDane window(context, *s);
    TGridModel& cells = window.VsGrid().cells();
    const char* values[] = {"10", "12", "11", "13", "14"};
    for (int r = 0; r < 5; ++r)
        cells.setCell(r, 2, QString::fromLatin1(values[r]));
    QPushButton* info = nullptr;
    // The caption must be exactly "i"; searching for the letter within captions would find other
    // buttons.
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("i"))
            info = b;
    ASSERT_NE(info, nullptr);
    QStringList shown;
    // Queued before the click, which returns once the report is closed. The lines are copied out
    // first because the report may be gone by then.
    QTimer::singleShot(0, [&shown] {
        auto* report = qobject_cast<TfrmPrintMem*>(QApplication::activeModalWidget());
        if (!report)
            return;
        EXPECT_EQ(report->windowTitle(), QStringLiteral("Informacja"));
        shown = report->lines();
        report->reject();
    });
    // The deviations from 12 are -2, 0, -1, 1 and 2, with squares adding to 10; divided by 4 this
    // is 2.5. Three times its root is 4.743, which gives the limits in four significant digits.
    info->click();
    // Mean 12, s = sqrt(2.5): the 3 s limits are 7.257 and 16.74.
    EXPECT_TRUE(shown.contains(QStringLiteral(" Średnia =           12")))
        << shown.join(u'\n').toStdString();
    EXPECT_FALSE(shown.filter(QStringLiteral(" Granice 3 SD     7,257          16,74")).isEmpty())
        << shown.join(u'\n').toStdString();
    EXPECT_EQ(s->ile(), 0);
}

namespace {

// Closes the report preview that an outlier button shows.
void closeOutlierReport() {
    lomira::test::whenModal<TfrmPodglad>([](TfrmPodglad& preview) { preview.reject(); });
}

} // namespace

// The third value, 14, lies 3.9 from its nearest neighbour in a range of 4.1, while the other five
// lie within 0.2. On a mean card an agreed rejection removes the measurement from the table
// instead of marking it.
TEST_F(DataEntryWindow, DixonOnAMeanCardDeletesTheOutlyingMeasurementWhenTheUserAgrees) {
    auto s = study(cShewhart, 20);
    const std::vector<double> values{10, 10.1, 14, 9.9, 10.05, 9.95};
    s->Setile(static_cast<int>(values.size()));
    for (int i = 1; i <= s->ile(); ++i)
        s->Punkt(i).wart_y = values[static_cast<std::size_t>(i - 1)];
    TfrmDane window(context, *s);
    prompt.answer(true);
    closeOutlierReport();
    window.screenOutliers(OutlierTest::Dixon);
    ASSERT_GE(prompt.shown().size(), 2u);
    // The last prompt is the notice that the work is done, so the question is the one before it.
    const auto question = prompt.shown()[prompt.shown().size() - 2];
    EXPECT_EQ(question.caption, QStringLiteral("Potwierdzenie"));
    EXPECT_TRUE(question.text.startsWith(
        QStringLiteral("Następujące próby należy odrzucić:\nnr    \twartość\n3    \t14")));
    EXPECT_TRUE(question.text.endsWith(QStringLiteral("Usunąć wyniki z  tabeli?")));
    EXPECT_EQ(prompt.shown().back().text, QStringLiteral("Wykonane"));
    EXPECT_EQ(window.liczbaProb(), 5);
    ASSERT_TRUE(accepted(window));
    auto back = study(cShewhart, 0);
    ASSERT_TRUE(back->Odczyt_bad(20));
    ASSERT_EQ(back->ile(), 5);
    // The remaining values keep their order and close up, so the former fourth value is now point
    // 3.
    const std::vector<double> kept{10, 10.1, 9.9, 10.05, 9.95};
    for (int i = 1; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(back->Punkt(i).wart_y, kept[static_cast<std::size_t>(i - 1)]) << i;
}

// The same six values with the other test and a no. All six must be stored, 14 included.
TEST_F(DataEntryWindow, DeclinedRejectionLeavesTheMeasurements) {
    auto s = study(cShewhart, 21);
    const std::vector<double> values{10, 10.1, 14, 9.9, 10.05, 9.95};
    s->Setile(static_cast<int>(values.size()));
    for (int i = 1; i <= s->ile(); ++i)
        s->Punkt(i).wart_y = values[static_cast<std::size_t>(i - 1)];
    TfrmDane window(context, *s);
    prompt.answer(false);
    closeOutlierReport();
    window.screenOutliers(OutlierTest::Grubbs);
    // Shows that the outlier was found and the question asked; otherwise the values would be
    // unchanged for the wrong reason.
    EXPECT_TRUE(prompt.allAnswersUsed());
    ASSERT_TRUE(accepted(window));
    auto back = study(cShewhart, 0);
    ASSERT_TRUE(back->Odczyt_bad(21));
    EXPECT_EQ(back->ile(), 6);
    EXPECT_DOUBLE_EQ(back->Punkt(3).wart_y, 14);
}

TEST_F(DataEntryWindow, GrubbsOnACurveFlagsExactlyTheOutlyingReadings) {
    auto s = study(cLomira, 22);
    s->Setile_powt(5);
    s->Setile(2);
    const std::vector<std::vector<double>> readings{{0.10, 0.11, 0.12, 0.11, 0.10},
                                                    {0.20, 0.21, 0.20, 0.21, 0.90}};
    for (int i = 1; i <= 2; ++i) {
        s->Punkt(i).wart_x = i;
        const auto& r = readings[static_cast<std::size_t>(i - 1)];
        // Readings are stored from index 1, so the copy starts one place after begin().
        std::copy(r.begin(), r.end(), s->Punkt(i).odczyty.begin() + 1);
        s->Punkt(i).wart_y = s->SredniY(i);
    }
    // Screening sets the flags anew and does not add to the old ones, so this one must be gone
    // afterwards.
    s->Punkt(1).odrzuc_odczyt[3] = true; // rejected by hand before, cleared by the test
    TfrmDane window(context, *s);
    prompt.answer(true);
    closeOutlierReport();
    window.screenOutliers(OutlierTest::Grubbs);
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().text,
              QStringLiteral("Odrzucić odczyty nie spełniające testu Grubbsa"));
    ASSERT_TRUE(accepted(window));
    auto back = study(cLomira, 0);
    ASSERT_TRUE(back->Odczyt_bad(22));
    // Checks all ten flags; reading 5 of point 2 alone may be set, and its value must still be
    // stored.
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(back->Punkt(i).odrzuc_odczyt.at(static_cast<std::size_t>(k)),
                      i == 2 && k == 5)
                << i << "," << k;
    EXPECT_DOUBLE_EQ(back->Punkt(2).odczyty[5], 0.90);
}

// A range card keeps its two values in wart_x and wart_y, and their rejection flags at index 1 and
// 2. The outlier is the 5 in the first value of point 4, so its partner 9.2 must stay unflagged.
TEST_F(DataEntryWindow, DixonOnARangeCardFlagsTheRangeValue) {
    auto s = study(cKartaZakresu, 23);
    const std::vector<std::pair<double, double>> values{{1, 9}, {1.1, 9.1}, {1.2, 9.05}, {5, 9.2}};
    s->Setile(4);
    for (int i = 1; i <= 4; ++i) {
        s->Punkt(i).wart_x = values[static_cast<std::size_t>(i - 1)].first;
        s->Punkt(i).wart_y = values[static_cast<std::size_t>(i - 1)].second;
    }
    TfrmDane window(context, *s);
    prompt.answer(true);
    closeOutlierReport();
    window.screenOutliers(OutlierTest::Dixon);
    ASSERT_GE(prompt.shown().size(), 2u);
    const QString question = prompt.shown()[prompt.shown().size() - 2].text;
    // Point 4 with the value 5 must be the first entry under the heading of the first range. The
    // question offers to mark values as rejected, not to delete them, so the 5 is still stored.
    EXPECT_TRUE(question.startsWith(QStringLiteral("Zakres 10\nnr    wartość\n") +
                                    QString(32, '-') + QStringLiteral("\n4    \t5")));
    EXPECT_TRUE(question.endsWith(QStringLiteral("Zaznaczyć wyniki jako odrzucone?")));
    ASSERT_TRUE(accepted(window));
    auto back = study(cKartaZakresu, 0);
    ASSERT_TRUE(back->Odczyt_bad(23));
    EXPECT_TRUE(back->Punkt(4).odrzuc_odczyt[1]);
    EXPECT_FALSE(back->Punkt(4).odrzuc_odczyt[2]);
    EXPECT_FALSE(back->Punkt(1).odrzuc_odczyt[1]);
    EXPECT_DOUBLE_EQ(back->Punkt(4).wart_x, 5);
}

// Two measurements are below the minimum of three. The refusal is one message, with no question
// and no report, which is why nothing is queued here.
TEST_F(DataEntryWindow, DixonOnACardOfTwoMeasurementsIsRefused) {
    auto s = study(cShewhart, 24);
    s->Setile(2);
    s->Punkt(1).wart_y = 1;
    s->Punkt(2).wart_y = 2;
    TfrmDane window(context, *s);
    window.screenOutliers(OutlierTest::Dixon);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("Nie można przeprowadzić testu Dixona"));
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("potrzebne są co najmniej 3 próby"));
}
