/*
 * Exercises the choice of studies to compare an open study with, from reading the candidates to
 * confirming, describing and preparing the comparison, and the window around it. The fixture fills
 * a temporary database; store writes numbered studies and opened reads one back as the study under
 * test. Tests then look at the Dodatkowe slots of the open study, the prompts shown and, where
 * storing matters, the database row. Date, symbol and y values derive from the study number, so a
 * mixed-up study shows in the values.
 */
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/persons/TListaOsob.h"
#include "db/study/ComparisonChoice.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/StudyDelete.h"
#include "db/study/TLomira.h"
#include "db/ui/TfrmPorown.h"
#include "model/StudyNameLookup.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::firstInteger;
using lomira::test::ScriptedPrompt;
using lomira::test::TempDatabase;

namespace {

class Names : public StudyNameLookup {
public:
    std::optional<SubstanceNames> Substancja(int) const override {
        return SubstanceNames{QStringLiteral("Azotany"), {}, {}, {}};
    }
    // Method 4 is the one the fixture inserts; other numbers are unknown and give no names.
    std::optional<MethodNames> Metodyka(int id) const override {
        if (id != 4)
            return std::nullopt;
        return MethodNames{QStringLiteral("UV"), {}, {}, false};
    }
    QString Osoba(int) const override { return QStringLiteral("Jan Nowak"); }
};

class ComparisonChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        env.nazwy = &names;
        db = database.connect(prompt);
        WriteTransaction write(*db);
        for (const char* sql : {"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (3, 'Azotany')",
                                "INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (5, 'Fosforany')",
                                "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')",
                                "INSERT INTO OSOBY (ID, NAZWISKO) VALUES (2, 'Nowak')"})
            db->execute(SqlStatement(QString::fromUtf8(sql)));
        write.commit();
        lista.setPersons({osoba()});
    }

    static TDaneOsoby osoba() {
        TDaneOsoby o;
        o.id = 2;
        return o;
    }

    // Built on the fixture's own connection and environment, so a study has to be gone before the
    // fixture is.
    std::unique_ptr<TLomira> study() {
        return std::make_unique<TLomira>(env, *db, persons, absR);
    }

    // Stores study `id` of three points, dated day `id` of March 2024.
    void store(int id, Ttyp_danych typ, int substancja = 3) {
        auto s = study();
        s->typ_danych = typ;
        s->id_substan = substancja;
        s->id_metody = 4;
        s->id_osoby = 2;
        s->symbol = QStringLiteral("S%1").arg(id);
        s->data_pocz = s->data_kon = QDateTime(QDate(2024, 3, id), QTime(0, 0));
        s->Setile(3);
        for (int i = 1; i <= 3; ++i) {
            s->Punkt(i).wart_x = i;
            // Point 1 of study 4 is 10 * 1 + 4 = 14, and studies with different numbers differ at
            // the same point.
            s->Punkt(i).wart_y = 10.0 * i + id;
        }
        ASSERT_TRUE(s->Zapis_bad(id));
    }

    std::unique_ptr<TLomira> opened(int id) {
        auto s = study();
        EXPECT_TRUE(s->Odczyt_bad(id));
        return s;
    }

    static std::vector<int> ids(const std::vector<PorownWiersz>& rows) {
        std::vector<int> result;
        for (const PorownWiersz& w : rows)
            result.push_back(w.id);
        return result;
    }

    // Members are destroyed from the last to the first, so db closes before prompt and database
    // go, and names outlives env, which points to it. persons is built from lista and has to
    // follow it.
    TempDatabase database;
    ScriptedPrompt prompt;
    std::unique_ptr<TDataM> db;
    Names names;
    StudyEnvironment env;
    bool absR = false;
    TListaOsob lista;
    ListaOsobPersons persons{lista};
};

TEST_F(ComparisonChoiceTest, CandidatesAreTheOtherStudiesOfTheSameTypeAndSubstance) {
    store(1, cShewhart);
    store(2, cShewhart);
    store(3, cLomira);
    store(4, cShewhart, 5);
    store(5, cShewhart);
    const auto open = opened(1);
    // Study 1 is the open one, 3 has another type and 4 another substance, which leaves 2 and 5.
    const std::vector<PorownWiersz> rows = ReadComparisonCandidates(*db, *open);
    std::vector<int> found = ids(rows);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int>{2, 5}));
    const PorownWiersz& row = rows.front().id == 2 ? rows.front() : rows.back();
    EXPECT_EQ(row.data, QDate(2024, 3, 2));
    EXPECT_EQ(row.symbol, QStringLiteral("S2"));
    EXPECT_EQ(row.metoda, QStringLiteral("UV"));
    EXPECT_EQ(row.ileSerii, 3);
}

