/*
 * Brings the structure of a connected Firebird database up to date through a list of steps, each
 * pairing a test with the statements that satisfy it. Both lists are built first and the user's
 * rights are checked against them; then the essential steps run, and the optional ones only if
 * those succeeded. A step's statements go through write() in one transaction, so a failed step
 * leaves no part of itself behind, while steps already committed stay. Tests run again when their
 * step is reached and so see what earlier steps made, which is why the order in the lists matters.
 */
#include "db/SchemaUpgrade.h"

#include "base/Prompt.h"
#include "db/DatabaseError.h"
#include "db/SchemaResources.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"

#include <QDate>
#include <QSqlQuery>
#include <functional>

namespace lomira {

namespace {

// Looked for anywhere in a line already turned to upper case, so entries must be upper case too. A
// column whose own line contains one of these phrases is skipped as well.
const QStringList kNotColumnMarkers = {
    QStringLiteral("CREATE TABLE"), QStringLiteral("ALTER TABLE"), QStringLiteral("CONSTRAINT"),
    QStringLiteral("FOREIGN KEY"),  QStringLiteral("PRIMARY KEY"), QStringLiteral("USING INDEX")};

const QString kStudyTableFailureDump =
    QStringLiteral("błąd podczas rozszerzania tabeli BADANIA.sql");

SqlStatement statement(const char* text) {
    return SqlStatement(QString::fromUtf8(text));
}

// The AKCJE row that marks a one-time action as done.
SqlStatement actionRecord(int code, const QString& description) {
    // The description has to fit the 40 characters OPIS gets in the CREATE TABLE below; a longer
    // one would fail the insert and roll back the change it records.
    return statement("INSERT INTO AKCJE (KOD,DATA,OPIS) VALUES (:KOD, :DATA, :OPIS)")
        .bind(QStringLiteral("KOD"), code)
        .bind(QStringLiteral("DATA"), QDate::currentDate())
        .bind(QStringLiteral("OPIS"), description);
}

// Shared by two optional steps: the one that adds ODCZYT_NOWY and the one that moves the readings
// into it. Only the second writes the record.
constexpr int kReadingTypeAction = 103;

// Nobody but these may change the structure of a Firebird database unless
// granted it one statement at a time, which the program never does.
const QString kServerAdministrator = QStringLiteral("SYSDBA");
const QString kAdministratorRole = QStringLiteral("RDB$ADMIN");

QString noStructureRightsMessage(const QString& user, const QString& databasePath) {
    // Both values go into one arg() call, so a percent sign in the user name or path is not taken
    // for a placeholder; %1 is filled in at both places.
    return QStringLiteral(
               "Struktura bazy danych wymaga uaktualnienia do tej wersji programu, a użytkownik "
               "bazy %1 nie ma prawa zmieniać struktury bazy.\n\n"
               "Administrator serwera bazy danych musi ją uaktualnić jeden raz: uruchomić "
               "program z kontem administratora bazy (SYSDBA lub właściciela bazy), a potem "
               "nadać użytkownikowi prawa do nowych tabel poleceniem\n"
               "lomira-makedb --uzytkownik %1 --tylko-uzytkownik %2\n\n"
               "Baza danych nie została zmieniona.")
        .arg(user, databasePath);
}

} // namespace

// One change of the structure: whether this file needs it, and the statements
// that make it in one write. A failed essential step stops the upgrade; a
// failed optional one is reported (caption, prefix + the engine's text) and the
// rest goes on.
struct SchemaUpgrade::Step {
    // Asked once for the rights check and again when the step's turn comes, so it must only read.
    std::function<bool()> needed;
    // Called only when the step is needed, since building the list may itself query the database,
    // as replaceTrigger does.
    std::function<std::vector<SqlStatement>()> statements;
    QString caption = {};
    QString messagePrefix = {};
    // Used by essential steps only; empty means that a failure writes no file.
    QString failureDump = {}; // the file that receives the failed statement
};

QString normaliseDefinitionLine(const QString& line) {
    QString text = line;
    const qsizetype commentStart = text.indexOf(QStringLiteral("/*"));
    if (commentStart >= 0) {
        const qsizetype commentEnd = text.indexOf(QStringLiteral("*/"), commentStart + 2);
        // A comment left open on this line is cut to the end of the line; a closed one goes
        // together with its two closing characters.
        text.remove(commentStart,
                    commentEnd < 0 ? text.size() - commentStart : commentEnd + 2 - commentStart);
    }
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.remove(QLatin1Char(';'));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text.toUpper();
}

// Works line by line, so the script has to keep one column to a line and close a comment on the
// line that opens it.
QStringList columnDefinitions(const QString& createTableText) {
    QStringList definitions;
    const QStringList lines = createTableText.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString definition = normaliseDefinitionLine(line);
        // Drops blank lines and lone brackets: ")" has one character, while even a short
        // definition such as "P SMALLINT" has ten.
        if (definition.size() <= 4)
            continue;
        const bool isColumn = std::none_of(
            kNotColumnMarkers.begin(), kNotColumnMarkers.end(),
            [&definition](const QString& marker) { return definition.contains(marker); });
        if (isColumn)
            definitions << definition;
    }
    return definitions;
}

