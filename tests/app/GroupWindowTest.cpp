/*
 * Drives the group window and the group chooser over a fresh temporary database and checks what
 * they show, store and refuse. The fixture stores one mean card group and three cards, and the
 * tests then work through the windows' methods and widgets. Answers are queued on the scripted
 * prompt before the step that asks for them, and handlers for modal windows are armed before the
 * call that opens the window, because that call returns only after the window has closed. Stored
 * results are read back through a GroupStore, so they show what reached the database and not just
 * what the window holds.
 */
#include "../reports/ScriptLines.h"
#include "DriveWindow.h"
#include "ScriptedPrompt.h"
#include "TempAppContext.h"
#include "TestCardStore.h"
#include "TestCurveStore.h"
#include "app/core/AppContext.h"
#include "app/ui/GroupMenuCommands.h"
#include "app/ui/ReportTools.h"
#include "app/ui/TfrmGrupowanie.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/groups/GroupStore.h"
#include "db/groups/ui/TfrmWyborGrupy.h"
#include "db/study/TLomira.h"
#include "reports/ui/TfrmPodglad.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::whenModal;
using lomira::test::whenNextModal;

namespace {

// The member order matters: `context` refers into `app`, so `app` must come first, and `reports`,
// built on the context, is destroyed before it.
struct GroupWindowFixture : ::testing::Test {
    lomira::test::TempAppContext app;
    AppContext& context = app.context();
    std::unique_ptr<ReportTools> reports;
    int groupId = 0;

    // A fatal failure here keeps the test body from running, so the tests can rely on the
    // connection and on a valid `groupId`.
    void SetUp() override {
        ASSERT_TRUE(app.connectFreshDatabase());
        reports = std::make_unique<ReportTools>(context, nullptr);
        TDataM& db = *context.dataModule();
        // The names go into the database, while the person list is set in memory just below. The
        // card table shows "Nowak" for person 2 from these names.
        lomira::test::AddTestNames(db);
        TDaneOsoby osoba;
        osoba.id = 2;
        osoba.nazwisko = QStringLiteral("Nowak");
        context.persons().setPersons({osoba});
        // Mean 10 from ten results (sum 100), used as the start card of a group.
        storeCard(21, {10, 9, 11, 10, 9, 11, 10, 10, 9, 11});
        // Six results with sum 60, so again mean 10 and a spread close to that of card 21: a
        // member that agrees.
        storeCard(22, {9, 10, 11, 10, 9, 11});
        // Eight results with sum 80 give mean 10 as well, but they run from 2 to 18. The mean
        // agrees and the standard deviation does not, which lets a test tell the two rejections
        // apart.
        storeCard(23, {4, 16, 7, 13, 10, 10, 2, 18});
        TGrupaKart g;
        g.typ = cShewhart;
        g.idWsk = 3;
        g.idMetody = 4;
        g.P = 42; // read as 95
        g.opis = QStringLiteral("Roczna");
        // Create writes the new id into `g`, which is why `groupId` is taken only afterwards.
        ASSERT_TRUE(GroupStore(db).Create(g).ok());
        groupId = g.id;
    }

    // Must return void because ASSERT_TRUE leaves the function with a plain return. A failure ends
    // this helper only, and the rest of SetUp still runs.
    void storeCard(int id, const std::vector<double>& values) {
        const Status stored = lomira::test::StoreTestCard(*context.study(), id, values);
        ASSERT_TRUE(stored) << stored.error().toStdString();
    }

    // Finds a table by its position among the window's children: 0 is the list of all cards, 1 the
    // chosen members. The numbers depend on the order of the tables in the window's object tree,
    // so adding or moving a table there changes their meaning.
    QTableWidget* table(TfrmGrupowanie& w, int nr) {
        return w.findChildren<QTableWidget*>().at(nr);
    }
};

} // namespace