TEST_F(ComparisonChoiceTest, ACurveTakesOneStudyAndEveryRefusalSaysWhy) {
    for (int id = 1; id <= 3; ++id)
        store(id, cLomira);
    const auto open = opened(1);
    ComparisonChoice choice(ReadComparisonCandidates(*db, *open), *open, MoznaWybrac(false));
    EXPECT_FALSE(choice.Dodaj(-1, prompt));
    EXPECT_TRUE(choice.Dodaj(0, prompt));
    // The list is already full at this point, yet the message is about the repeat: a repeat is
    // reported ahead of the limit.
    EXPECT_FALSE(choice.Dodaj(0, prompt));
    EXPECT_FALSE(choice.Dodaj(1, prompt));
    ASSERT_EQ(prompt.shown().size(), 3u);
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("Informacja"));
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("Nie zaznaczono żadnej pozycji na liście"));
    EXPECT_EQ(prompt.shown()[1].caption, QStringLiteral("Informacja"));
    EXPECT_EQ(prompt.shown()[1].text, QStringLiteral("Ten rekord został już wybrany"));
    EXPECT_EQ(prompt.shown()[2].caption, QStringLiteral("Operacja niedostępna"));
    EXPECT_EQ(prompt.shown()[2].text, QStringLiteral("Nie można dodać więcej rekordów niż 1"));
    EXPECT_EQ(choice.wybrane().size(), 1u);
}

TEST_F(ComparisonChoiceTest, AllOfTenCardsTakesTheFirstSevenInPlaceOfTheChosen) {
    for (int id = 1; id <= 11; ++id)
        store(id, cShewhart);
    const auto open = opened(1);
    ComparisonChoice choice(ReadComparisonCandidates(*db, *open), *open, MoznaWybrac(true));
    // Index 9 is the tenth and last candidate. It is gone from the result below, so DodajPierwsze
    // replaces the choice instead of filling it up.
    choice.Dodaj(9, prompt);
    choice.DodajPierwsze(prompt);
    std::vector<int> first = ids(choice.znalezione());
    first.resize(7);
    EXPECT_EQ(ids(choice.wybrane()), first);
    // Cutting ten cards to seven passes without a message, unlike the curve in the next test.
    EXPECT_TRUE(prompt.shown().empty());
    choice.Usun(0);
    EXPECT_EQ(choice.wybrane().size(), 6u);
    choice.UsunWszystko();
    EXPECT_TRUE(choice.wybrane().empty());
}

TEST_F(ComparisonChoiceTest, AllOfTheListForACurveTakesOneAndSaysSoOnce) {
    for (int id = 1; id <= 4; ++id)
        store(id, cLomira);
    const auto open = opened(1);
    ComparisonChoice choice(ReadComparisonCandidates(*db, *open), *open, MoznaWybrac(false));
    // Three candidates meet a limit of one. A single message covers the two left over, not one for
    // each.
    choice.DodajPierwsze(prompt);
    EXPECT_EQ(choice.wybrane().size(), 1u);
    EXPECT_EQ(prompt.messages().size(), 1);
}