// With ID present and the definitions "ID INTEGER", "LOG T_BOOL" and "V1 T_FLOAT", the result is
// "ALTER TABLE BADANIA add  LOG T_BOOL,", a line break and "add  V1 T_FLOAT". One statement adds
// all the missing columns, so they arrive together.
QString missingColumnsStatement(const QString& createTableText, const QStringList& existingNames) {
    QStringList additions;
    for (const QString& definition : columnDefinitions(createTableText)) {
        // The name is what stands before the first space, which works because tabs have already
        // become spaces.
        const QString name = definition.section(QLatin1Char(' '), 0, 0);
        if (!existingNames.contains(name, Qt::CaseInsensitive))
            additions << QStringLiteral("add  ") + definition;
    }
    // The essential step takes the empty text as its sign that there is nothing to do.
    if (additions.isEmpty())
        return QString();
    return QStringLiteral("ALTER TABLE BADANIA ") + additions.join(QStringLiteral(",\n")) +
           QLatin1Char('\n');
}

SchemaUpgrade::SchemaUpgrade(TDataM& dataModule)
    : m_dataModule(dataModule) {}

Status SchemaUpgrade::run() {
    // Building the lists changes nothing in the database; the tests and statements are closures
    // that run later.
    const std::vector<Step> essential = essentialSteps();
    const std::vector<Step> optional = optionalSteps();
    // Checked before the first change, so a user who may not make them all
    // leaves the file as it was instead of half brought up to date.
    if (const std::optional<QString> user = userWithoutStructureRights();
        user && (anyNeeded(essential) || anyNeeded(optional)))
        return Status::failure(noStructureRightsMessage(*user, m_dataModule.databasePath()));
    // The first essential failure skips the remaining essential steps and all the optional ones,
    // which may rely on those columns.
    try {
        for (const Step& step : essential)
            runEssential(step);
    } catch (const DatabaseError& error) {
        return Status::failure(
            QStringLiteral("Nie można uaktualnić struktury bazy danych:\n%1").arg(error.message()));
    }
    // Optional failures reach the user as warnings and do not alter the result, so success here
    // does not mean that each optional change was made.
    for (const Step& step : optional)
        runOptional(step);
    return success();
}

// Stops at the first step that is needed. The answer describes the file before any change, so a
// step that depends on a table still to be created counts as needed too.
bool SchemaUpgrade::anyNeeded(const std::vector<Step>& steps) {
    return std::any_of(steps.begin(), steps.end(), [](const Step& step) { return step.needed(); });
}

// An empty result means either that the user has the rights or that the question could not be
// answered; run() goes ahead in both cases.
std::optional<QString> SchemaUpgrade::userWithoutStructureRights() {
    try {
        QSqlQuery query = m_dataModule.select(
            statement("SELECT CURRENT_USER, CURRENT_ROLE, MON$OWNER FROM MON$DATABASE"));
        if (!query.next())
            return std::nullopt;
        // Firebird pads names in its system tables with blanks, and the comparisons below would
        // fail on them.
        const QString user = query.value(0).toString().trimmed();
        const QString role = query.value(1).toString().trimmed();
        const QString owner = query.value(2).toString().trimmed();
        if (user == kServerAdministrator || user == owner || role == kAdministratorRole)
            return std::nullopt;
        return user;
    } catch (const DatabaseError&) {
        // Without an answer the engine itself is left to refuse what the user may not do.
        return std::nullopt;
    }
}

