/*
 * Checks how a database left by an older edition is brought up to the current structure. Each
 * database test starts from a fresh temporary file, takes it back with plain SQL statements and
 * then upgrades it, either by calling UpgradeSchema() or by connecting through
 * Testuj_polaczenie(), which does so as part of the start. The table AKCJE holds a row with code
 * 101, 102 or 103 for a finished step, so deleting a row makes that step due again. The results
 * are read from the tables themselves and from the server's system tables. Two tests need no
 * database and check only the text handling behind the upgrade.
 */
#include "db/SchemaUpgrade.h"

#include "QStringPrinter.h"
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "db/SchemaResources.h"
#include "db/SqlStatement.h"
#include "db/TDataM.h"

#include <QSqlQuery>
#include <cmath>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::executeCommitted;
using lomira::test::firstInteger;
using lomira::test::ScriptedPrompt;
using lomira::test::TempDatabase;

namespace {

// Turns a fresh file into one an older edition of the program left behind.
void makeOlder(TDataM& db, const QStringList& statements) {
    // The statements run one by one in the order of the list, since later ones build on earlier
    // ones: a column is dropped, added with its old type and then filled.
    for (const QString& sql : statements)
        executeCommitted(db, sql);
}

// Readings of saved calculations as an older edition kept them: a floating column.
const std::vector<double> kReadings = {0.1234567891, 12345.5, -0.00325, 99999999.5, 0};

// Puts the readings column back to a floating type and removes the mark of step 103, without which
// the next start would take the conversion as done.
void makeReadingsFloating(TDataM& db, const std::vector<double>& readings,
                          bool withLeftoverColumn) {
    QStringList older = {QStringLiteral("DELETE FROM AKCJE WHERE KOD = 103"),
                         QStringLiteral("ALTER TABLE OBLICZ1 DROP ODCZYT"),
                         QStringLiteral("ALTER TABLE OBLICZ1 ADD ODCZYT DOUBLE PRECISION")};
    // A start that ended between adding the new column and the swap.
    if (withLeftoverColumn)
        older << QStringLiteral("ALTER TABLE OBLICZ1 ADD ODCZYT_NOWY DECIMAL(18,10)");
    // POWT is k + 1, so the first reading gets 1 and the row without a reading, added last with
    // POWT 0, sorts before them all. The format with 17 decimals in the exponent form writes
    // enough digits for a double to come back unchanged.
    for (std::size_t k = 0; k < readings.size(); ++k) {
        older << QStringLiteral("INSERT INTO OBLICZ1 (ID_BAD, ID_OBL, TYP, N, POWT, ODCZYT) "
                                "VALUES (1, 1, 0, 1, %1, %2)")
                     .arg(k + 1)
                     .arg(readings[k], 0, 'e', 17);
    }
    older << QStringLiteral("INSERT INTO OBLICZ1 (ID_BAD, ID_OBL, TYP, N, POWT, ODCZYT) "
                            "VALUES (1, 1, 0, 1, 0, NULL)");
    makeOlder(db, older);
}

// The readings in their order; the row without a reading comes first as NaN.
std::vector<double> readings(TDataM& db) {
    QSqlQuery query =
        db.select(SqlStatement(QStringLiteral("SELECT ODCZYT FROM OBLICZ1 ORDER BY POWT")));
    std::vector<double> values;
    while (query.next())
        values.push_back(query.isNull(0) ? std::nan("") : query.value(0).toDouble());
    return values;
}

// The server keeps the type of a column in a separate field record, hence the join. The scale is
// the number of decimals as a negative number: -10 for DECIMAL(18,10) and 0 for a floating column.
int readingColumnScale(TDataM& db) {
    return firstInteger(db, QStringLiteral("SELECT F.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS R "
                                           "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
                                           "R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = "
                                           "'OBLICZ1' AND R.RDB$FIELD_NAME = 'ODCZYT'"));
}

} // namespace

TEST(SchemaUpgradeText, NormalisesDefinitionLines) {
    // The comment goes, then the comma at the end, and each tab becomes one blank: the two tabs
    // between name and type leave two blanks.
    EXPECT_EQ(normaliseDefinitionLine(
                  QStringLiteral("\tTYP_KPS\t\tSMALLINT, /* typ karty prob slepych */")),
              QStringLiteral("TYP_KPS  SMALLINT"));
    // Only one comma is taken off the end, so of the two here one stays.
    EXPECT_EQ(normaliseDefinitionLine(QStringLiteral("  a T_FLOAT,,")),
              QStringLiteral("A T_FLOAT,"));
    // A line with nothing but a comment comes out empty.
    EXPECT_EQ(normaliseDefinitionLine(QStringLiteral("/* wyniki */")), QString());
    // The semicolon is dropped, but the closing bracket of the statement stays.
    EXPECT_EQ(normaliseDefinitionLine(QStringLiteral("OPCJE T_MEMO);")),
              QStringLiteral("OPCJE T_MEMO)"));
}

