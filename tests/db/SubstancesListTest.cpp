/*
 * Checks the list of substances that the program keeps in memory, and how it is filled from the
 * database. The look-up tests build the list by hand and need no database, while the loader tests
 * write rows first and then load them. Loading also repairs data: a substance without a method is
 * given one, which is stored and reported to the user. When a table cannot be read, the list from
 * the previous load has to survive.
 */
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "db/WriteTransaction.h"
#include "db/persons/TListaOsob.h"
#include "db/substances/StudyNames.h"
#include "db/substances/SubstancesLoader.h"
#include "db/substances/TListaWskaznikow.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;
using lomira::test::TempDatabase;

namespace {

// Runs the statements in order inside one transaction with a single commit at the end, so rows
// that refer to others can follow them in the same call. It serves for inserts and for changing a
// table.
void run(TDataM& db, std::initializer_list<const char*> statements) {
    WriteTransaction write(db);
    for (const char* text : statements)
        db.execute(SqlStatement(QString::fromUtf8(text)));
    write.commit();
}

// Sets only the id and the name; the other fields keep the defaults of Tmetoda.
Tmetoda method(int id, const char* name) {
    Tmetoda m;
    m.id = id;
    m.nazwa = QString::fromUtf8(name);
    return m;
}

// The second name form is derived, so "Azotany" also gives "Azotany (dop.)". A test can then tell
// which of the two forms a look-up returned.
TSubstan substance(int id, const char* name, int defaultMethod, std::vector<Tmetoda> methods) {
    TSubstan s;
    s.id = id;
    s.nazwa = QString::fromUtf8(name);
    s.nazwa_dop = s.nazwa + QStringLiteral(" (dop.)");
    s.id_def_met = defaultMethod;
    s.metody = std::move(methods);
    return s;
}

} // namespace

TEST(TSubstan, DefaultMethodPosition) {
    struct Case {
        const char* name;
        int defaultId;
        std::vector<Tmetoda> methods;
        int expected;
    };
    // The result is a position in the method list, not an id. With default id 5 and methods 5, 6,
    // 5 the answer is 2, as the last match wins. An id that is not found gives 0, and so does an
    // empty list, where 0 is not a usable position.
    const Case cases[] = {
        {"single method whatever the default id", 99, {method(5, "A")}, 0},
        {"no methods", 5, {}, 0},
        {"default second", 6, {method(5, "A"), method(6, "B")}, 1},
        {"default not among methods", 7, {method(5, "A"), method(6, "B")}, 0},
        {"last position holding the id", 5, {method(5, "A"), method(6, "B"), method(5, "C")}, 2},
    };
    for (const Case& c : cases) {
        const TSubstan s = substance(1, "X", c.defaultId, c.methods);
        EXPECT_EQ(s.Nr_def_met(), c.expected) << c.name;
    }
}

TEST(TListaWskaznikow, LookUpsAnswerEmptyOutsideTheList) {
    TListaWskaznikow list;
    // The ids 70000 and 70001 do not fit into 16 bits, so a look-up that narrowed an id would miss
    // them.
    list.setSubstances({substance(10, "Azotany", 0, {method(100, "UV"), method(101, "IC")}),
                        substance(70000, "Fosforany", 0, {method(70001, "Mo")})});
    EXPECT_EQ(list.Nazwa(1), QStringLiteral("Fosforany"));
    // With two substances the positions are 0 and 1. A position past the end or below zero gives
    // an empty text.
    EXPECT_EQ(list.Nazwa(2), QString());
    EXPECT_EQ(list.Nazwa_dop(-1), QString());
    EXPECT_EQ(list.Nr_substancji(70000), 1);
    EXPECT_EQ(list.Nr_substancji(5), -1);
    EXPECT_EQ(list.Substancja_z_id(5), nullptr);
    EXPECT_EQ(list.Nazwa_dop_z_id(10), QStringLiteral("Azotany (dop.)"));
    EXPECT_EQ(list.Id_metody(0, 1), 101);
    // A missing method id is reported as 0, but a missing position as -1, because 0 is a valid
    // position.
    EXPECT_EQ(list.Id_metody(0, 2), 0);
    EXPECT_EQ(list.Nr_metody(0, 101), 1);
    // Method 101 exists, but under the other substance. The search stays within the substance that
    // was asked for.
    EXPECT_EQ(list.Nr_metody(1, 101), -1);
    EXPECT_EQ(list.Nazwa_metody(70000, 70001), QStringLiteral("Mo"));
    EXPECT_EQ(list.Nazwa_metody(10, 70001), QString());
    // This look-up takes a method id alone and searches across substances: 70001 sits under the
    // second one. The result can be empty, so it is asserted before it is dereferenced.
    ASSERT_TRUE(list.MethodNamesOf(70001));
    EXPECT_EQ(list.MethodNamesOf(70001)->nazwa, QStringLiteral("Mo"));
    EXPECT_FALSE(list.MethodNamesOf(5));
    ASSERT_TRUE(list.SubstanceNamesOf(10));
    EXPECT_EQ(list.SubstanceNamesOf(10)->nazwa_dop, QStringLiteral("Azotany (dop.)"));
}