// Follows one group through its whole life: start card, members, stored rows, intermediate table,
// report and removal. The steps build on each other, so their order has to stay.
TEST_F(GroupWindowFixture, StartFromACardChooseMembersComputeStoreAndReport) {
    TfrmGrupowanie window(context, *reports, groupId);
    // The group was stored with P = 42, and the window already holds the replaced value.
    EXPECT_EQ(window.grupa().P, 95);
    QTableWidget* all = table(window, 0);
    QTableWidget* chosen = table(window, 1);
    ASSERT_EQ(all->rowCount(), 3);
    EXPECT_EQ(all->item(0, 1)->text(), QStringLiteral("K21"));
    EXPECT_EQ(all->item(0, 2)->text(), QStringLiteral("Nowak"));

    all->setCurrentCell(0, 0);
    window.startFromHighlightedCard();
    // 1 marks a start from a card; the reference material test below expects 0 for its kind of
    // start.
    EXPECT_EQ(window.grupa().opcZerowa, 1);
    EXPECT_EQ(window.grupa().idKartyZ, 21);
    // Count and mean come from card 21: ten results with sum 100.
    EXPECT_EQ(window.grupa().nPocz, 10);
    EXPECT_EQ(window.grupa().srednia, 10);
    EXPECT_TRUE(window.grupa().daneKarty.startsWith(QStringLiteral("K21 2026-01-21")));

    // Rows 1 and 2 are cards 22 and 23. The start card keeps its row 0 in the list, so the row
    // numbers do not shift.
    for (const int r : {1, 2}) {
        all->setCurrentCell(r, 0);
        window.addHighlighted();
    }
    // Card 22 a second time: the duplicate is refused with a message and the member count stays at
    // 2.
    all->setCurrentCell(1, 0);
    window.addHighlighted();
    EXPECT_TRUE(app.prompt().messages().contains(QStringLiteral("Ta karta już została wybrana")));
    ASSERT_EQ(chosen->rowCount(), 2);
    ASSERT_TRUE(window.wynik().has_value());
    // The six results of card 22.
    EXPECT_EQ(chosen->item(0, 2)->text(), QStringLiteral("6"));
    EXPECT_FALSE(chosen->item(0, 4)->font().strikeOut());
    // Column 4 is struck out for card 23, whose deviation is rejected, while column 3 stays plain
    // because its mean of 10 agrees. Card 22 in row 0 has no strike in column 4.
    EXPECT_TRUE(chosen->item(1, 4)->font().strikeOut());
    EXPECT_FALSE(chosen->item(1, 3)->font().strikeOut());

    // Stored as shown: the row, its members in order with their flags, the values.
    GroupStore store(*context.dataModule());
    // Two dereferences: the first unwraps the result of the read, the second the optional that is
    // empty when no such group exists.
    const TGrupaKart back = **store.Read(groupId);
    EXPECT_EQ(back.P, 95);
    EXPECT_EQ(back.nPocz, 10);
    EXPECT_EQ(back.idKartyZ, 21);
    EXPECT_TRUE(back.wyliczSr.has_value());
    const auto members = *store.Members(groupId);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].idKarty, 22);
    EXPECT_EQ(members[1].idKarty, 23);
    // The struck-out deviation seen in the table is kept as a flag on the member, so it survives
    // in the database.
    EXPECT_TRUE(members[1].odrzucOdc);

    // The intermediate table goes to the file the user names.
    QTemporaryDir dir;
    const QString tablePath = dir.filePath(QStringLiteral("posrednie.txt"));
    // The path is the queued answer to the file question that saveIntermediateTable asks.
    app.prompt().answer(tablePath);
    window.saveIntermediateTable();
    // This local hides the fixture's `table()` for the rest of the test, so the window's tables
    // have to be fetched before this point.
    QFile table(tablePath);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString tableText = QString::fromUtf8(table.readAll());
    EXPECT_TRUE(tableText.startsWith(QStringLiteral("Wyniki pośrednie obliczeń")));
    // The row for the second member: 16 equals the 10 start results plus the 6 of card 22, and 8
    // is the count of card 23.
    EXPECT_TRUE(tableText.contains(QStringLiteral("         2|    16|     8|")))
        << tableText.toStdString();

    bool shown = false;
    // Armed before showReport because the preview is modal. The handler closes it, otherwise the
    // call would not return.
    whenModal<TfrmPodglad>([&shown](TfrmPodglad& preview) {
        shown = true;
        preview.reject();
    });
    window.showReport();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(lomira::test::Lines(reports->script())
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Wyniki obliczeń wartości normatywnych")));

    // Removing a member after the question; cancelling keeps it.
    chosen->setCurrentCell(1, 0);
    // A refused question leaves both members. The highlight stays too, so the next call can ask
    // about the same row again.
    app.prompt().answer(false);
    window.removeHighlighted();
    EXPECT_EQ(store.Members(groupId)->size(), 2u);
    app.prompt().answer(true);
    window.removeHighlighted();
    EXPECT_EQ(store.Members(groupId)->size(), 1u);
    app.prompt().answer(true);
    window.removeAll();
    // With the last member gone the computed result is dropped as well, and the report below is
    // refused with a message instead of a preview.
    EXPECT_TRUE(store.Members(groupId)->empty());
    EXPECT_FALSE(window.wynik().has_value());
    window.showReport();
    EXPECT_TRUE(app.prompt().messages().contains(QStringLiteral("Porównanie nie jest możliwe")));
    // Catches a step that stopped asking its question, since its queued answer would be left over.
    EXPECT_TRUE(app.prompt().allAnswersUsed());
}

