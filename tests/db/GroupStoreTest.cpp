/*
 * Checks how groups of control cards are stored, computed and kept up to date. GroupStore writes a
 * group and its list of members, ObliczGrupe computes a stored group from its members' cards and
 * writes values and rejection flags back, and OdswiezStatystykiKart recomputes card statistics
 * older than the card's last save. A test creates the group first, because Create gives it the id
 * that the later calls use, then stores cards through the shared study object, saves the members
 * and reads the results back from the database.
 */
#include "db/groups/GroupStore.h"

#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "TestCardStore.h"
#include "TestCurveStore.h"
#include "base/NumberFormat.h"
#include "db/WriteTransaction.h"
#include "db/groups/GroupComputation.h"
#include "db/persons/TListaOsob.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// Gives each test a new temporary database with the test names in it, a connection, and one study
// object through which cards are saved.
class GroupStoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        db = temp.connect(prompt);
        ASSERT_TRUE(db);
        lomira::test::AddTestNames(*db);
        // Person 2 is the one that a card saved by hand in the tests below names as its id_osoby.
        TDaneOsoby osoba;
        osoba.id = 2;
        persons.setPersons({osoba});
        study = std::make_unique<TLomira>(env, *db, studyPersons, absR);
    }

    // Stores a mean card of substance 3 with the values.
    void storeCard(int id, const std::vector<double>& values) {
        // The card stays loaded in study afterwards, which the range card test uses to change it
        // and save it again.
        const Status saved = lomira::test::StoreTestCard(*study, id, values);
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    }

    // The start values are mean 10 and SD 1 from 20 results. The upper range fields sredniaG and
    // sdG stay unset, and a test can pass an SD of 0 to get a group that cannot be computed.
    TGrupaKart group(double sd = 1) {
        TGrupaKart g;
        g.typ = cShewhart;
        g.idWsk = 3;
        g.idMetody = 4;
        g.srednia = 10;
        g.sd = sd;
        g.nPocz = 20;
        g.opis = QStringLiteral("Grupa roczna");
        g.data = QDate(2026, 2, 1);
        g.P = 95;
        return g;
    }

    test::ScriptedPrompt prompt;
    test::TempDatabase temp;
    // The order of the fields matters: they are destroyed from last to first, so study goes before
    // the connection it was made with, and the connection before the temporary database.
    std::unique_ptr<TDataM> db;
    TListaOsob persons;
    ListaOsobPersons studyPersons{persons};
    StudyEnvironment env;
    bool absR = false;
    std::unique_ptr<TLomira> study;
};

} // namespace