// A failure while building the statements leaves directly, without a dump; only a failed write is
// dumped.
void SchemaUpgrade::runEssential(const Step& step) {
    if (!step.needed())
        return;
    const std::vector<SqlStatement> statements = step.statements();
    try {
        write(statements);
    } catch (const DatabaseError&) {
        // By now write() has rolled back. Only the first statement is saved, which is enough while
        // a step with a dump file consists of a single statement.
        if (!step.failureDump.isEmpty())
            m_dataModule.DumpStatementWithParams(statements.front(), step.failureDump);
        throw;
    }
}

void SchemaUpgrade::runOptional(const Step& step) {
    if (!step.needed())
        return;
    try {
        // The statements are built inside the try, so a DatabaseError raised while preparing them
        // also ends as a warning instead of stopping the later steps.
        write(step.statements());
    } catch (const DatabaseError& error) {
        m_dataModule.prompt().warning(step.caption, step.messagePrefix + error.message());
    }
}

// Firebird includes structure changes in the transaction, so an exception from any statement
// undoes the ones before it when the transaction object is destroyed. This is what keeps an AKCJE
// record from outliving a change that failed.
void SchemaUpgrade::write(const std::vector<SqlStatement>& statements) {
    WriteTransaction transaction(m_dataModule);
    for (const SqlStatement& each : statements)
        m_dataModule.execute(each);
    transaction.commit();
}