TEST_F(ComparisonChoiceTest, OkMakesTheChosenTheComparisonStudiesAndADeletedOneIsDropped) {
    for (int id = 1; id <= 4; ++id)
        store(id, cShewhart);
    auto open = opened(1);
    ComparisonChoice choice(ReadComparisonCandidates(*db, *open), *open, 7);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(choice.Dodaj(i, prompt));
    const std::vector<int> chosen = ids(choice.wybrane());
    // A leftover number in a slot past the chosen three; confirming must clear it to 0.
    open->Dodatkowe(5).id = 99;
    choice.Zatwierdz(*open);
    ASSERT_EQ(open->ile_porown_kart, 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(open->Dodatkowe(k).id, chosen[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(open->Dodatkowe(k).symbol, QStringLiteral("S%1").arg(chosen[k - 1]));
    }
    EXPECT_EQ(open->Dodatkowe(5).id, 0);

    ASSERT_TRUE(UsunBadanie(*db, chosen[1]));
    // A new choice starts from the slots of the open study. The deleted study is no longer among
    // the candidates, so it falls out and the order of the other two stays.
    const ComparisonChoice reopened(ReadComparisonCandidates(*db, *open), *open, 7);
    EXPECT_EQ(ids(reopened.wybrane()), (std::vector<int>{chosen[0], chosen[2]}));
}

TEST_F(ComparisonChoiceTest, DescriptionsOfTheComparisonStudies) {
    store(1, cShewhart);
    store(2, cShewhart);
    auto open = opened(1);
    // Just the count and the number are set here; Odczyt_info_porown_kart then fetches the date,
    // symbol and method.
    open->ile_porown_kart = 1;
    open->Dodatkowe(1).id = 2;
    open->Odczyt_info_porown_kart();
    EXPECT_EQ(OpisPorown(*open, 1, false), QStringLiteral("2024-03-02 S2  UV"));
    EXPECT_EQ(OpisPorown(*open, 1, true), QStringLiteral("2024-03-02 S2  UV ID = 2"));
    // Number 0 stands for the open study itself and has its date in another format; number 2,
    // above ile_porown_kart, gives a question mark.
    EXPECT_EQ(OpisPorown(*open, 0, true), QStringLiteral("01.03.2024 S1  UV ID = 1"));
    EXPECT_EQ(OpisPorown(*open, 2, false), QStringLiteral("?"));
}

TEST_F(ComparisonChoiceTest, PreparingWithoutAComparisonRunsTheChooser) {
    store(1, cLomira);
    store(2, cLomira);
    auto open = opened(1);
    int asked = 0;
    const auto cancel = [&](bool) { ++asked; return false; };
    EXPECT_FALSE(PrzygotujPorown(*db, *open, 1, false, prompt, cancel));
    // The chooser fills the slots itself and reports consent by its return value. After that the
    // points of study 2 are loaded and the choice is stored with the open study, as the checks
    // below show.
    const auto choose = [&](bool large) {
        EXPECT_FALSE(large);
        open->ile_porown_kart = 1;
        open->Dodatkowe(1).id = 2;
        return true;
    };
    EXPECT_EQ(PrzygotujPorown(*db, *open, 1, false, prompt, choose), 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(open->Dodatkowe(1).ile(), 3);
    EXPECT_DOUBLE_EQ(open->Dodatkowe(1).wartX(3), 3);
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT ID_POR1 FROM BADANIA WHERE ID = 1")), 2);
}

TEST_F(ComparisonChoiceTest, PreparingWithSeveralAsksWhichAndDropsTheDeleted) {
    for (int id = 1; id <= 4; ++id)
        store(id, cShewhart);
    auto open = opened(1);
    open->ile_porown_kart = 3;
    open->Dodatkowe(1).id = 2;
    open->Dodatkowe(2).id = 3;
    open->Dodatkowe(3).id = 4;
    // Study 3 is deleted from the middle, so study 4 moves from slot 3 to slot 2.
    ASSERT_TRUE(UsunBadanie(*db, 3));
    const auto never = [](bool) {
        ADD_FAILURE() << "chooser shown";
        return false;
    };
    // Answers count from 0 and slots from 1, so answer 1 gives slot 2, where study 4 now is.
    prompt.answer(1);
    EXPECT_EQ(PrzygotujPorown(*db, *open, 1, false, prompt, never), 2);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("Z jakimi danymi porównać?"));
    EXPECT_EQ(open->Dodatkowe(2).id, 4);
    EXPECT_DOUBLE_EQ(open->Dodatkowe(2).wartY(1), 14);
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT ILE_POR_KART FROM BADANIA WHERE ID = 1")),
              2);
    // A large test takes the first without asking.
    EXPECT_EQ(PrzygotujPorown(*db, *open, 1, true, prompt, never), 1);
    EXPECT_EQ(prompt.shown().size(), 1u);
}

TEST_F(ComparisonChoiceTest, TheWindowAddsTheSelectedRowAndOkStoresNothing) {
    for (int id = 1; id <= 3; ++id)
        store(id, cLomira);
    auto open = opened(1);
    TfrmPorown window(*db, *open, MoznaWybrac(false), prompt);
    EXPECT_TRUE(window.windowTitle().startsWith(
        QStringLiteral("Wybór danych do porównania      substancja: ")));
    ASSERT_EQ(window.WszystkieLv().topLevelItemCount(), 2);
    window.WszystkieLv().topLevelItem(1)->setSelected(true);
    window.butDodaj();
    ASSERT_EQ(window.ListView().topLevelItemCount(), 1);
    // Column 5 holds the study's number, from which the expected date follows, so the test does
    // not depend on the order of the rows.
    const int id = window.ListView().topLevelItem(0)->text(5).toInt();
    EXPECT_EQ(window.ListView().topLevelItem(0)->text(0),
              QDate(2024, 3, id).toString(QStringLiteral("yyyy-MM-dd")));
    window.accept();
    EXPECT_EQ(open->ile_porown_kart, 1);
    EXPECT_EQ(open->Dodatkowe(1).id, id);
    // Confirming changes the open study in memory; its database row still has 0, whereas
    // PrzygotujPorown stores the choice.
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT ILE_POR_KART FROM BADANIA WHERE ID = 1")),
              0);
}

} // namespace