TEST(SchemaUpgradeText, AddsExactlyTheMissingStudyColumns) {
    const QString definition = resourceText(schema::kTworzBadania);
    // The list of existing columns is made from the definition itself, the first word of each
    // column in small letters. A full list must give an empty statement, and a constraint must not
    // be taken for a column.
    QStringList existing;
    for (const QString& column : columnDefinitions(definition))
        existing << column.section(QLatin1Char(' '), 0, 0).toLower();
    EXPECT_TRUE(existing.contains(QStringLiteral("sd")));
    EXPECT_FALSE(existing.contains(QStringLiteral("constraint")));
    EXPECT_EQ(missingColumnsStatement(definition, existing), QString());

    // The names are written in small letters to match the list built above. With two removed, the
    // statement has to add these two and no others, each with its type from the definition.
    existing.removeAll(QStringLiteral("tytul_osi_x2"));
    existing.removeAll(QStringLiteral("opcje_wykr_shewh"));
    EXPECT_EQ(missingColumnsStatement(definition, existing),
              QStringLiteral("ALTER TABLE BADANIA add  TYTUL_OSI_X2 VARCHAR(180),\n"
                             "add  OPCJE_WYKR_SHEWH T_MEMO\n"));
}

TEST(SchemaUpgrade, FreshFileIsLeftAsItIs) {
    TempDatabase database;
    ScriptedPrompt prompt;
    auto db = database.connect(prompt);
    // Counted before the upgrade, so that a step run again without need would show as an
    // additional row.
    const int actions = firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM AKCJE"));
    ASSERT_TRUE(db->UpgradeSchema());
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM AKCJE")), actions);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(SchemaUpgrade, OlderFileIsBroughtUpToDateOnceAndOnlyOnce) {
    TempDatabase database;
    ScriptedPrompt prompt;
    {
        auto db = database.connect(prompt);
        // Columns, the whole table AKCJE and a trigger are taken away, and the person data is cut
        // to 99 characters. Without AKCJE no step counts as done, so each has to cope with what is
        // already in place.
        makeOlder(
            *db,
            {QStringLiteral("ALTER TABLE BADANIA DROP TYTUL_OSI_X2, DROP OPCJE_WYKR_SHEWH"),
             QStringLiteral("ALTER TABLE METODYKI DROP LOG, DROP TYP_ODZYSK"),
             QStringLiteral(
                 "ALTER TABLE OZNACZENIA DROP V1, DROP V2, DROP V3, DROP ID_OSOBY, DROP NR_PROBY"),
             QStringLiteral("ALTER TABLE SKLADN_GRUP DROP ODRZUC_SRE, DROP ODRZUC_ODC, "
                            "DROP U_ODRZ_SRE, DROP U_ODRZ_ODC"),
             QStringLiteral("ALTER TABLE OSOBY DROP DANE"),
             QStringLiteral("ALTER TABLE OSOBY ADD DANE VARCHAR(99)"),
             QStringLiteral("DROP TABLE AKCJE"), QStringLiteral("DROP TRIGGER TRG_BD_BADANIA")});
    }
    // The older file is opened by a new object, as at the next start of the program. Nothing here
    // calls UpgradeSchema(), so the connection test has to run it.
    auto db = std::make_unique<TDataM>(prompt, database.folder());
    ASSERT_TRUE(db->Testuj_polaczenie(database.settings()));
    EXPECT_TRUE(prompt.shown().empty())
        << prompt.messages().join(QStringLiteral(" / ")).toStdString();
    for (const auto& [table, column] : {std::pair{"BADANIA", "TYTUL_OSI_X2"},
                                        {"BADANIA", "OPCJE_WYKR_SHEWH"},
                                        {"METODYKI", "LOG"},
                                        {"METODYKI", "TYP_ODZYSK"},
                                        {"OZNACZENIA", "V3"},
                                        {"OZNACZENIA", "NR_PROBY"},
                                        {"SKLADN_GRUP", "U_ODRZ_ODC"}})
        EXPECT_TRUE(db->ColumnExists(QString::fromUtf8(table), QString::fromUtf8(column)))
            << column;
    EXPECT_EQ(db->ColumnLength(QStringLiteral("OSOBY"), QStringLiteral("DANE")), 255);
    // All three marks must be back, although the table that held them was dropped.
    EXPECT_EQ(firstInteger(
                  *db, QStringLiteral("SELECT COUNT(*) FROM AKCJE WHERE KOD IN (101, 102, 103)")),
              3);
    EXPECT_EQ(
        firstInteger(
            *db,
            QStringLiteral(
                "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'TRG_BD_BADANIA'")),
        1);

    // A second workstation connecting afterwards changes nothing.
    TDataM again(prompt, database.folder());
    ASSERT_TRUE(again.Testuj_polaczenie(database.settings()));
    EXPECT_EQ(firstInteger(again, QStringLiteral("SELECT COUNT(*) FROM AKCJE")), 3);
    EXPECT_TRUE(prompt.shown().empty());
}