TEST_F(GroupStoreFixture, GroupAndMembersRoundTrip) {
    GroupStore store(*db);
    TGrupaKart g = group();
    g.opcZerowa = 1;
    g.idKartyZ = 7;
    g.daneKarty = QStringLiteral("K7 2025-12-01 Nowak");
    g.idWzorca = 2;
    g.symbolWz = QStringLiteral("CRM-1");
    g.sredniaG = 90;
    g.sdG = 2.5;
    const Result<int> id = store.Create(g);
    ASSERT_TRUE(id.ok()) << id.error().toStdString();
    // Create returns the new id and also sets it in the group passed to it, so g can go straight
    // to SaveMembers and Save.
    EXPECT_EQ(g.id, *id);
    storeCard(1, {10, 11, 9});
    storeCard(2, {10, 12, 8});
    storeCard(3, {10, 10.5, 9.5});
    // Card 3 stands before card 1 on purpose: the list must come back in the order given, not
    // sorted by id. Each member has a different flag set, so swapped flags would show.
    const std::vector<TSkladnikGrupy> members{
        {3, QDate(2026, 1, 3), QStringLiteral("K3"), 0, true, false, {}},
        {1, QDate(2026, 1, 1), QStringLiteral("K1"), 0, false, true, {}}};
    ASSERT_TRUE(store.SaveMembers(g, members).ok());

    // Two levels to check: the Result tells of a failed read, the optional inside it of a group
    // that is not there.
    const auto back = store.Read(*id);
    ASSERT_TRUE(back.ok() && back->has_value());
    const TGrupaKart& r = **back;
    EXPECT_EQ(r.typ, g.typ);
    EXPECT_EQ(r.idWsk, 3);
    EXPECT_EQ(r.idMetody, 4);
    EXPECT_EQ(r.opcZerowa, 1);
    EXPECT_EQ(r.idKartyZ, 7);
    EXPECT_EQ(r.daneKarty, g.daneKarty);
    EXPECT_EQ(r.idWzorca, 2);
    EXPECT_EQ(r.symbolWz, g.symbolWz);
    EXPECT_EQ(r.srednia, g.srednia);
    EXPECT_EQ(r.sd, g.sd);
    EXPECT_EQ(r.nPocz, 20);
    EXPECT_EQ(r.opis, g.opis);
    EXPECT_EQ(r.data, g.data);
    EXPECT_EQ(r.P, 95);
    EXPECT_EQ(r.sredniaG, 90);
    EXPECT_EQ(r.sdG, 2.5);
    // Nothing has been computed yet, so the computed values must read as absent, not as 0.
    EXPECT_FALSE(r.wyliczSrG.has_value());
    EXPECT_FALSE(r.wyliczSr.has_value());

    auto read = store.Members(*id);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].idKarty, 3);
    EXPECT_EQ((*read)[0].symbol, QStringLiteral("K3"));
    EXPECT_EQ((*read)[0].data, QDate(2026, 1, 3));
    EXPECT_TRUE((*read)[0].odrzucSre);
    EXPECT_FALSE((*read)[0].odrzucOdc);
    EXPECT_EQ((*read)[1].idKarty, 1);
    EXPECT_TRUE((*read)[1].odrzucOdc);

    // A shorter list replaces the longer one; a change of the row is stored whole.
    ASSERT_TRUE(
        store.SaveMembers(g, {members[1], {2, QDate(), QStringLiteral("K2"), 0, false, false, {}}})
            .ok());
    // Card 3 is gone, card 2 is new with an empty date, and card 1 has moved from second place to
    // first.
    read = store.Members(*id);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].idKarty, 1);
    EXPECT_EQ((*read)[1].idKarty, 2);
    g.P = 99;
    // An SD taken away must be stored as absent and must not leave the old value in the row.
    g.sd.reset();
    g.opis = QStringLiteral("Zmieniona");
    ASSERT_TRUE(store.Save(g).ok());
    EXPECT_EQ((*store.Read(*id))->P, 99);
    EXPECT_FALSE((*store.Read(*id))->sd.has_value());
    EXPECT_EQ((*store.Read(*id))->opis, QStringLiteral("Zmieniona"));

    // Card 3 is no longer a member and is offered next to the two that are, so membership does not
    // decide who is a candidate.
    const auto candidates = store.Candidates(g);
    ASSERT_TRUE(candidates.ok());
    ASSERT_EQ(candidates->size(), 3u);
    EXPECT_EQ((*candidates)[0].idKarty, 1);
    EXPECT_EQ((*candidates)[2].symbol, QStringLiteral("K3"));
    // The type and the substance each narrow the list, and nullopt lifts that condition. The one
    // group is found by its own type and with no condition, but not under the type for blank
    // samples.
    EXPECT_EQ(store.List(cShewhart, 3)->size(), 1u);
    EXPECT_EQ(store.List(cKartaProbSlepych, std::nullopt)->size(), 0u);
    EXPECT_EQ(store.List(std::nullopt, std::nullopt)->size(), 1u);
    ASSERT_TRUE(store.Delete(*id).ok());
    EXPECT_FALSE(store.Read(*id)->has_value());
    // Deleting the group must take its member rows with it.
    EXPECT_EQ(test::firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM SKLADN_GRUP")), 0);
}

TEST_F(GroupStoreFixture, ComputedGroupStoresItsValuesAndFlags) {
    GroupStore store(*db);
    TGrupaKart g = group();
    ASSERT_TRUE(store.Create(g).ok());
    // Cards 1 and 2 both have the mean 10, and card 3 has 10.2. Card 2 differs in its spread
    // alone: its squared deviations add up to 218, and 218 / 7 gives a variance of about 31,
    // against 0.8 and 0.5 for the others.
    storeCard(1, {9, 10, 11, 10, 9, 11});             // SD about 0.89: admitted
    storeCard(2, {4, 16, 7, 13, 10, 10, 2, 18});      // SD about 5.5: refused by F
    storeCard(3, {10.2, 9.2, 11.2, 10.2, 9.7, 10.7}); // admitted
    ASSERT_TRUE(store
                    .SaveMembers(g, {{1, {}, QStringLiteral("K1"), 0, false, false, {}},
                                     {2, {}, QStringLiteral("K2"), 0, false, false, {}},
                                     {3, {}, QStringLiteral("K3"), 0, false, false, {}}})
                    .ok());
    const Result<WynikGrupy> w = ObliczGrupe(*db, *study, OpcjeKart{}, g.id, true);
    ASSERT_TRUE(w.ok()) << w.error().toStdString();
    // Each count is one more than the number of cards admitted: two cards for the common SD and
    // all three for the common mean.
    EXPECT_EQ(w->obliczenie.n_odchyl - 1, 2);
    EXPECT_EQ(w->obliczenie.n_srednia - 1, 3);
    const auto read = store.Members(g.id);
    ASSERT_EQ(read->size(), 3u);
    EXPECT_FALSE((*read)[0].odrzucOdc);
    // The flags were saved as false, so this one was set by the computation. A card refused for
    // its SD still takes part in the mean, so odrzucSre stays false.
    EXPECT_TRUE((*read)[1].odrzucOdc);
    EXPECT_FALSE((*read)[1].odrzucSre);
    EXPECT_FALSE((*read)[2].odrzucOdc);
    const TGrupaKart back = **store.Read(g.id);
    // The result holds the unrounded values, while the group's row keeps four significant digits
    // of the mean and three of the SD.
    EXPECT_DOUBLE_EQ(*back.wyliczSr, RoundSignificant(4, w->obliczenie.wspolna_srednia));
    EXPECT_DOUBLE_EQ(*back.wyliczSd, RoundSignificant(3, w->obliczenie.wspolne_odchyl));
}