// Covers start values typed by hand: both decimal separators, a count that is too small, and a
// start mean taken from a reference material.
TEST_F(GroupWindowFixture, TypedStartValuesAndTheirRefusals) {
    TfrmGrupowanie window(context, *reports, groupId);
    auto* mean = window.findChild<QLineEdit*>(QStringLiteral("srednia"));
    auto* sd = window.findChild<QLineEdit*>(QStringLiteral("odchylenie"));
    auto* n = window.findChild<QLineEdit*>(QStringLiteral("liczbaProb"));
    ASSERT_TRUE(mean && sd && n);
    // One value uses a comma and the other a point; both must be read, as 10.5 and 0.8.
    mean->setText(QStringLiteral("10,5"));
    sd->setText(QStringLiteral("0.8"));
    n->setText(QStringLiteral("1"));
    // setText does not emit editingFinished, so the test does. One signal from the count field is
    // enough for the window to take over all three fields.
    Q_EMIT n->editingFinished();
    table(window, 0)->setCurrentCell(1, 0);
    window.addHighlighted();
    // With n = 1 the card is still taken as a member but nothing is computed, and the report names
    // the reason "n<=1".
    EXPECT_FALSE(window.wynik().has_value());
    window.showReport();
    EXPECT_TRUE(app.prompt().messages().contains(QStringLiteral("n<=1")));
    n->setText(QStringLiteral("12"));
    Q_EMIT n->editingFinished();
    // Raising n to 12 computes the result without adding the card again, so the member chosen
    // earlier has been kept.
    ASSERT_TRUE(window.wynik().has_value());
    TGrupaKart back = **GroupStore(*context.dataModule()).Read(groupId);
    EXPECT_EQ(back.srednia, 10.5);
    EXPECT_EQ(back.sd, 0.8);
    EXPECT_EQ(back.nPocz, 12);

    // A reference material gives the start mean and its symbol.
    {
        // The block ends the transaction object before the window stores its own change.
        WriteTransaction write(*context.dataModule());
        context.dataModule()->execute(SqlStatement(
            QStringLiteral("INSERT INTO WZORCE (ID, ID_WSK, SYMBOL, WARTOSC) VALUES (1, 3, "
                           "'CRM-7', 9.75)")));
        write.commit();
    }
    // The first entry of the offered list, which is the single material inserted above.
    app.prompt().answer(0);
    window.startFromReferenceMaterial();
    back = **GroupStore(*context.dataModule()).Read(groupId);
    EXPECT_EQ(back.opcZerowa, 0);
    EXPECT_EQ(back.idWzorca, 1);
    EXPECT_EQ(back.symbolWz, QStringLiteral("CRM-7"));
    EXPECT_EQ(back.srednia, 9.75);
    // The material replaces the mean only; the typed deviation of 0.8 stays.
    EXPECT_EQ(back.sd, 0.8);
    EXPECT_TRUE(app.prompt().allAnswersUsed());
}