// The two lengths sit on either side of the limit: 100 is left alone, while 99 is widened to 255.
// AKCJE is not touched, so the declared length alone decides, and not a mark of a finished step.
TEST(SchemaUpgrade, PersonDataWideningFollowsTheDeclaredLength) {
    for (const auto& [length, expected] : {std::pair{100, 100}, {99, 255}}) {
        TempDatabase database;
        ScriptedPrompt prompt;
        auto db = database.connect(prompt);
        makeOlder(*db, {QStringLiteral("ALTER TABLE OSOBY DROP DANE"),
                        QStringLiteral("ALTER TABLE OSOBY ADD DANE VARCHAR(%1)").arg(length)});
        ASSERT_TRUE(db->UpgradeSchema());
        EXPECT_EQ(db->ColumnLength(QStringLiteral("OSOBY"), QStringLiteral("DANE")), expected)
            << length;
    }
}

TEST(SchemaUpgrade, MissingTablesOfStandardsAndGroupsAreCreated) {
    TempDatabase database;
    ScriptedPrompt prompt;
    auto db = database.connect(prompt);
    // Things go in order of dependence: the triggers before the tables they use, and SKLADN_GRUP
    // before GRUPY. The marks 101 and 102 go too, so that both steps are due again.
    makeOlder(*db, {QStringLiteral("DROP TRIGGER TRG_BD_GRUPY"),
                    QStringLiteral("DROP TRIGGER TRG_BD_BADANIA"),
                    QStringLiteral("DELETE FROM AKCJE WHERE KOD = 102"),
                    QStringLiteral("DROP TABLE SKLADN_GRUP"), QStringLiteral("DROP TABLE GRUPY"),
                    QStringLiteral("DROP GENERATOR G_GRUPY"),
                    QStringLiteral("DROP TRIGGER TRG_BD_WSKAZNIKI"),
                    QStringLiteral("DROP TABLE WZORCE"), QStringLiteral("DROP GENERATOR G_WZORCE"),
                    QStringLiteral("DELETE FROM AKCJE WHERE KOD = 101")});
    ASSERT_TRUE(db->UpgradeSchema());
    EXPECT_TRUE(prompt.shown().empty())
        << prompt.messages().join(QStringLiteral(" / ")).toStdString();
    // The name is given in small letters on purpose of the check: the table is found whatever the
    // case.
    EXPECT_TRUE(db->TableExists(QStringLiteral("wzorce")));
    EXPECT_TRUE(db->TableExists(QStringLiteral("GRUPY")));
    EXPECT_TRUE(db->ColumnExists(QStringLiteral("GRUPY"), QStringLiteral("POWT_POCZ")));
    // Both generators were dropped above, so getting a number for each table shows that numbering
    // works again.
    EXPECT_TRUE(db->NextId(QStringLiteral("GRUPY")));
    EXPECT_TRUE(db->NextId(QStringLiteral("WZORCE")));
}

