/*
 * Transfers a stored curve from one temporary database into another and checks what arrives, what
 * is skipped and what a failure leaves behind. SetUp puts the curve in the source, gives the
 * target its own substance, method and person, and loads the target's names into in-memory lists.
 * Each test hands TransferDatabase the source's path together with the target connection, those
 * lists and a shared study object. Results are then read straight from the tables or through a
 * second TLomira.
 */
#include "exchange/DatabaseTransfer.h"

#include "EngineAdministrator.h"
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "TestCurveStore.h"
#include "db/persons/PersonsStore.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"
#include "db/substances/SubstancesLoader.h"
#include "db/substances/TListaWskaznikow.h"

#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::test;

namespace {

class DatabaseTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        other = otherDatabase.connect(prompt);
        // The curve is stored as number 15, the number the skip message quotes in a later test.
        ASSERT_TRUE(StoreTestCurve(*other, TestCurve{kPiecPoziomowPoTrzy}, 15).ok());
        target = targetDatabase.connect(prompt);
        WriteTransaction write(*target);
        // The target knows the substance as AZOTANY, while the skip message quotes the source's
        // spelling Azotany, so the match has to ignore letter case. Ids 8, 9 and 30 are the
        // target's own and are what a transferred study must end up with.
        target->execute(SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA, ID_METODY) VALUES (8, 'AZOTANY', 9)")));
        target->execute(SqlStatement(QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (9, 8, 'uv')")));
        target->execute(SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID, NAZWISKO) VALUES (30, 'Nowak')")));
        write.commit();
        SubstancesLoader(*target, prompt).load(substances);
        persons.setPersons(PersonsStore(*target).loadPersons());
        study = std::make_unique<TLomira>(env, *target, studyPersons, absoluteR);
    }

    ScriptedPrompt prompt;
    // Members are destroyed in reverse order: the study goes first, then the connections it and
    // the tests use, and the databases after them.
    TempDatabase otherDatabase;
    TempDatabase targetDatabase;
    std::unique_ptr<TDataM> other;
    std::unique_ptr<TDataM> target;
    TListaWskaznikow substances;
    TListaOsob persons;
    ListaOsobPersons studyPersons{persons};
    StudyEnvironment env;
    bool absoluteR = false;
    std::unique_ptr<TLomira> study;
};

TEST_F(DatabaseTransferTest, StudiesOfTheOtherDatabaseAreStoredUnderTheseNames) {
    const Result<TransferReport> report = TransferDatabase(
        otherDatabase.path(), EngineAdministrator(), *target, *study, substances, persons, prompt);
    ASSERT_TRUE(report.ok()) << report.error().toStdString();
    EXPECT_EQ(report->transferred, 1);
    EXPECT_TRUE(report->skipped.isEmpty());

    const int id = firstInteger(*target, QStringLiteral("SELECT MAX(ID) FROM BADANIA"));
    // A second TLomira does the reading, so the values come from the target's rows and not from
    // what the transfer left in the shared study.
    TLomira read(env, *target, studyPersons, absoluteR);
    ASSERT_TRUE(read.Odczyt_bad(id));
    EXPECT_EQ(read.id_substan, 8);
    EXPECT_EQ(read.id_metody, 9);
    EXPECT_EQ(read.id_osoby, 30);
    ASSERT_EQ(read.ile(), 5);
    ASSERT_EQ(read.ilepowt(), 3);
    for (int i = 1; i <= 5; ++i) {
        // Points and readings count from 1 but the table from 0: reading 3 of point 5 is held
        // against row 4, column 2.
        for (int k = 1; k <= 3; ++k)
            EXPECT_DOUBLE_EQ(read.Punkt(i).odczyty[static_cast<std::size_t>(k)],
                             kPiecPoziomowPoTrzy[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)]);
    }
    EXPECT_EQ(firstInteger(*other, QStringLiteral("SELECT COUNT(*) FROM BADANIA")), 1);
}

TEST_F(DatabaseTransferTest, AStudyOfASubstanceMissingHereIsSkippedWithTheReason) {
    // Emptying the list is enough to make the substance missing, although its row stays in
    // WSKAZNIKI: names are looked up in the lists passed in.
    substances.setSubstances({});
    const Result<TransferReport> report = TransferDatabase(
        otherDatabase.path(), EngineAdministrator(), *target, *study, substances, persons, prompt);
    ASSERT_TRUE(report.ok()) << report.error().toStdString();
    EXPECT_EQ(report->transferred, 0);
    EXPECT_EQ(report->skipped, QStringList{QStringLiteral("badanie nr 15: brak wskaźnika „Azotany” w tej bazie")});
    EXPECT_EQ(firstInteger(*target, QStringLiteral("SELECT COUNT(*) FROM BADANIA")), 0);

    // A source that cannot be opened fails the whole call, unlike an unknown substance, which only
    // adds a line to the skipped studies.
    const Result<TransferReport> missing =
        TransferDatabase(targetDatabase.folder() + QStringLiteral("/brak.baza"),
                         EngineAdministrator(), *target, *study, substances, persons, prompt);
    EXPECT_FALSE(missing.ok());
}

TEST_F(DatabaseTransferTest, AFailedWriteStopsTheTransferAndSaysHowManyCameBefore) {
    {
        // A second study in the other database: a copy of the first.
        TDaneOsoby nowak;
        nowak.id = 2;
        TListaOsob otherPersons;
        otherPersons.setPersons({nowak});
        const ListaOsobPersons otherStudyPersons(otherPersons);
        TLomira copy(env, *other, otherStudyPersons, absoluteR);
        ASSERT_TRUE(copy.Odczyt_bad(15));
        ASSERT_TRUE(copy.Zapis_bad(16).ok());
    }
    executeCommitted(*target,
                     QStringLiteral("CREATE EXCEPTION E_TEST 'Zapis odrzucony przez test'"));
    // The first insert finds BADANIA empty and passes; the second finds one row and is refused.
    // The transfer therefore breaks after exactly one stored study.
    executeCommitted(*target,
                     QStringLiteral("CREATE TRIGGER T_TEST FOR BADANIA BEFORE INSERT AS BEGIN "
                                    "IF ((SELECT COUNT(*) FROM BADANIA) > 0) THEN "
                                    "EXCEPTION E_TEST; END"));
    const Result<TransferReport> report = TransferDatabase(
        otherDatabase.path(), EngineAdministrator(), *target, *study, substances, persons, prompt);
    ASSERT_FALSE(report.ok());
    EXPECT_TRUE(report.error().contains(QStringLiteral("Zapis odrzucony przez test")))
        << report.error().toStdString();
    EXPECT_TRUE(report.error().endsWith(
        QStringLiteral("Przerwano dołączanie; wcześniej przeniesiono 1 sesji analitycznych.")))
        << report.error().toStdString();
    EXPECT_EQ(firstInteger(*target, QStringLiteral("SELECT COUNT(*) FROM BADANIA")), 1);
    // Five rows are the five points of the first study, so the refused one left no points either.
    EXPECT_EQ(firstInteger(*target, QStringLiteral("SELECT COUNT(*) FROM OZNACZENIA")), 5);
}

} // namespace