// Goes through the menu commands instead of opening the windows directly: first a new group, then
// the choice of an existing one.
TEST_F(GroupWindowFixture, NewGroupOfTheChosenKindOpensInTheWindowAndIsChosenAgain) {
    TSubstan azotany;
    azotany.id = 3;
    azotany.nazwa = QStringLiteral("Azotany");
    Tmetoda uv;
    uv.id = 4;
    uv.nazwa = QStringLiteral("UV");
    azotany.metody = {uv};
    context.lista_wskaznikow().setSubstances({azotany});
    // The report tools are passed as a callback, and the empty function stands where the new card
    // command would go, as this test makes no card.
    GroupMenuCommands commands(
        context, [this]() -> ReportTools& { return *reports; }, {}, nullptr);
    QMenu files;
    // The two callbacks give the type and the substance selected at the time of the command;
    // substance 3 is that of the fixture's group.
    commands.addTo(
        &files, [] { return 1; }, [] { return 3; });
    app.prompt().answer(1); // "karta próbek ślepych" of the card types
    // With one substance and one method set above, index 0 is the only choice in each list, and
    // the group gets 3 and 4.
    app.prompt().answer(0);
    app.prompt().answer(0);
    int opened = 0;
    whenModal<TfrmGrupowanie>([&opened](TfrmGrupowanie& w) {
        opened = w.grupa().id;
        w.accept();
    });
    commands.newGroup();
    // Fatal, because the read below needs a real id; 0 would mean the window never opened.
    ASSERT_GT(opened, 0);
    const TGrupaKart made = **GroupStore(*context.dataModule()).Read(opened);
    EXPECT_EQ(made.typ, cKartaProbSlepych);
    EXPECT_EQ(made.idWsk, 3);
    EXPECT_EQ(made.idMetody, 4);
    EXPECT_EQ(made.data, QDate::currentDate());

    // The chooser lists the groups of the chosen type (the mean card) and substance.
    int listed = 0;
    int chosen = 0;
    whenModal<TfrmWyborGrupy>([&](TfrmWyborGrupy& w) {
        listed = w.lista().rowCount();
        w.lista().selectRow(0);
        // Armed from inside the chooser's handler, before wybierz() leads on to the group window.
        whenNextModal<TfrmGrupowanie>([&chosen](TfrmGrupowanie& g) {
            chosen = g.grupa().id;
            g.accept();
        });
        w.wybierz();
    });
    commands.chooseGroup();
    // Two groups exist by now, but the new one belongs to another card type and is filtered out.
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(chosen, groupId);
    EXPECT_TRUE(app.prompt().allAnswersUsed());
}

// Uses the chooser directly, without the menu, with a second group of another type, substance and
// method being equal.
TEST_F(GroupWindowFixture, ChooserFiltersSortsAndDeletesGroups) {
    GroupStore store(*context.dataModule());
    TGrupaKart blank;
    blank.typ = cKartaProbSlepych;
    blank.idWsk = 3;
    blank.idMetody = 4;
    blank.opis = QStringLiteral("Ślepe");
    blank.data = QDate(2025, 5, 1);
    ASSERT_TRUE(store.Create(blank).ok());
    // Only the type is fixed here; the two empty optionals leave substance and method open.
    TfrmWyborGrupy chooser(*context.dataModule(), app.prompt(), context.lista_wskaznikow(),
                           FiltrGrup{cShewhart, std::nullopt, std::nullopt}, QLatin1Char(','));
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Wybór grupy"));
    ASSERT_EQ(chooser.lista().rowCount(), 1);
    EXPECT_EQ(chooser.lista().item(0, 1)->text(), QStringLiteral("Roczna"));
    // "Wszystkie karty": both groups, sorted by the column clicked.
    chooser.typy().setCurrentIndex(0);
    ASSERT_EQ(chooser.lista().rowCount(), 2);
    // Descending by description puts "Ślepe" before "Roczna", so the new group moves to row 0.
    chooser.lista().sortItems(1, Qt::DescendingOrder);
    EXPECT_EQ(chooser.lista().item(0, 1)->text(), QStringLiteral("Ślepe"));
    EXPECT_EQ(chooser.lista().item(0, 2)->text(), QStringLiteral("karta próbek ślepych"));

    // Nothing highlighted: refused; then the highlighted group goes after the question.
    chooser.lista().clearSelection();
    // With no row selected the user gets a message and no question, so no answer is queued.
    chooser.usun();
    ASSERT_EQ(app.prompt().shown().size(), 1u);
    EXPECT_EQ(app.prompt().shown().back().caption, QStringLiteral("Brak danych"));
    EXPECT_EQ(app.prompt().shown().back().text, QStringLiteral("Zaznaczono pustą linię"));
    chooser.lista().selectRow(0);
    // Refusing the question keeps both rows. The row is selected anew before the second attempt so
    // that it does not rest on the selection left behind.
    app.prompt().answer(false);
    chooser.usun();
    EXPECT_EQ(chooser.lista().rowCount(), 2);
    chooser.lista().selectRow(0);
    app.prompt().answer(true);
    chooser.usun();
    EXPECT_EQ(app.prompt().shown().back().text,
              QStringLiteral("Usunąć grupę z dnia: 2025-05-01 opis:Ślepe"));
    ASSERT_EQ(chooser.lista().rowCount(), 1);
    // The read itself succeeds and its optional is empty, so the group is gone from the database
    // and not just from the list.
    EXPECT_FALSE(store.Read(blank.id)->has_value());
    chooser.lista().selectRow(0);
    chooser.wybierz();
    ASSERT_TRUE(chooser.wybrana());
    EXPECT_EQ(chooser.wybrana()->id, groupId);

    // A card inserting a group sees only the groups of its own method.
    TfrmWyborGrupy otherMethod(*context.dataModule(), app.prompt(), context.lista_wskaznikow(),
                               FiltrGrup{cShewhart, 3, 5}, QLatin1Char(','));
    // The fixture's group has method 4 and the filter asks for 5, which leaves the list empty. The
    // type selector is locked in this use.
    EXPECT_EQ(otherMethod.lista().rowCount(), 0);
    EXPECT_FALSE(otherMethod.typy().isEnabled());
}