TEST(SchemaUpgrade, AFailedOptionalStepIsReportedAndTheRestGoesOn) {
    TempDatabase database;
    ScriptedPrompt prompt;
    auto db = database.connect(prompt);
    // OBLICZ1 holding a value that DECIMAL(18,10) cannot take makes step 103 fail.
    makeOlder(*db, {QStringLiteral("ALTER TABLE OBLICZ1 DROP ODCZYT"),
                    QStringLiteral("ALTER TABLE OBLICZ1 ADD ODCZYT VARCHAR(30)"),
                    QStringLiteral("INSERT INTO OBLICZ1 (ID_BAD, ID_OBL, TYP, N, POWT, ODCZYT) "
                                   "VALUES (1, 1, 0, 1, 1, 'x')"),
                    QStringLiteral("DELETE FROM AKCJE WHERE KOD = 103"),
                    QStringLiteral("ALTER TABLE GRUPY DROP P, DROP N_POCZ, DROP POWT_POCZ")});
    // The upgrade as a whole succeeds even though step 103 fails on the 'x', so the program can go
    // on with the old column.
    ASSERT_TRUE(db->UpgradeSchema());
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().front().caption, QStringLiteral("Błąd"));
    EXPECT_EQ(prompt.shown().front().icon, MessageIcon::Warning);
    // The mark 102 was left in place, so the missing columns of GRUPY are noticed by looking at
    // the table. Their presence also shows that the failed step did not stop the others.
    EXPECT_TRUE(db->ColumnExists(QStringLiteral("GRUPY"), QStringLiteral("POWT_POCZ")));
    // A failed step leaves no mark, so it stays due for a later start.
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM AKCJE WHERE KOD = 103")), 0);
}

TEST(SchemaUpgrade, FloatingReadingsBecomeExactAndKeepTheirValues) {
    for (const bool withLeftoverColumn : {false, true}) {
        TempDatabase database;
        ScriptedPrompt prompt;
        // The connection is a temporary that closes at the end of this statement, before the
        // starts below open the file anew.
        makeReadingsFloating(*database.connect(prompt), kReadings, withLeftoverColumn);

        int actionsAfterFirstStart = -1;
        // The first start converts the column, and the second must find nothing to do: the same
        // number of rows in AKCJE, the same type and the same values.
        for (int start = 1; start <= 2; ++start) {
            TDataM db(prompt, database.folder());
            ASSERT_TRUE(db.Testuj_polaczenie(database.settings()));
            EXPECT_TRUE(prompt.shown().empty())
                << prompt.messages().join(QStringLiteral(" / ")).toStdString();
            EXPECT_EQ(firstInteger(db, QStringLiteral("SELECT COUNT(*) FROM AKCJE WHERE KOD IN "
                                                      "(101, 102, 103)")),
                      3);
            const int actions = firstInteger(db, QStringLiteral("SELECT COUNT(*) FROM AKCJE"));
            if (start == 1)
                actionsAfterFirstStart = actions;
            EXPECT_EQ(actions, actionsAfterFirstStart);
            EXPECT_EQ(readingColumnScale(db), -10);
            // The helper column must be gone in both runs, also when an interrupted start had left
            // one behind.
            EXPECT_FALSE(db.ColumnExists(QStringLiteral("OBLICZ1"), QStringLiteral("ODCZYT_NOWY")));
            const std::vector<double> stored = readings(db);
            // One more than the readings, for the row without a value. It comes first, so reading
            // k is found at k + 1.
            ASSERT_EQ(stored.size(), kReadings.size() + 1);
            EXPECT_TRUE(std::isnan(stored.front()));
            // The new column keeps ten decimals, so a value may differ by at most one unit in the
            // last of them, 1e-10. The first reading, 0.1234567891, uses all ten.
            for (std::size_t k = 0; k < kReadings.size(); ++k)
                EXPECT_NEAR(stored[k + 1], kReadings[k], 1e-10) << k << " start " << start;
        }
    }
}

TEST(SchemaUpgrade, ReadingsTooLargeForTheExactColumnStayAsTheyWere) {
    TempDatabase database;
    ScriptedPrompt prompt;
    // With ten decimals, 1e12 would need 23 digits, far more than DECIMAL(18,10) can hold. The
    // largest value in kReadings, 99999999.5, needs 18 and still fits.
    makeReadingsFloating(*database.connect(prompt), {2.5, 1e12}, false);
    TDataM db(prompt, database.folder());
    ASSERT_TRUE(db.Testuj_polaczenie(database.settings()));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().front().caption, QStringLiteral("Błąd"));
    EXPECT_EQ(firstInteger(db, QStringLiteral("SELECT COUNT(*) FROM AKCJE WHERE KOD = 103")), 0);
    // Scale 0 means that the column is still the floating one.
    EXPECT_EQ(readingColumnScale(db), 0);
    const std::vector<double> stored = readings(db);
    ASSERT_EQ(stored.size(), 3u);
    // Compared exactly, since nothing may have been converted. 2.5 alone would have fitted, so
    // this also shows that one value too large keeps the whole column as it was.
    EXPECT_EQ(stored[1], 2.5);
    EXPECT_EQ(stored[2], 1e12);
}