// The names are trimmed because the system table pads them, and a padded name would make an
// existing column look missing. Without a BADANIA table the list is empty.
QStringList SchemaUpgrade::studyColumnNames() {
    QSqlQuery query = m_dataModule.select(statement(
        "select RDB$RELATION_FIELDS.RDB$FIELD_NAME AS FN,   RDB$FIELDS.rdb$character_length AS CH "
        "from rdb$fields, RDB$RELATION_FIELDS "
        "where RDB$FIELDS.rdb$field_name = RDB$RELATION_FIELDS.rdb$field_source "
        "AND RDB$RELATION_FIELDS.RDB$RELATION_NAME='BADANIA'"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString().trimmed();
    return names;
}

// Worked out afresh for the test and again for the statement, so both follow the columns the table
// has at that moment.
QString SchemaUpgrade::missingStudyColumns() {
    return missingColumnsStatement(resourceText(schema::kTworzBadania), studyColumnNames());
}

std::vector<SchemaUpgrade::Step> SchemaUpgrade::essentialSteps() {
    // The returned closures keep the bare pointers and run after this method has returned, so pass
    // string literals only, here and to alone().
    const auto columnMissing = [this](const char* table, const char* column) {
        return [this, table, column] {
            return !m_dataModule.ColumnExists(QString::fromLatin1(table),
                                              QString::fromLatin1(column));
        };
    };
    const auto alone = [](const char* text) {
        return [text] { return std::vector{statement(text)}; };
    };
    // Where a step adds several columns, one stands for them all: V1 also answers for V2, V3 and
    // ID_OSOBY, because a single ALTER TABLE adds the four. A further column needs a step with its
    // own test, or files that already have V1 would not get it.
    return {
        {[this] { return !missingStudyColumns().isEmpty(); },
         [this] { return std::vector{SqlStatement(missingStudyColumns())}; }, QString(), QString(),
         kStudyTableFailureDump},
        {columnMissing("METODYKI", "LOG"), alone("ALTER TABLE METODYKI\nADD LOG T_BOOL")},
        {columnMissing("METODYKI", "TYP_ODZYSK"),
         alone("ALTER TABLE METODYKI\nADD TYP_ODZYSK SMALLINT")},
        {columnMissing("OZNACZENIA", "V1"),
         alone("ALTER TABLE OZNACZENIA\nADD V1 T_FLOAT,\nADD V2 T_FLOAT,\n"
               "ADD V3 T_FLOAT,\nADD ID_OSOBY INTEGER")},
        {columnMissing("OZNACZENIA", "NR_PROBY"),
         alone("ALTER TABLE OZNACZENIA\nADD NR_PROBY  VARCHAR(60)")},
    };
}

bool SchemaUpgrade::actionRecorded(int code) {
    try {
        QSqlQuery query =
            m_dataModule.select(statement("SELECT COUNT(*) FROM AKCJE WHERE KOD = :KOD")
                                    .bind(QStringLiteral("KOD"), code));
        return query.next() && query.value(0).toInt() > 0;
    } catch (const DatabaseError&) {
        // A failed query, as on a file without AKCJE, counts as not done. Trying the action again
        // is harmless to the record, since its INSERT shares the transaction with the change.
        return false;
    }
}

bool SchemaUpgrade::triggerExists(const QString& name) {
    try {
        QSqlQuery query = m_dataModule.select(
            statement("SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :NAME")
                .bind(QStringLiteral("NAME"), name));
        return query.next();
    } catch (const DatabaseError&) {
        return false;
    }
}

// Returns the statements in the order they must run: drop, create, record. They share one write,
// so a failed create also brings the old trigger back.
std::vector<SqlStatement> SchemaUpgrade::replaceTrigger(const QString& name,
                                                        const QString& resource, int actionCode,
                                                        const QString& description) {
    std::vector<SqlStatement> statements;
    // A file that never had the trigger would otherwise fail here at every start.
    if (triggerExists(name))
        statements.emplace_back(QStringLiteral("DROP TRIGGER ") + name);
    // Passed on whole and not split at semicolons, so the resource must hold exactly one
    // statement.
    statements.emplace_back(resourceText(resource));
    statements.push_back(actionRecord(actionCode, description));
    return statements;
}

// False also covers a missing column and a failed query; readingTypeChange then takes the route
// that alters the column in place.
bool SchemaUpgrade::readingsAreFloating() {
    try {
        QSqlQuery query = m_dataModule.select(
            statement("SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R "
                      "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                      "WHERE R.RDB$RELATION_NAME = 'OBLICZ1' AND R.RDB$FIELD_NAME = 'ODCZYT'"));
        if (!query.next())
            return false;
        // FLOAT, D_FLOAT and DOUBLE PRECISION in the engine's own codes.
        const int type = query.value(0).toInt();
        return type == 10 || type == 11 || type == 27;
    } catch (const DatabaseError&) {
        return false;
    }
}

// The floating route expects ODCZYT_NOWY to exist already. If adding it failed, the UPDATE fails
// too, nothing is recorded and both steps are tried again at the next upgrade.
std::vector<SqlStatement> SchemaUpgrade::readingTypeChange() {
    std::vector<SqlStatement> statements;
    if (readingsAreFloating()) {
        // The engine refuses to turn a floating column into an exact one in place, and a
        // column added in a transaction cannot be filled in it: the new column was committed
        // empty beforehand, and the copy, the drop and the rename land together or not at all.
        statements = {statement("UPDATE OBLICZ1 SET ODCZYT_NOWY = ODCZYT"),
                      statement("ALTER TABLE OBLICZ1 DROP ODCZYT"),
                      statement("ALTER TABLE OBLICZ1 ALTER COLUMN ODCZYT_NOWY TO ODCZYT")};
    } else {
        statements = {statement("alter table oblicz1 alter column odczyt type decimal(18,10)")};
    }
    // Added on both routes, so a column that was already exact is also altered just once.
    statements.push_back(
        actionRecord(kReadingTypeAction, QStringLiteral("Zmiana pola odczyt w tabeli obliczeń")));
    return statements;
}

std::vector<SchemaUpgrade::Step> SchemaUpgrade::optionalSteps() {
    // The reference is bound to the data module itself, not to a local object, so closures that
    // capture it stay valid after the return.
    TDataM& db = m_dataModule;
    // Order counts here: AKCJE has to exist before the steps that record an action in it, and
    // GRUPY and SKLADN_GRUP before the steps that add columns to them.
    return {
        {[&db] { return db.ColumnLength(QStringLiteral("OSOBY"), QStringLiteral("DANE")) < 100; },
         [] {
             // A length of 60 is widened to 255, after which the test no longer holds; lengths
             // from 100 up are left alone.
             return std::vector{
                 statement("ALTER TABLE OSOBY  ALTER COLUMN DANE TYPE VARCHAR(255)")};
         },
         QStringLiteral("Bład przy rozszerzaniu pola OSOBY"), QString()},
        {[&db] { return !db.TableExists(QStringLiteral("WZORCE")); },
         [] {
             return std::vector{SqlStatement(resourceText(schema::kTworzWzorce)),
                                statement("CREATE GENERATOR G_WZORCE")};
         },
         QStringLiteral("Błąd przy tworzeniu tabeli WZORCE"), QString()},
        {[&db] { return !db.TableExists(QStringLiteral("GRUPY")); },
         [] {
             // Both tables, the generator and the trigger share one write, so finding GRUPY later
             // means the whole set was made.
             return std::vector{SqlStatement(resourceText(schema::kTworzGrupy)),
                                statement("CREATE GENERATOR G_GRUPY"),
                                SqlStatement(resourceText(schema::kTworzSkladnGrup)),
                                SqlStatement(resourceText(schema::kTriggerGrupy))};
         },
         QStringLiteral("Błąd przy tworzeniu tabeli GRUPY"), QString()},
        {[&db] {
             return !db.ColumnExists(QStringLiteral("SKLADN_GRUP"), QStringLiteral("ODRZUC_SRE"));
         },
         [] {
             // ODRZUC_SRE in the test answers for all four columns, which this one statement adds
             // together.
             return std::vector{statement("ALTER TABLE SKLADN_GRUP\nADD ODRZUC_SRE\tSmallint,\n"
                                          "ADD ODRZUC_ODC\tSmallint,\nADD U_ODRZ_SRE\tSmallint,\n"
                                          "ADD U_ODRZ_ODC\tSmallint")};
         },
         QStringLiteral("Błąd przy rozszerzaniu tabeli SKLADN_GRUP"), QString()},
        {[&db] { return !db.TableExists(QStringLiteral("AKCJE")); },
         [] {
             return std::vector{statement("CREATE TABLE AKCJE \n(\nKOD INTEGER,\nDATA DATE,\n"
                                          "OPIS VARCHAR(40),\nID_OSOBY INTEGER )")};
         },
         QStringLiteral("Błąd przy tworzen tabeli akcje"), QString()},
        {[this] { return !actionRecorded(101); },
         [this] {
             return replaceTrigger(QStringLiteral("TRG_BD_WSKAZNIKI"), schema::kTriggerWskazniki,
                                   101, QStringLiteral("Zmiana triggera TRG_BD_WSKAZNIKI "));
         },
         QStringLiteral("Błąd przy zmianie triggera"), QString()},
        {[this] { return !actionRecorded(102); },
         [this] {
             return replaceTrigger(QStringLiteral("TRG_BD_BADANIA"), schema::kTriggerBadania, 102,
                                   QStringLiteral("Zmiana triggera TRG_BD_BADANIA "));
         },
         QStringLiteral("Błąd"), QStringLiteral("Błąd przy zmianie triggera TRG_BD_BADANIA\n")},
        {[this, &db] {
             // If the program stopped after adding the column but before moving the readings, the
             // last condition skips the add at the next start and the following step finishes the
             // work.
             return !actionRecorded(kReadingTypeAction) && readingsAreFloating() &&
                    !db.ColumnExists(QStringLiteral("OBLICZ1"), QStringLiteral("ODCZYT_NOWY"));
         },
         [] {
             // A step of its own because the column must be committed before the next step's
             // UPDATE can fill it.
             return std::vector{statement("ALTER TABLE OBLICZ1 ADD ODCZYT_NOWY DECIMAL(18,10)")};
         },
         QStringLiteral("Błąd"), QString()},
        {[this] { return !actionRecorded(kReadingTypeAction); },
         [this] { return readingTypeChange(); }, QStringLiteral("Błąd"), QString()},
        {[&db] { return !db.ColumnExists(QStringLiteral("GRUPY"), QStringLiteral("P")); },
         [] {
             return std::vector{statement("ALTER TABLE GRUPY \nADD P SMALLINT, \n"
                                          "ADD N_POCZ  SMALLINT,\nADD POWT_POCZ SMALLINT")};
         },
         QStringLiteral("Błąd przy rozszerzaniu tabeli GRUPY"), QString()},
    };
}

} // namespace lomira