// Follows the values from the group window through the new card callback into a study.
TEST_F(GroupWindowFixture, NewCardStartsFromTheGroupsNormativeValues) {
    int madeType = -1;
    StudyEnvironment env;
    // A separate copy with its own environment, so the prepared values can be checked after the
    // commands have finished with the context's study.
    TLomiraV made(env);
    GroupMenuCommands commands(
        context, [this]() -> ReportTools& { return *reports; },
        [&](int typ, const std::function<void(TLomira&)>& prepare) {
            // The callback plays the part of the main window: `prepare` fills the study and Assign
            // copies it straight away. The initial -1 in `madeType` would show that it never ran.
            madeType = typ;
            prepare(*context.study());
            made.Assign(*context.study());
        },
        nullptr);
    QMenu files;
    commands.addTo(
        &files, [] { return 1; }, [] { return 3; });
    // Without members the window refuses and stays open; then with the cards that agree.
    whenModal<TfrmWyborGrupy>([&](TfrmWyborGrupy& chooser) {
        chooser.lista().selectRow(0);
        whenNextModal<TfrmGrupowanie>([&](TfrmGrupowanie& w) {
            // No member has been chosen yet, so there is nothing to take normative values from; no
            // question is asked either.
            w.newCard();
            EXPECT_TRUE(app.prompt().messages().contains(
                QStringLiteral("Brak kart do określenia wartości normatywnych")));
            QTableWidget* all = table(w, 0);
            all->setCurrentCell(0, 0);
            w.startFromHighlightedCard();
            all->setCurrentCell(1, 0);
            w.addHighlighted();
            // "Nie" keeps the window open, "Tak" closes it for the new card.
            app.prompt().answer(false);
            w.newCard();
            EXPECT_TRUE(w.isVisible());
            app.prompt().answer(true);
            w.newCard();
        });
        chooser.wybierz();
    });
    commands.chooseGroup();
    EXPECT_EQ(madeType, cShewhart);
    EXPECT_EQ(made.id_substan, 3);
    EXPECT_EQ(made.id_metody, 4);
    EXPECT_TRUE(made.WartNorm.przyjete);
    const TGrupaKart stored = **GroupStore(*context.dataModule()).Read(groupId);
    // Both optionals must be set before they are dereferenced below.
    ASSERT_TRUE(stored.wyliczSr && stored.wyliczSd);
    EXPECT_DOUBLE_EQ(made.WartNorm.srednia1, *stored.wyliczSr);
    EXPECT_DOUBLE_EQ(made.WartNorm.odchyl1, *stored.wyliczSd);
    EXPECT_TRUE(app.prompt().allAnswersUsed());
}