namespace {

// The laboratory's own user as the database tool leaves it: reading and writing
// on every table and the use of every generator, no right over the structure.
void grantLaboratoryUser(TDataM& db, const QString& user) {
    QStringList grants;
    for (const QString& table :
         {QStringLiteral("BADANIA"), QStringLiteral("METODYKI"), QStringLiteral("OZNACZENIA"),
          QStringLiteral("GRUPY"), QStringLiteral("AKCJE"), QStringLiteral("OSOBY")})
        grants << QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON %1 TO USER %2")
                      .arg(table, user);
    makeOlder(db, grants);
}

} // namespace

TEST(SchemaUpgrade, AUserWithoutStructureRightsIsToldAndNothingChanges) {
    TempDatabase database;
    ScriptedPrompt prompt;
    auto owner = database.connect(prompt);
    makeOlder(*owner, {QStringLiteral("ALTER TABLE METODYKI DROP TYP_ODZYSK"),
                       QStringLiteral("ALTER TABLE GRUPY DROP P, DROP N_POCZ, DROP POWT_POCZ"),
                       QStringLiteral("DELETE FROM AKCJE WHERE KOD = 102")});
    grantLaboratoryUser(*owner, QStringLiteral("LABORATORIUM"));
    // The owner's connection is closed before the other user connects, so what follows runs with
    // that user's rights alone.
    owner.reset();

    DatabaseSettings settings = database.settings();
    // With the administrator account switched off, the login and password set below are the ones
    // used. The login is in small letters, while the grants and the expected message have it in
    // capitals.
    settings.useAdministratorAccount = false;
    settings.login = QStringLiteral("laboratorium");
    settings.password = QStringLiteral("lab-haslo");
    TDataM laboratory(prompt, database.folder());
    // connectTo() only connects, so the result of the upgrade can be looked at separately on the
    // next line.
    ASSERT_TRUE(laboratory.connectTo(settings));
    const Status upgraded = laboratory.UpgradeSchema();
    ASSERT_FALSE(upgraded.ok());
    EXPECT_EQ(upgraded.error(),
              QStringLiteral(
                  "Struktura bazy danych wymaga uaktualnienia do tej wersji programu, a użytkownik "
                  "bazy LABORATORIUM nie ma prawa zmieniać struktury bazy.\n\n"
                  "Administrator serwera bazy danych musi ją uaktualnić jeden raz: uruchomić "
                  "program z kontem administratora bazy (SYSDBA lub właściciela bazy), a potem "
                  "nadać użytkownikowi prawa do nowych tabel poleceniem\n"
                  "lomira-makedb --uzytkownik LABORATORIUM --tylko-uzytkownik %1\n\n"
                  "Baza danych nie została zmieniona.")
                  .arg(database.path()));
    // The refusal comes back as an error for the caller to show; the upgrade itself opens no
    // message.
    EXPECT_TRUE(prompt.shown().empty())
        << prompt.messages().join(QStringLiteral(" / ")).toStdString();
    // None of the three pending changes may be half done: both columns are still missing and the
    // mark 102 is still absent.
    EXPECT_FALSE(laboratory.ColumnExists(QStringLiteral("METODYKI"), QStringLiteral("TYP_ODZYSK")));
    EXPECT_FALSE(laboratory.ColumnExists(QStringLiteral("GRUPY"), QStringLiteral("P")));
    EXPECT_EQ(
        firstInteger(laboratory, QStringLiteral("SELECT COUNT(*) FROM AKCJE WHERE KOD = 102")), 0);

    // Once the administrator has brought it up to date, the same user starts without a word.
    auto administrator = database.connect(prompt);
    ASSERT_TRUE(administrator->UpgradeSchema());
    administrator.reset();
    // The laboratory user connects again after the administrator's upgrade. With nothing left to
    // change, the missing structure rights no longer matter and UpgradeSchema() succeeds.
    ASSERT_TRUE(laboratory.connectTo(settings));
    ASSERT_TRUE(laboratory.UpgradeSchema());
    EXPECT_TRUE(prompt.shown().empty())
        << prompt.messages().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(laboratory.ColumnExists(QStringLiteral("METODYKI"), QStringLiteral("TYP_ODZYSK")));
}
