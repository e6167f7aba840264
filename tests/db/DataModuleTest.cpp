/*
 * Checks connections, id generation, cascading deletes, transactions and text encoding of TDataM
 * against a temporary database. A test gets its connection from TempDatabase, writes rows inside a
 * WriteTransaction and reads them back with firstInteger or select. A WriteTransaction must reach
 * commit() before its scope ends, or its rows are rolled back. Failures arrive in two ways: NextId
 * and Testuj_polaczenie return a result that holds an error text, while execute and the opening of
 * a WriteTransaction throw DatabaseError.
 */
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::firstInteger;
using lomira::test::ScriptedPrompt;
using lomira::test::TempDatabase;

namespace {

// Fills an empty database with substance 1, method 1, person 1, study studyId and rows that hang
// on them, in one transaction. The fixed ids mean it can run once per database, since a second
// call would insert the same keys again.
void addSubstanceWithStudy(TDataM& db, int studyId) {
    WriteTransaction write(db);
    db.execute(
        SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (1, 'Azotany')")));
    db.execute(SqlStatement(
        QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (1, 1, 'UV')")));
    db.execute(
        SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, 'Kowalska')")));
    db.execute(SqlStatement(QStringLiteral("INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, "
                                           "ID_OSOBY) VALUES (:ID, 0, 1, 1, 1)"))
                   .bind(QStringLiteral("ID"), studyId));
    // Order matters here: GRUPY row 1 comes before the SKLADN_GRUP row that names it. SKLADN_GRUP
    // refers to the study through ID_KARTY, where the other tables use ID_BAD.
    for (const char* child :
         {"INSERT INTO OZNACZENIA (ID_BAD, NR) VALUES (:ID, 1)",
          "INSERT INTO POWTORZENIA (ID_BAD, NR, NR_POWT) VALUES (:ID, 1, 1)",
          "INSERT INTO OBLICZX (ID, ID_BAD) VALUES (1, :ID)",
          "INSERT INTO SKALA (ID_BAD, ZAKRES) VALUES (:ID, 0)",
          "INSERT INTO GRUPY (ID, ID_WSK) VALUES (1, 1)",
          "INSERT INTO SKLADN_GRUP (ID_GRUPY, ID_WSK, ID_KARTY) VALUES (1, 1, :ID)"})
        db.execute(SqlStatement(QString::fromUtf8(child)).bind(QStringLiteral("ID"), studyId));
    write.commit();
}

} // namespace

// The calls alternate between connections, so a counter kept in each TDataM would fail: both would
// hand out the same first id. With a shared counter that gives 10 first, second must get 11 and
// first then 12.
TEST(DataModule, NextIdAdvancesAcrossTwoConnections) {
    TempDatabase database;
    ScriptedPrompt prompt;
    auto first = database.connect(prompt);
    auto second = database.connect(prompt);
    const Result<int> a = first->NextId(QStringLiteral("BADANIA"));
    const Result<int> b = second->NextId(QStringLiteral("BADANIA"));
    const Result<int> c = first->NextId(QStringLiteral("BADANIA"));
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(*b, *a + 1);
    EXPECT_EQ(*c, *a + 2);
}

// The name given to NextId may end up in SQL text, so a string that carries SQL of its own must
// give a failure. AKCJE is a plain name that fails too, and there the caller must also get a
// non-empty error text.
TEST(DataModule, NextIdRefusesTablesWithoutGeneratorAndReportsFailures) {
    TempDatabase database;
    ScriptedPrompt prompt;
    auto db = database.connect(prompt);
    EXPECT_FALSE(db->NextId(QStringLiteral("BADANIA,1) FROM RDB$DATABASE; --")));
    const Result<int> missing = db->NextId(QStringLiteral("AKCJE"));
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.error().isEmpty());
}

// Deletes at two levels of the tree. The first part removes study 5 and looks at its child tables;
// the second removes the substance and expects its methods, studies and standards to go with it.
TEST(DataModule, DeletingAStudyOrASubstanceCascades) {
    TempDatabase database;
    ScriptedPrompt prompt;
    auto db = database.connect(prompt);
    addSubstanceWithStudy(*db, 5);
    {
        WriteTransaction write(*db);
        db->execute(SqlStatement(QStringLiteral("DELETE FROM BADANIA WHERE ID = 5")));
        write.commit();
    }
    // GRUPY is left out on purpose of the count: its row belongs to substance 1, not to the study,
    // and only its membership row in SKLADN_GRUP has to disappear.
    for (const char* sql : {"SELECT COUNT(*) FROM OZNACZENIA", "SELECT COUNT(*) FROM POWTORZENIA",
                            "SELECT COUNT(*) FROM OBLICZX", "SELECT COUNT(*) FROM SKALA",
                            "SELECT COUNT(*) FROM SKLADN_GRUP"})
        EXPECT_EQ(firstInteger(*db, QString::fromUtf8(sql)), 0) << sql;

    {
        // The first delete left substance 1, method 1 and person 1 in place, so study 6 can refer
        // to them. Its OZNACZENIA row sits two steps below WSKAZNIKI and shows that the cascade
        // passes through BADANIA.
        WriteTransaction write(*db);
        db->execute(SqlStatement(QStringLiteral(
            "INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, ID_OSOBY) VALUES (6, 0, 1, 1, 1)")));
        db->execute(
            SqlStatement(QStringLiteral("INSERT INTO OZNACZENIA (ID_BAD, NR) VALUES (6, 1)")));
        db->execute(SqlStatement(QStringLiteral("INSERT INTO WZORCE (ID, ID_WSK) VALUES (1, 1)")));
        db->execute(SqlStatement(QStringLiteral("DELETE FROM WSKAZNIKI WHERE ID = 1")));
        write.commit();
    }
    for (const char* sql : {"SELECT COUNT(*) FROM METODYKI", "SELECT COUNT(*) FROM BADANIA",
                            "SELECT COUNT(*) FROM WZORCE", "SELECT COUNT(*) FROM OZNACZENIA"})
        EXPECT_EQ(firstInteger(*db, QString::fromUtf8(sql)), 0) << sql;
}

TEST(DataModule, AnUncommittedWriteIsRolledBackAndTheListIsToldBothTimes) {
    TempDatabase database;
    ScriptedPrompt prompt;
    auto db = database.connect(prompt);
    // The spy has to be connected before the write starts, otherwise the signal could not be
    // counted.
    QSignalSpy listChanged(db.get(), &TDataM::listChanged);
    try {
        // The second insert repeats ID 1 and throws, so commit() is skipped. Leaving the try block
        // destroys write before the handler runs, which rolls back the valid first row as well;
        // hence the count of 0 below.
        WriteTransaction write(*db);
        db->execute(
            SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, 'Nowak')")));
        db->execute(SqlStatement(
            QStringLiteral("INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, 'Duplikat')")));
        write.commit();
        FAIL() << "a duplicate key must fail";
    } catch (const DatabaseError& error) {
        EXPECT_FALSE(error.message().isEmpty());
    }
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OSOBY")), 0);
    EXPECT_EQ(listChanged.count(), 0); // queued: delivered by the event loop
    QCoreApplication::processEvents();
    EXPECT_EQ(listChanged.count(), 1);
}

// One refused statement must not spoil the transaction around it: row 1 is still committed after
// the insert of row 2 has thrown. The second next() returning false proves that nothing of row 2
// was stored, not even with replacement characters.
TEST(DataModule, PolishTextRoundTripsAndTextOutsideTheCodePageIsRefused) {
    TempDatabase database;
    ScriptedPrompt prompt;
    auto db = database.connect(prompt);
    const QString polish = QStringLiteral("Żółć gęślą jaźń");
    {
        WriteTransaction write(*db);
        db->execute(SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, :N)"))
                        .bind(QStringLiteral("N"), polish));
        EXPECT_THROW(
            db->execute(
                SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID, NAZWISKO) VALUES (2, :N)"))
                    .bind(QStringLiteral("N"), QStringLiteral("漢字"))),
            DatabaseError);
        write.commit();
    }
    QSqlQuery query = db->select(SqlStatement(QStringLiteral("SELECT NAZWISKO FROM OSOBY")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), polish);
    EXPECT_FALSE(query.next());
}

