/*
 * Exercises the store that reads and writes substances, their methods and their standards, without
 * any user interface. Two rules run through the deletion tests: nothing that has studies may be
 * deleted, and a substance keeps at least one method. A refusal comes back as a value with its
 * reason, while text that the database cannot hold raises an exception. Most results are read back
 * through the store itself, others are counted directly in the tables.
 */
#include "db/substances/SubstancesStore.h"

#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "db/DatabaseError.h"
#include "db/WriteTransaction.h"
#include "db/substances/SubstancesLoader.h"
#include "db/substances/TListaWskaznikow.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::firstInteger;
using lomira::test::ScriptedPrompt;
using lomira::test::TempDatabase;

namespace {

// Adds a study of type 1 dated 2024-03-05, the values that the listing test expects. The person
// with ID 1 is inserted when missing, so the helper can be called repeatedly. Both rows are
// committed before it returns, which lets another connection see them.
void addStudy(TDataM& db, int id, int substanceId, int methodId) {
    WriteTransaction write(db);
    if (firstInteger(db, QStringLiteral("SELECT COUNT(*) FROM OSOBY WHERE ID = 1")) == 0)
        db.execute(
            SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, 'Nowak')")));
    db.execute(
        SqlStatement(QStringLiteral("INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, ID_OSOBY, "
                                    "DATA) VALUES (:ID, 1, :W, :M, 1, '2024-03-05')"))
            .bind(QStringLiteral("ID"), id)
            .bind(QStringLiteral("W"), substanceId)
            .bind(QStringLiteral("M"), methodId));
    write.commit();
}

// The store is bound to the open connection, so it has to be declared after it.
struct Fixture {
    TempDatabase database;
    ScriptedPrompt prompt;
    std::unique_ptr<TDataM> db = database.connect(prompt);
    SubstancesStore store{*db};
};

// Inserts a substance together with its first method and returns both ids. The detection limit is
// left unset. A second call makes another substance with the same name, so the tests tell them
// apart by id.
NewSubstanceIds addAzotany(SubstancesStore& store) {
    SubstanceRecord substance;
    substance.nazwa = QStringLiteral("Azotany");
    substance.nazwa_dop = QStringLiteral("azotanów");
    substance.nazwa_x = QStringLiteral("stężenie");
    substance.jm_x = QStringLiteral("mg/l");
    MethodRecord method;
    method.metoda = QStringLiteral("domyślna metoda");
    method.nazwa_y = QStringLiteral("absorbancja");
    method.log = true;
    return store.insertSubstance(substance, method);
}

} // namespace

TEST(SubstancesStore, InsertedSubstanceAndMethodReadBack) {
    Fixture f;
    const NewSubstanceIds ids = addAzotany(f.store);
    const std::vector<SubstanceRecord> substances = f.store.readSubstances();
    ASSERT_EQ(substances.size(), 1u);
    EXPECT_EQ(substances[0].id, ids.substanceId);
    EXPECT_EQ(substances[0].nazwa_dop, QStringLiteral("azotanów"));
    const std::vector<MethodRecord> methods = f.store.readMethods(ids.substanceId);
    ASSERT_EQ(methods.size(), 1u);
    EXPECT_EQ(methods[0].id, ids.methodId);
    EXPECT_TRUE(methods[0].log);
    // A value that was never set reads back as absent, not as zero.
    EXPECT_FALSE(methods[0].wykrywaln);

    // The copy keeps the id of the stored row, and the update needs it to find the method.
    MethodRecord edited = methods[0];
    // 0.25 is exact in binary, so the whole records can be compared below without a tolerance.
    edited.wykrywaln = 0.25;
    edited.uwagi = QStringLiteral("uwagi {z nawiasem}");
    edited.log = false;
    f.store.updateMethod(edited);
    EXPECT_EQ(f.store.readMethods(ids.substanceId).at(0), edited);
}