TEST_F(GroupStoreFixture, RefusedGroupStoresNothing) {
    GroupStore store(*db);
    // The store accepts a start SD of 0. The refusal comes from the computation.
    TGrupaKart g = group(0);
    ASSERT_TRUE(store.Create(g).ok());
    storeCard(1, {9, 10, 11});
    ASSERT_TRUE(store.SaveMembers(g, {{1, {}, QStringLiteral("K1"), 0, false, false, {}}}).ok());
    const Result<WynikGrupy> w = ObliczGrupe(*db, *study, OpcjeKart{}, g.id, true);
    ASSERT_FALSE(w.ok());
    EXPECT_EQ(w.error(),
              QStringLiteral("Odchylenie standardowe wartości początkowych musi być większe od 0"));
    EXPECT_FALSE((*store.Read(g.id))->wyliczSr.has_value());
    // A member that is not a card of the group's kind is named.
    g.sd = 1;
    // With the SD put right, the next refusal can only come from the member.
    ASSERT_TRUE(store.Save(g).ok());
    ASSERT_TRUE(store.SaveMembers(g, {{1, {}, {}, 0, false, false, {}}}).ok());
    // Saves card 5 as a blank sample card of the same substance, so that its kind is what sets it
    // apart from the group.
    study->Clear();
    study->typ_danych = cKartaProbSlepych;
    study->id_substan = 3;
    study->id_osoby = 2;
    study->Setile(3);
    ASSERT_TRUE(study->Zapis_bad(5).ok());
    ASSERT_TRUE(store.SaveMembers(g, {{5, {}, {}, 0, false, false, {}}}).ok());
    const Result<WynikGrupy> wrong = ObliczGrupe(*db, *study, OpcjeKart{}, g.id, true);
    ASSERT_FALSE(wrong.ok());
    // The member was saved without a symbol, so the message has to name the card by its number.
    EXPECT_TRUE(wrong.error().contains(QStringLiteral("Karta 5"))) << wrong.error().toStdString();
}

TEST_F(GroupStoreFixture, StoredCardStatisticsFollowTheLastSave) {
    storeCard(21, {10, 9, 11, 10, 9, 11, 10, 10, 9, 11});
    storeCard(22, {9, 10, 11, 10, 9, 11});
    // Returns, by index: 0 mean, 1 SD, 2 upper mean, 3 the mark of the last save, 4 the mark of
    // the last computation.
    const auto stats = [this](int id) {
        QSqlQuery row = db->select(
            SqlStatement(QStringLiteral("SELECT SREDNIA, ODCHYL, SREDNIA_G, DT_ZAPISU, DT_OBLICZ "
                                        "FROM BADANIA WHERE ID = :ID"))
                .bind(QStringLiteral("ID"), id));
        EXPECT_TRUE(row.next());
        return std::vector<QVariant>{row.value(0), row.value(1), row.value(2), row.value(3),
                                     row.value(4)};
    };
    // Card 22 was computed after its save; card 21's columns are stale and never computed.
    {
        WriteTransaction write(*db);
        // Both cards get a mean and SD of 1, which their readings cannot give, so a 1 that is
        // still there later shows that the card was skipped. The mark of computation 5 above that
        // of the save makes card 22 count as up to date.
        db->execute(SqlStatement(QStringLiteral("UPDATE BADANIA SET SREDNIA = 1, ODCHYL = 1, "
                                                "DT_OBLICZ = DT_ZAPISU + 5 WHERE ID = 22")));
        db->execute(SqlStatement(
            QStringLiteral("UPDATE BADANIA SET SREDNIA = 1, ODCHYL = 1 WHERE ID = 21")));
        write.commit();
    }
    const int savedVersion = stats(21)[3].toInt();
    const QDateTime now = QDateTime::currentDateTime();
    // The group was never stored: its fields serve only to choose the cards. Card 21 alone is out
    // of date, hence the count of 1.
    const Result<int> refreshed = OdswiezStatystykiKart(*db, *study, OpcjeKart{}, group(), now);
    ASSERT_TRUE(refreshed.ok()) << refreshed.error().toStdString();
    EXPECT_EQ(*refreshed, 1);
    // Ten values with the mean 10 and squared deviations adding up to 6: the root of 6 / 9 is
    // 0.816497.
    const std::vector<QVariant> k21 = stats(21);
    EXPECT_DOUBLE_EQ(k21[0].toDouble(), 10);
    EXPECT_DOUBLE_EQ(k21[1].toDouble(), 0.816); // SD 0.8165 to three digits
    EXPECT_TRUE(k21[2].isNull());
    // Writing statistics must not count as a save of the card, or the card would look changed
    // again each time it was computed.
    EXPECT_EQ(k21[3].toInt(), savedVersion);
    EXPECT_GE(k21[4].toInt(), savedVersion);
    EXPECT_EQ(stats(22)[0].toDouble(), 1);
    // Once up to date nothing is computed again.
    EXPECT_EQ(*OdswiezStatystykiKart(*db, *study, OpcjeKart{}, group(), now), 0);
}

