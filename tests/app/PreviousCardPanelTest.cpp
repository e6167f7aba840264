/*
 * Tests the choice of a previous card for the open one: the list of candidates, the window that
 * shows them and the panel that keeps the choice. Three cards are stored from one curve object,
 * and card 15 is read back as the open one. Candidates are read from the database, and a choice
 * comes back as an id, with 0 for none. The panel writes a removal straight to the database, which
 * a second object then confirms.
 */
#include "app/entry/ui/PreviousCardPanel.h"

#include "StoredCurveFixture.h"
#include "app/entry/ui/TfrmWybpoprz.h"

#include <QLabel>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// Three mean cards of one substance: 15 (the open one), 16 and 17, 17 started first.
class PreviousCardChoice : public lomira::test::StoredCurveFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, as it prepares the curve and the database used below.
        StoredCurveFixture::SetUp();
        TLomira& s = *krzywa;
        s.typ_danych = cShewhart;
        s.Setile(3);
        for (int i = 1; i <= 3; ++i)
            s.Punkt(i).wart_y = 10 + i;
        // One object is saved under three ids with just the symbol and the start date changed, so
        // the cards share their substance and points.
        store(15, QStringLiteral("K15"), QDate(2026, 3, 1));
        store(16, QStringLiteral("K16"), QDate(2026, 2, 1));
        store(17, QStringLiteral("K17"), QDate(2026, 1, 1));
        // The last save was card 17, so card 15 is read again to become the open one.
        ASSERT_TRUE(s.Odczyt_bad(15));
    }
    void store(int id, const QString& symbol, QDate start) {
        krzywa->symbol = symbol;
        krzywa->data_pocz = QDateTime(start, QTime(0, 0));
        const Status stored = krzywa->Zapis_bad(id);
        ASSERT_TRUE(stored) << stored.error().toStdString();
    }
};

} // namespace

TEST_F(PreviousCardChoice, ListsTheOtherCardsByDateAndRefusesABlockedOne) {
    std::vector<PorownWiersz> karty = ReadComparisonCandidates(*db, *krzywa);
    // Three cards share the substance, less the open one.
    ASSERT_EQ(karty.size(), 2u);
    // The set {17} blocks card 17: it is still listed, but may not be chosen.
    TfrmWybpoprz okno(karty, {17}, QStringLiteral("Azotany"), prompt);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Wybór poprzedniej karty dla Azotany"));
    ASSERT_EQ(okno.lista().topLevelItemCount(), 2);
    // The oldest card comes first although it was stored last. Column 0 holds the start date, 1
    // the symbol and 4 the id.
    EXPECT_EQ(okno.lista().topLevelItem(0)->text(1), QStringLiteral("K17"));
    EXPECT_EQ(okno.lista().topLevelItem(0)->text(0), QStringLiteral("2026-01-01"));
    EXPECT_EQ(okno.lista().topLevelItem(1)->text(4), QStringLiteral("16"));

    okno.lista().setCurrentItem(okno.lista().topLevelItem(0));
    okno.wybierz();
    // The refused choice leaves the id at 0 and shows one message, and the window can go on to
    // take another card.
    EXPECT_EQ(okno.id_wybranej(), 0);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(QStringLiteral("Nie można wybrać tej karty")));
    okno.lista().setCurrentItem(okno.lista().topLevelItem(1));
    okno.wybierz();
    EXPECT_EQ(okno.id_wybranej(), 16);
}

TEST_F(PreviousCardChoice, NoOtherCardIsTold) {
    // Changed in memory alone: no stored card has this substance, so the candidate list is empty.
    krzywa->id_substan = 999;
    EXPECT_EQ(WybierzPoprzedniaKarte(*db, *krzywa, prompt, nullptr), 0);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(
        QStringLiteral("Brak zarejestrowanych kart dla badanej substancji")));
}

TEST_F(PreviousCardChoice, ThePanelStoresTheChoiceAtOnce) {
    krzywa->ile_porown_kart = 2;
    krzywa->Dodatkowe(1).id = 16;
    krzywa->Dodatkowe(2).id = 17;
    // The ids are stored and read back, so the panel starts from what the database holds.
    krzywa->Zapis_id_porown_kart(15);
    ASSERT_TRUE(krzywa->Odczyt_bad(15));
    PreviousCardPanel panel(*db, *krzywa, prompt, nullptr);
    // With two comparison cards set, the panel describes the first, 16.
    EXPECT_TRUE(panel.opis().text().startsWith(QStringLiteral("2026-02-01  K16\n")));
    EXPECT_TRUE(panel.opis().text().endsWith(QStringLiteral("id: 16")));

    panel.usun();
    EXPECT_TRUE(panel.opis().text().isEmpty());
    // A fresh object reads card 15 from the database, so the zeros below show that usun stored its
    // change without a separate save. The removal clears both ids, not just the one described.
    TLomira back(env, *db, persons, absR);
    ASSERT_TRUE(back.Odczyt_bad(15));
    EXPECT_EQ(back.ile_porown_kart, 0);
    EXPECT_EQ(back.Dodatkowe(1).id, 0);
    // The three points are still there: storing the choice leaves the measurements alone.
    EXPECT_EQ(back.ile(), 3);
}