TEST(SubstancesStore, DefaultMethodIsTheOneMarked) {
    Fixture f;
    const NewSubstanceIds ids = addAzotany(f.store);
    // A substance may have several methods, and adding one returns its id. It does not need to be
    // the default until it is marked.
    const int second = f.store.addMethod(ids.substanceId);
    f.store.setDefaultMethod(ids.substanceId, second);

    TListaWskaznikow list;
    // The mark is checked through the loader, so the store and the program's list have to agree on
    // where the default is kept.
    ASSERT_TRUE(SubstancesLoader(*f.db, f.prompt).load(list));
    const TSubstan& substance = *list.Substancja(0);
    EXPECT_EQ(substance.id_def_met, second);
    EXPECT_EQ(substance.Nr_def_met(), 1);
    // These two values were not given by the test but come from adding the method. The first
    // method was inserted with log set to true, so false shows that it was not copied from there.
    EXPECT_EQ(substance.metody[1].nazwa_y, QStringLiteral("absorbancja"));
    EXPECT_FALSE(substance.metody[1].log);
}

TEST(SubstancesStore, SubstanceWithStudiesIsNotDeleted) {
    Fixture f;
    const NewSubstanceIds ids = addAzotany(f.store);
    f.store.addStandard(ids.substanceId);
    addStudy(*f.db, 50, ids.substanceId, ids.methodId);

    // The refusal is returned, not thrown, and carries the number of studies that stand in the
    // way.
    const Deletion refused = f.store.deleteSubstance(ids.substanceId);
    EXPECT_EQ(refused.outcome, Deletion::Outcome::HasStudies);
    EXPECT_EQ(refused.studies, 1);
    EXPECT_EQ(firstInteger(*f.db, QStringLiteral("SELECT COUNT(*) FROM BADANIA")), 1);
    EXPECT_EQ(f.store.readSubstances().size(), 1u);

    // The same name again, but a new id without studies. Deleting it takes its methods and
    // standards along and must leave the first substance alone.
    const NewSubstanceIds other = addAzotany(f.store);
    f.store.addStandard(other.substanceId);
    EXPECT_TRUE(f.store.deleteSubstance(other.substanceId).allowed());
    EXPECT_EQ(f.store.readSubstances().size(), 1u);
    EXPECT_TRUE(f.store.readMethods(other.substanceId).empty());
    EXPECT_TRUE(f.store.readStandards(other.substanceId).empty());
}

TEST(SubstancesStore, MethodWithStudiesOrTheOnlyMethodIsNotDeleted) {
    Fixture f;
    const NewSubstanceIds ids = addAzotany(f.store);
    // The method has no studies here, so the sole reason for the refusal is that no other method
    // would be left.
    const Deletion only = f.store.deleteMethod(ids.methodId, ids.substanceId);
    EXPECT_EQ(only.outcome, Deletion::Outcome::OnlyMethod);

    const int second = f.store.addMethod(ids.substanceId);
    addStudy(*f.db, 60, ids.substanceId, second);
    addStudy(*f.db, 61, ids.substanceId, second);
    // Now two methods exist, so the studies are what stops the deletion, and both of them are
    // counted.
    const Deletion withStudies = f.store.deleteMethod(second, ids.substanceId);
    EXPECT_EQ(withStudies.outcome, Deletion::Outcome::HasStudies);
    EXPECT_EQ(withStudies.studies, 2);
    EXPECT_EQ(firstInteger(*f.db, QStringLiteral("SELECT COUNT(*) FROM BADANIA")), 2);

    // A method without studies may go while another is left; the studies of
    // the other method stay.
    EXPECT_TRUE(f.store.deleteMethod(ids.methodId, ids.substanceId).allowed());
    EXPECT_EQ(f.store.readMethods(ids.substanceId).size(), 1u);
    EXPECT_EQ(firstInteger(*f.db, QStringLiteral("SELECT COUNT(*) FROM BADANIA")), 2);
}