TEST_F(GroupStoreFixture, AGroupOfRangeCardsComputesEachRange) {
    GroupStore store(*db);
    TGrupaKart g = group();
    g.typ = cKartaZakresu;
    ASSERT_TRUE(store.Create(g).ok());
    // Lower results as given, upper ones nine times as large.
    const std::vector<std::vector<double>> values{{9, 10, 11, 10, 9, 11},
                                                  {10.2, 9.2, 11.2, 10.2, 9.7, 10.7}};
    for (int id = 1; id <= 2; ++id) {
        storeCard(id, values[static_cast<std::size_t>(id - 1)]);
        // storeCard has just saved a mean card and left it in study. Its type is changed here,
        // each point, counted from 1, gets an upper result, and the card is saved again under the
        // same id.
        study->typ_danych = cKartaZakresu;
        for (int i = 1; i <= study->ile(); ++i)
            study->Punkt(i).wart_y = 9 * study->Punkt(i).wart_x;
        ASSERT_TRUE(study->Zapis_bad(id).ok());
    }
    ASSERT_TRUE(store
                    .SaveMembers(g, {{1, {}, QStringLiteral("K1"), 0, false, false, {}},
                                     {2, {}, QStringLiteral("K2"), 0, false, false, {}}})
                    .ok());
    // Without start values of its own the upper range is not computed.
    Result<WynikGrupy> w = ObliczGrupe(*db, *study, OpcjeKart{}, g.id, true);
    ASSERT_TRUE(w.ok()) << w.error().toStdString();
    // Missing upper start values are no error: the lower range is computed and the upper one left
    // out.
    EXPECT_FALSE(w->gorny.has_value());
    EXPECT_FALSE(store.Read(g.id)->value().wyliczSrG.has_value());

    // Nine times the lower start values of 10 and 1, to match the scaling of the results.
    g.sredniaG = 90;
    g.sdG = 9;
    ASSERT_TRUE(store.Save(g).ok());
    w = ObliczGrupe(*db, *study, OpcjeKart{}, g.id, true);
    ASSERT_TRUE(w.ok()) << w.error().toStdString();
    ASSERT_TRUE(w->gorny.has_value());
    // The upper range is the lower one scaled by nine, start values included: the same
    // decisions, nine times the values.
    EXPECT_EQ(w->gorny->n_srednia, w->obliczenie.n_srednia);
    EXPECT_EQ(w->gorny->n_odchyl, w->obliczenie.n_odchyl);
    EXPECT_NEAR(w->gorny->wspolna_srednia, 9 * w->obliczenie.wspolna_srednia, 1e-9);
    EXPECT_NEAR(w->gorny->wspolne_odchyl, 9 * w->obliczenie.wspolne_odchyl, 1e-9);
    const TGrupaKart back = **store.Read(g.id);
    EXPECT_DOUBLE_EQ(*back.wyliczSrG, RoundSignificant(4, w->gorny->wspolna_srednia));
    EXPECT_DOUBLE_EQ(*back.wyliczSdG, RoundSignificant(3, w->gorny->wspolne_odchyl));

    // A refused upper start leaves the upper values out, not the lower ones.
    g.sdG = 0;
    ASSERT_TRUE(store.Save(g).ok());
    w = ObliczGrupe(*db, *study, OpcjeKart{}, g.id, true);
    ASSERT_TRUE(w.ok()) << w.error().toStdString();
    EXPECT_FALSE(w->gorny.has_value());
    // The reason for refusing the upper range is reported beside a successful result, not as the
    // call's error.
    EXPECT_FALSE(w->odmowaGorna.isEmpty());
    // The run before had stored an upper mean, and that old value must not outlive the refusal.
    EXPECT_FALSE(store.Read(g.id)->value().wyliczSrG.has_value());
    EXPECT_TRUE(store.Read(g.id)->value().wyliczSr.has_value());
}