TEST(SubstancesLoader, SubstanceWithoutMethodGetsTheDefaultMethodAndTheUserIsTold) {
    TempDatabase database;
    ScriptedPrompt prompt;
    auto db = database.connect(prompt);
    // The first substance has padded texts and two methods, and its default is method 12. The
    // second has no method at all, which is the case the loader has to repair.
    run(*db, {"INSERT INTO WSKAZNIKI (ID, NAZWA, NAZWA_DOP, NAZWA_X, JM_X, ID_METODY) "
              "VALUES (1, 'Azotany ', ' azotanów ', ' stężenie ', ' mg/l ', 12)",
              "INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (2, 'Chlorki')",
              "INSERT INTO METODYKI (ID, ID_WSK, METODA, NAZWA_Y, LOG, WYKRYWALN) "
              "VALUES (11, 1, ' UV ', ' absorbancja ', 'T', 0.5)",
              "INSERT INTO METODYKI (ID, ID_WSK, METODA, LOG) VALUES (12, 1, 'IC', 'N')"});

    TListaWskaznikow list;
    ASSERT_TRUE(SubstancesLoader(*db, prompt).load(list));

    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("Informacja"));
    EXPECT_EQ(prompt.shown()[0].text,
              QStringLiteral("Uzupełniono 1 brakujących metodyk w bazie wskaźników\n"
                             "wpisano nowe metodyki z nazwą \"domyślna metodyka\""));
    ASSERT_EQ(list.Count(), 2);
    const TSubstan& azotany = *list.Substancja(0);
    // The name keeps its trailing blank, while the other texts are trimmed on both sides.
    EXPECT_EQ(azotany.nazwa, QStringLiteral("Azotany "));
    EXPECT_EQ(azotany.nazwa_dop, QStringLiteral("azotanów"));
    EXPECT_EQ(azotany.jm, QStringLiteral("mg/l"));
    ASSERT_EQ(azotany.metody.size(), 2u);
    EXPECT_EQ(azotany.Nazwa_metody(0), QStringLiteral("UV"));
    // The column holds letters: 'T' reads as true and 'N' as false.
    EXPECT_TRUE(azotany.metody[0].log);
    EXPECT_FALSE(azotany.metody[1].log);
    EXPECT_DOUBLE_EQ(azotany.metody[0].wykrywaln, 0.5);
    // The stored default is method 12, the second in the list, so its position is 1.
    EXPECT_EQ(azotany.Nr_def_met(), 1);

    const TSubstan& chlorki = *list.Substancja(1);
    ASSERT_EQ(chlorki.metody.size(), 1u);
    EXPECT_EQ(chlorki.metody[0].nazwa, QStringLiteral("domyślna metoda"));
    EXPECT_EQ(chlorki.metody[0].nazwa_y, QStringLiteral("absorbancja"));
    // A positive id shows that the added method received a key.
    EXPECT_GT(chlorki.metody[0].id, 0);

    // The next load finds nothing missing and says nothing.
    ASSERT_TRUE(SubstancesLoader(*db, prompt).load(list));
    // The count is still the one message of the first load. The repair was therefore stored in the
    // database and not just made in memory.
    EXPECT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(list.Substancja(1)->metody.size(), 1u);
}

TEST(SubstancesLoader, UnreadableTableKeepsTheOldList) {
    TempDatabase database;
    ScriptedPrompt prompt;
    auto db = database.connect(prompt);
    run(*db, {"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (1, 'Azotany')",
              "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (11, 1, 'UV')"});
    TListaWskaznikow list;
    // This first load succeeds silently, since the substance has a method. It provides the old
    // list that the failing load must not touch.
    ASSERT_TRUE(SubstancesLoader(*db, prompt).load(list));
    // Every row of the method table now fails to read.
    run(*db, {"ALTER TABLE METODYKI ADD BROKEN COMPUTED BY (1 / 0)"});

    // The substance table can still be read, so a load that changed the list as it went along
    // would leave substances without methods. The list may be replaced only after both tables were
    // read.
    EXPECT_FALSE(SubstancesLoader(*db, prompt).load(list));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("Błąd podczas otwarcia tabeli metodyk"));
    EXPECT_EQ(prompt.shown()[0].icon, MessageIcon::Warning);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Substancja(0)->metody.size(), 1u);
}

TEST(StudyNames, AnswersFromBothLists) {
    TListaWskaznikow substances;
    substances.setSubstances({substance(10, "Azotany", 0, {method(100, "UV")})});
    TListaOsob persons;
    TDaneOsoby person;
    person.id = 4;
    person.imie = QStringLiteral("Ewa");
    person.nazwisko = QStringLiteral("Kos");
    persons.setPersons({person});
    const StudyNames names(substances, persons);
    EXPECT_EQ(names.Substancja(10)->nazwa, QStringLiteral("Azotany"));
    // 100 is the id of a method. Substance ids and method ids are looked up separately, so it must
    // not be found here.
    EXPECT_FALSE(names.Substancja(100));
    EXPECT_EQ(names.Metodyka(100)->nazwa, QStringLiteral("UV"));
    // The first name comes before the surname, joined by one blank. An unknown person gives an
    // empty text.
    EXPECT_EQ(names.Osoba(4), QStringLiteral("Ewa Kos"));
    EXPECT_EQ(names.Osoba(5), QString());
}