// The error text has to contain the path that was tried, so that a user can see which location is
// wrong. A failed attempt also leaves the module unconnected.
TEST(DataModule, ConnectionFailureNamesTheDatabase) {
    ScriptedPrompt prompt;
    TDataM db(prompt, QStringLiteral("/tmp"));
    DatabaseSettings settings;
    settings.path = QStringLiteral("/nonexistent/folder/lomira.baza");
    const Status status = db.Testuj_polaczenie(settings);
    ASSERT_FALSE(status);
    EXPECT_TRUE(status.error().contains(settings.path));
    EXPECT_FALSE(db.isConnected());
}

// Here the constructor of WriteTransaction throws, so no transaction may be left open. The prompt
// must have shown nothing, because the exception is the one report of this failure and the caller
// decides what to do with it.
TEST(DataModule, AWriteThatCannotOpenIsADatabaseErrorAndTellsNobody) {
    ScriptedPrompt prompt;
    TDataM unconnected(prompt, QString());
    try {
        WriteTransaction write(unconnected);
        FAIL() << "a transaction opened without a database";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().startsWith(
            QStringLiteral("Błąd podczas otwierania transakcji do zapisu danych")));
    }
    EXPECT_FALSE(unconnected.inTransaction());
    EXPECT_TRUE(prompt.shown().empty());
}