TEST(SubstancesStore, StudyStoredByAnotherWorkstationMeanwhileStopsTheDelete) {
    Fixture f;
    // A second connection to the same database plays the other workstation.
    auto otherWorkstation = f.database.connect(f.prompt);
    const NewSubstanceIds ids = addAzotany(f.store);
    const int second = f.store.addMethod(ids.substanceId);

    // The check passes and the user is asked; meanwhile a study is stored.
    ASSERT_TRUE(f.store.checkMethodDeletion(second, ids.substanceId).allowed());
    ASSERT_TRUE(f.store.checkSubstanceDeletion(ids.substanceId).allowed());
    addStudy(*otherWorkstation, 70, ids.substanceId, second);

    // The delete has to look for studies again by itself. If it relied on the earlier check, the
    // method of a stored study would disappear.
    const Deletion method = f.store.deleteMethod(second, ids.substanceId);
    EXPECT_EQ(method.outcome, Deletion::Outcome::HasStudies);
    const Deletion substance = f.store.deleteSubstance(ids.substanceId);
    EXPECT_EQ(substance.outcome, Deletion::Outcome::HasStudies);
    // Counted through the other connection, which sees what was really committed: the study and
    // both methods.
    EXPECT_EQ(firstInteger(*otherWorkstation, QStringLiteral("SELECT COUNT(*) FROM BADANIA")), 1);
    EXPECT_EQ(firstInteger(*otherWorkstation, QStringLiteral("SELECT COUNT(*) FROM METODYKI")), 2);
}

TEST(SubstancesStore, StandardsAreAddedEditedAndDeleted) {
    Fixture f;
    const NewSubstanceIds ids = addAzotany(f.store);
    // A standard starts as an empty row with an id, and its content is filled in by a later
    // update.
    const int id = f.store.addStandard(ids.substanceId);
    StandardRecord standard = f.store.readStandards(ids.substanceId).at(0);
    EXPECT_EQ(standard.id, id);
    EXPECT_TRUE(standard.symbol.isEmpty());
    EXPECT_FALSE(standard.data_wyd.isValid());
    standard.symbol = QStringLiteral("CRM-12");
    // The letters Ł and ź do not exist in Latin-1, so they show whether the text conversion keeps
    // Polish characters.
    standard.firma = QStringLiteral("Łódź Chem");
    standard.wartosc = 10.5;
    standard.data_wazn = QDate(2026, 1, 31);
    standard.certyf = true;
    f.store.updateStandard(standard);
    // Comparing the whole record also covers the issue date, which was never set and has to stay
    // invalid.
    EXPECT_EQ(f.store.readStandards(ids.substanceId).at(0), standard);
    f.store.deleteStandard(id);
    EXPECT_TRUE(f.store.readStandards(ids.substanceId).empty());
}

TEST(SubstancesStore, StudiesOfSubstance) {
    Fixture f;
    const NewSubstanceIds ids = addAzotany(f.store);
    addStudy(*f.db, 80, ids.substanceId, ids.methodId);
    const std::vector<StudyEntry> studies = f.store.studiesOfSubstance(ids.substanceId);
    ASSERT_EQ(studies.size(), 1u);
    EXPECT_EQ(studies[0].data, QDate(2024, 3, 5));
    EXPECT_EQ(studies[0].typ, 1);
}

TEST(SubstancesStore, TextOutsideTheCodePageIsRefusedAndNothingIsStored) {
    Fixture f;
    SubstanceRecord substance;
    // The last character has no counterpart in the code page of the database.
    substance.nazwa = QStringLiteral("Ammonium 铵");
    // The text must be refused rather than stored with a replacement character. Substance and
    // method are inserted together, so neither may remain.
    EXPECT_THROW(f.store.insertSubstance(substance, MethodRecord{}), DatabaseError);
    EXPECT_TRUE(f.store.readSubstances().empty());
    // The exception has to end the transaction on its way out. The connection would otherwise stay
    // inside it for the next write.
    EXPECT_FALSE(f.db->inTransaction());
}