// Range cards carry two series, the lower in x and the upper in y. The test checks that the upper
// one is computed, reported, handed on and stored alongside the lower.
TEST_F(GroupWindowFixture, AGroupOfRangeCardsComputesTheUpperRangeToo) {
    TLomira& card = *context.study();
    for (const auto& [id, values] : {std::pair{11, std::vector<double>{10, 9, 11, 10, 9, 11}},
                                     std::pair{12, std::vector<double>{9, 10, 11, 10, 9, 11}}}) {
        // StoreTestCard leaves the card in `card`; it is then turned into a range card with y = 9x
        // and saved again under the same id.
        ASSERT_TRUE(lomira::test::StoreTestCard(card, id, values).ok());
        card.typ_danych = cKartaZakresu;
        for (int i = 1; i <= card.ile(); ++i)
            card.Punkt(i).wart_y = 9 * card.Punkt(i).wart_x;
        ASSERT_TRUE(card.Zapis_bad(id).ok());
    }
    TGrupaKart g;
    g.typ = cKartaZakresu;
    g.idWsk = 3;
    g.idMetody = 4;
    ASSERT_TRUE(GroupStore(*context.dataModule()).Create(g).ok());

    TfrmGrupowanie window(context, *reports, g.id);
    auto* upperMean = window.findChild<QLineEdit*>(QStringLiteral("sredniaGorna"));
    auto* upperSd = window.findChild<QLineEdit*>(QStringLiteral("odchylenieGorne"));
    ASSERT_TRUE(upperMean && upperSd);
    // isVisibleTo asks whether the field would show if the window did. The window is never shown,
    // so isVisible would be false in either case.
    EXPECT_TRUE(upperMean->isVisibleTo(&window));
    QTableWidget* all = table(window, 0);
    // The fixture's three mean cards are left out, being of another type.
    ASSERT_EQ(all->rowCount(), 2);
    all->setCurrentCell(0, 0);
    window.startFromHighlightedCard();
    // Card 11 has mean 60 / 6 = 10 below, hence 9 * 10 = 90 above.
    EXPECT_EQ(upperMean->text(), QStringLiteral("90"));
    EXPECT_EQ(window.grupa().sredniaG, 90);
    ASSERT_TRUE(window.grupa().sdG.has_value());
    // Scaling each value by 9 scales the deviation by 9 too; the tolerance leaves room for
    // rounding.
    EXPECT_NEAR(*window.grupa().sdG, 9 * *window.grupa().sd, 0.01);
    all->setCurrentCell(1, 0);
    window.addHighlighted();
    ASSERT_TRUE(window.wynik() && window.wynik()->gorny);
    ASSERT_TRUE(window.grupa().wyliczSrG.has_value());
    EXPECT_NEAR(*window.grupa().wyliczSrG, 90, 1e-9);

    whenModal<TfrmPodglad>([](TfrmPodglad& preview) { preview.reject(); });
    window.showReport();
    const QString report = lomira::test::Lines(reports->script()).join(QLatin1Char('\n'));
    EXPECT_LT(report.indexOf(QStringLiteral("Zakres dolny")),
              report.indexOf(QStringLiteral("Zakres górny")));
    // Needed beside the order check: indexOf gives -1 for a missing heading, and -1 would pass as
    // "before" the upper range.
    EXPECT_GE(report.indexOf(QStringLiteral("Zakres dolny")), 0);

    app.prompt().answer(true);
    window.newCard();
    ASSERT_TRUE(window.normyNowejKarty());
    EXPECT_EQ(window.normyNowejKarty()->sredniaG, window.grupa().wyliczSrG);
    EXPECT_EQ(window.normyNowejKarty()->odchylG, window.grupa().wyliczSdG);

    // Typed upper-range start values are stored with the group and shown again on reopening.
    upperMean->setText(QStringLiteral("91,5"));
    upperSd->setText(QStringLiteral("8,25"));
    // One signal from the deviation field stores both upper values.
    Q_EMIT upperSd->editingFinished();
    TfrmGrupowanie reopened(context, *reports, g.id);
    EXPECT_EQ(reopened.grupa().sredniaG, 91.5);
    EXPECT_EQ(reopened.grupa().sdG, 8.25);
    EXPECT_EQ(reopened.findChild<QLineEdit*>(QStringLiteral("sredniaGorna"))->text(),
              upperMean->text());
    EXPECT_EQ(reopened.findChild<QLineEdit*>(QStringLiteral("odchylenieGorne"))->text(),
              upperSd->text());

    // The mean card groups have no upper range.
    TfrmGrupowanie meanCards(context, *reports, groupId);
    EXPECT_FALSE(
        meanCards.findChild<QLineEdit*>(QStringLiteral("sredniaGorna"))->isVisibleTo(&meanCards));
}
