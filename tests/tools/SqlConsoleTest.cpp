/*
 * Tests the SQL console's session, its statement guards, the history and example files, and the
 * export of results. The database tests share a fixture holding one fresh database and a
 * connection that stands for the running program. Each opens its own console session on the same
 * file, so what the program's connection sees tells committed work from work still inside the
 * console's transaction. A session has to be opened first and unlocked with a password before it
 * runs a changing script. The remaining tests need no database: they feed text, temporary files or
 * hand-made results straight to the functions.
 */
#include "../app/XlsxSheet.h"
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "base/Cp1250.h"
#include "db/persons/PasswordHash.h"
#include "db/persons/TListaOsob.h"
#include "tools/sql/SqlConsoleSession.h"
#include "tools/sql/SqlExamples.h"
#include "tools/sql/SqlGuard.h"
#include "tools/sql/SqlHistory.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::test;

namespace {

// Row 31 is the marker of the database tests: kCount gives 1 while this insert is visible to the
// asking connection and 0 otherwise.
const QString kInsert =
    QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (31, 'Fosforany')");
const QString kCount = QStringLiteral("SELECT COUNT(*) FROM WSKAZNIKI WHERE ID = 31");

// "KIEROWNIK" (administrator, password "szef-1") logged in; "LABORANT" enters data.
TListaOsob loggedIn(const QString& login, const QString& password) {
    TListaOsob persons;
    // The values are positional and follow the field order of TDaneOsoby, so a reordering there
    // changes what these two persons mean. The number after the password hash is the id, and the
    // last value marks that login data is present.
    TDaneOsoby boss{QStringLiteral("Kowalska"), QStringLiteral("Anna"), QString(),
                    QStringLiteral("KIEROWNIK"), hashPassword(QStringLiteral("szef-1")), 1,
                    RightsLevel::Administrator, true};
    TDaneOsoby worker{QStringLiteral("Lis"), QStringLiteral("Jan"), QString(),
                      QStringLiteral("LABORANT"), hashPassword(QStringLiteral("lab-1")), 2,
                      RightsLevel::Editing, true};
    persons.setPersons({boss, worker});
    // The callers pass the login in lower case while the stored one is in capitals, so this also
    // relies on logins matching regardless of case. EXPECT is used because ASSERT cannot stand in
    // a function that returns a value; after a failed login the list is still returned.
    EXPECT_TRUE(persons.checkCredentials(login, password, {}));
    return persons;
}

// Members are destroyed in reverse order, so the program's connection closes before the database
// folder is removed, and the prompt it was given outlives both. Keep this order when adding
// members.
class SqlConsole : public ::testing::Test {
protected:
    // A failed connection is reported by connect itself, which still returns a module, so the test
    // body runs on after it.
    void SetUp() override { program = database.connect(prompt); }
    // Asks over the program's own connection, so a row the console has inserted but not committed
    // is not counted.
    int programSees() { return firstInteger(*program, kCount); }

    ScriptedPrompt prompt;
    TempDatabase database;
    std::unique_ptr<TDataM> program;
};

// Goes through the same insert twice: the first session is dropped without a commit and must leave
// nothing, the second commits and must leave the row.
TEST_F(SqlConsole, ChangesAreRolledBackUnlessAnAdministratorCommits) {
    const TListaOsob boss = loggedIn(QStringLiteral("kierownik"), QStringLiteral("szef-1"));
    {
        SqlConsoleSession console(prompt, database.settings());
        ASSERT_TRUE(console.open().ok());
        // An open session starts locked, so even a valid insert is refused with the missing rights
        // message.
        EXPECT_EQ(console.runScript(kInsert, false, {}).error(),
                  QStringLiteral("Nie masz uprawnień do tej operacji"));
        // The right login is not enough: the administrator has to give the password again, and a
        // wrong one leaves the session locked.
        EXPECT_FALSE(console.unlockModifying(boss, {}, QStringLiteral("zle")));
        ASSERT_TRUE(console.unlockModifying(boss, {}, QStringLiteral("szef-1")));
        ASSERT_TRUE(console.runScript(kInsert, false, {}).ok());
        // The query runs in the session that made the insert, so it counts 1 while the program
        // still counts 0.
        const Result<SqlResult> seen = console.query(kCount);
        ASSERT_TRUE(seen.ok()) << seen.error().toStdString();
        EXPECT_EQ(seen->rows.front().front().toInt(), 1);
        EXPECT_EQ(programSees(), 0);
    }
    // The session went out of scope with its insert uncommitted; the count staying at 0 shows that
    // its end does not commit.
    EXPECT_EQ(programSees(), 0);

    SqlConsoleSession console(prompt, database.settings());
    ASSERT_TRUE(console.open().ok());
    ASSERT_TRUE(console.unlockModifying(boss, {}, QStringLiteral("szef-1")));
    ASSERT_TRUE(console.runScript(kInsert, false, {}).ok());
    ASSERT_TRUE(console.commit().ok());
    EXPECT_EQ(programSees(), 1);
}

// Who may unlock depends on the person logged in: a logged-in person without administrator rights
// cannot, whoever's password is typed, while work without login accepts an administrator's
// password.
TEST_F(SqlConsole, OnlyAnAdministratorsPasswordUnlocksModifying) {
    SqlConsoleSession console(prompt, database.settings());
    ASSERT_TRUE(console.open().ok());
    const TListaOsob worker = loggedIn(QStringLiteral("laborant"), QStringLiteral("lab-1"));
    EXPECT_FALSE(console.unlockModifying(worker, {}, QStringLiteral("lab-1")));
    // This is the administrator's correct password, refused because the person logged in only has
    // editing rights.
    EXPECT_FALSE(console.unlockModifying(worker, {}, QStringLiteral("szef-1")));
    // Working without login: any administrator's password, or the built-in ADMIN's.
    TListaOsob nobody = loggedIn(QStringLiteral("laborant"), QStringLiteral("lab-1"));
    nobody.workWithoutLogin();
    EXPECT_TRUE(console.unlockModifying(nobody, {}, QStringLiteral("szef-1")));
    EXPECT_FALSE(console.unlockModifying(nobody, {}, QStringLiteral("lab-1")));
    BuiltInAccounts admin{hashPassword(QStringLiteral("admin-1")), {}, {}};
    EXPECT_TRUE(console.unlockModifying(nobody, admin, QStringLiteral("admin-1")));
    EXPECT_FALSE(console.unlockModifying(nobody, admin, QString()));
    // Two attempts above succeeded, but the latest one failed, and the commit after it is refused
    // for missing rights. An earlier unlock therefore must not be counted on after a failed
    // attempt.
    EXPECT_EQ(console.commit().error(), QStringLiteral("Nie masz uprawnień do tej operacji"));
}

TEST_F(SqlConsole, ScriptListRunsEachNonBlankPiece) {
    SqlConsoleSession console(prompt, database.settings());
    ASSERT_TRUE(console.open().ok());
    ASSERT_TRUE(console.unlockModifying(loggedIn(QStringLiteral("kierownik"), QStringLiteral("szef-1")),
                                        {}, QStringLiteral("szef-1")));
    // Collects the numbers passed to the progress callback, which is called as the pieces of the
    // script are run.
    QList<int> done;
    // Cut at the semicolons, the text gives the insert, a blank piece, the update and an empty
    // end. Only two are run, and they are numbered 1 and 2; counting blank pieces would have given
    // the update 3.
    ASSERT_TRUE(console
                    .runScript(kInsert + QStringLiteral(";\n ;") +
                                   QStringLiteral("UPDATE WSKAZNIKI SET NAZWA = 'P' WHERE ID = 31;"),
                               true, [&done](int n) { done << n; })
                    .ok());
    EXPECT_EQ(done, (QList<int>{1, 2}));
    // The delete runs, the misspelt statement fails, and the insert after it must not be reached.
    const Status failed = console.runScript(
        QStringLiteral("DELETE FROM WSKAZNIKI WHERE ID = 31; SELEKT 1; ") + kInsert, true, {});
    EXPECT_FALSE(failed.ok());
    // Zero needs both halves: had the delete been undone, or had the insert run after the error,
    // row 31 would be counted.
    EXPECT_EQ(console.query(kCount)->rows.front().front().toInt(), 0);
}

// The word check looks at plain text, not at SQL structure: DROP is found inside the quoted value
// XDROPX, so a harmless query is refused too.
TEST_F(SqlConsole, QueriesHoldingAChangingWordAreRefused) {
    SqlConsoleSession console(prompt, database.settings());
    ASSERT_TRUE(console.open().ok());
    const Result<SqlResult> refused =
        console.query(QStringLiteral("SELECT * FROM BADANIA WHERE SYMBOL = 'XDROPX'"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), QStringLiteral("skrypt zawiera słowo modyfikujące bazę danych :DROP"));
    const Result<SqlResult> failed = console.query(QStringLiteral("SELECT * FROM NIEMA"));
    ASSERT_FALSE(failed.ok());
    EXPECT_FALSE(failed.error().isEmpty());
    // The engine knows no comments that begin with two slashes, so this succeeds only if the title
    // line is kept from it. Examples carry such a line as part of their text.
    const Result<SqlResult> tables = console.query(QStringLiteral("// lista\n") + TableListStatement());
    ASSERT_TRUE(tables.ok()) << tables.error().toStdString();
    EXPECT_EQ(tables->fields, QStringList{QStringLiteral("TABLES")});
    EXPECT_FALSE(tables->rows.isEmpty());
}

// Statements free of the blocked words whose effect outlasts a rollback: the
// engine keeps them after the transaction they ran in is rolled back, so the
// console refuses them while it stays a reading tool.
TEST_F(SqlConsole, WhatARollbackCannotUndoIsRefused) {
    // A step of 0 returns the generator's current value without moving it, which makes this the
    // reading form the console must go on allowing.
    const QString generator = QStringLiteral("SELECT GEN_ID(G_BADANIA, 0) FROM RDB$DATABASE");
    // The word INSERT is put together from two strings at run time, so a search for blocked words
    // does not find it; the refusal has to come from the autonomous transaction itself.
    const QString autonomous =
        QStringLiteral("EXECUTE BLOCK AS BEGIN IN AUTONOMOUS TRANSACTION DO EXECUTE STATEMENT "
                       "'INS'||'ERT INTO WSKAZNIKI (ID, NAZWA) VALUES (31, ''Fosforany'')'; END");
    const QString moveGenerator = QStringLiteral("SELECT GEN_ID(G_BADANIA, 500) FROM RDB$DATABASE");
    const int generatorBefore = firstInteger(*program, generator);

    // First the engine's behaviour is shown on the program's connection, which does not go through
    // the console's checks: after the rollback row 31 is there and the generator stands 500
    // higher.
    ASSERT_TRUE(program->OpenWrite().ok());
    program->execute(SqlStatement(autonomous));
    QSqlQuery moved = program->select(SqlStatement(moveGenerator));
    ASSERT_TRUE(moved.next());
    // Ends the active select before the transaction it ran in is rolled back.
    moved.finish();
    program->RollbackWrite();
    EXPECT_EQ(programSees(), 1);
    EXPECT_EQ(firstInteger(*program, generator), generatorBefore + 500);
    // Takes the row away again, so that the zero count at the end can only mean that the console
    // did not run the block.
    program->execute(SqlStatement(QStringLiteral("DELETE FROM WSKAZNIKI WHERE ID = 31")));

    {
        SqlConsoleSession console(prompt, database.settings());
        ASSERT_TRUE(console.open().ok());
        const QString refusal = QStringLiteral(
            "skrypt zawiera polecenie, którego skutków nie cofa wycofanie transakcji konsoli :");
        EXPECT_EQ(console.query(autonomous).error(),
                  refusal + QStringLiteral("AUTONOMOUS TRANSACTION"));
        EXPECT_EQ(console.query(moveGenerator).error(), refusal + QStringLiteral("GEN_ID"));
        EXPECT_EQ(console.query(QStringLiteral("COMMIT")).error(),
                  refusal + QStringLiteral("COMMIT"));
        const Result<SqlResult> reading = console.query(generator);
        ASSERT_TRUE(reading.ok()) << reading.error().toStdString();
        EXPECT_EQ(reading->rows.front().front().toInt(), generatorBefore + 500);
    }
    // Neither refused statement left a trace: no row 31, and the generator has moved by the first
    // 500 only, not by 1000.
    EXPECT_EQ(programSees(), 0);
    EXPECT_EQ(firstInteger(*program, generator), generatorBefore + 500);
}

TEST(SqlGuardLasting, NamesWhatOutlastsTheRollback) {
    // A null construct means that the text must pass. The cases cover letter case, line breaks and
    // comments between the words, and names that merely contain a keyword. For GEN_ID only a step
    // of plain zero passes: 00 does, -0 + 1 does not, and a second call with step 1 is found
    // behind a harmless first one.
    const struct {
        const char* text;
        const char* construct;
    } cases[] = {
        {"SELECT GEN_ID(G_BADANIA, 0) FROM RDB$DATABASE", nullptr},
        {"select gen_id ( g_osoby ,\n 00 ) from rdb$database", nullptr},
        {"SELECT GEN_ID(G_BADANIA, 0), GEN_ID(G_OSOBY, 1) FROM RDB$DATABASE", "GEN_ID"},
        {"SELECT GEN_ID(G_BADANIA, -0 + 1) FROM RDB$DATABASE", "GEN_ID"},
        {"SELECT GEN_ID /* 0) */ (G_BADANIA, 7) FROM RDB$DATABASE", "GEN_ID"},
        {"SELECT NEXT /* x */ VALUE FOR G_BADANIA FROM RDB$DATABASE", "NEXT VALUE FOR"},
        {"set\ngenerator G_BADANIA to 9", "SET GENERATOR"},
        {"EXECUTE BLOCK AS BEGIN IN -- x\n AUTONOMOUS TRANSACTION DO BEGIN END END",
         "AUTONOMOUS TRANSACTION"},
        {"EXECUTE BLOCK AS BEGIN EXECUTE  STATEMENT 'SELECT 1 FROM RDB$DATABASE'; END",
         "EXECUTE STATEMENT"},
        {"commit retain", "COMMIT"},
        {"SELECT COMMITTED, NEXT_VALUE, XGEN_ID FROM T", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> construct = LastingEffect(QString::fromUtf8(c.text));
        if (c.construct == nullptr) {
            EXPECT_FALSE(construct.has_value()) << c.text;
        } else {
            // An absent result becomes an empty string here, so a missed construct shows as a
            // failed comparison instead of reading an empty optional.
            EXPECT_EQ(construct.value_or(QString()), QString::fromUtf8(c.construct)) << c.text;
        }
    }
}

TEST_F(SqlConsole, TableStructureBindsTheName) {
    SqlConsoleSession console(prompt, database.settings());
    ASSERT_TRUE(console.open().ok());
    // The blanks and small letters are deliberate: the name must be trimmed and put in capitals to
    // match the stored one.
    const Result<SqlResult> fields = console.tableStructure(QStringLiteral(" wskazniki "));
    ASSERT_TRUE(fields.ok()) << fields.error().toStdString();
    EXPECT_EQ(fields->fields, (QStringList{QStringLiteral("TABLES"), QStringLiteral("FIELD"),
                                           QStringLiteral("TYPE"), QStringLiteral("LENGTH1")}));
    ASSERT_FALSE(fields->rows.isEmpty());
    EXPECT_EQ(fields->rows.front().at(1).toString().trimmed(), QStringLiteral("ID"));
    // Bound as a value, the quotes are part of a table name that does not exist, so the query
    // succeeds with no rows. Pasted into the statement, the same text would make the condition
    // true for other tables.
    const Result<SqlResult> injected =
        console.tableStructure(QStringLiteral("WSKAZNIKI' OR 'A'='A"));
    ASSERT_TRUE(injected.ok());
    EXPECT_TRUE(injected->rows.isEmpty());
}

TEST(SqlGuardWords, TheLastLineWithAWordNamesIt) {
    // The third case has a word on its first and last lines, and the last line decides; of its two
    // words INSERT is named, not DELETE, although it stands in a comment. In the fourth the last
    // line has no word, so ALTER from the line before is kept. Parts of words count as well:
    // created gives CREATE.
    const struct {
        const char* text;
        const char* word;
    } cases[] = {{"SELECT 1 FROM RDB$DATABASE", nullptr},
                 {"select * from x where a = 'created'", "CREATE"},
                 {"UPDATE a\nSET b = 1\nDELETE  x -- insert", "INSERT"},
                 {"alter x\nselect 1", "ALTER"}};
    for (const auto& c : cases) {
        const std::optional<QString> word = BlockedWord(QString::fromUtf8(c.text));
        if (c.word == nullptr) {
            EXPECT_FALSE(word.has_value()) << c.text;
        } else {
            EXPECT_EQ(word.value_or(QString()), QString::fromUtf8(c.word)) << c.text;
        }
    }
}

TEST(SqlHistoryFileTest, KeepsTheNewestTenAndReadsTheFileForm) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("zapytania.sql"));
    SqlHistory history;
    // The file does not exist yet; loading it must leave an empty history rather than fail.
    history.load(path);
    EXPECT_TRUE(history.entries().isEmpty());
    EXPECT_FALSE(history.hasPrevious());
    for (int i = 1; i <= 12; ++i)
        history.add(QStringLiteral("SELECT %1\nFROM RDB$DATABASE").arg(i));
    ASSERT_TRUE(history.save(path));
    SqlHistory read;
    read.load(path);
    // Twelve entries were added and ten are kept, so 1 and 2 are gone and the oldest left is 3.
    ASSERT_EQ(read.entries().size(), 10);
    EXPECT_EQ(read.entries().front(), QStringLiteral("SELECT 3\nFROM RDB$DATABASE"));
    // After loading, the position is past the newest entry: there is no next one, and the first
    // step back gives 12, the second 11.
    EXPECT_FALSE(read.hasNext());
    EXPECT_EQ(read.previous(), QStringLiteral("SELECT 12\nFROM RDB$DATABASE"));
    EXPECT_EQ(read.previous(), QStringLiteral("SELECT 11\nFROM RDB$DATABASE"));
    EXPECT_TRUE(read.hasNext());
    EXPECT_EQ(read.next(), QStringLiteral("SELECT 12\nFROM RDB$DATABASE"));

    // A line beginning with # starts an entry and whatever else it holds is ignored. Text before
    // the first such line is dropped, so the last case gives two entries, and separators with
    // nothing after them give none.
    for (const auto& [text, count] : std::vector<std::pair<const char*, int>>{
             {"###\n", 0}, {"", 0}, {"luzem\n#\nA\nB\n# x\nC\n", 2}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        // The same object is loaded again each time, so this also checks that loading replaces the
        // earlier entries.
        read.load(path);
        EXPECT_EQ(read.entries().size(), count) << text;
    }
    // Looks at what the last case of the loop left behind; a case added after it would break this
    // check.
    EXPECT_EQ(read.entries(), (QStringList{QStringLiteral("A\nB"), QStringLiteral("C")}));
}

TEST(SqlExamplesFile, TitlesBeginExamples) {
    // A title loses its slashes at both ends, but the example's text keeps the title line as
    // written and drops only the final line break.
    const QList<SqlExample> examples = ParseSqlExamples(
        QStringLiteral("// Badania\nSELECT * FROM BADANIA\n//Osoby//\nSELECT *\nFROM OSOBY\n"));
    ASSERT_EQ(examples.size(), 2);
    EXPECT_EQ(examples[0].title, QStringLiteral("Badania"));
    EXPECT_EQ(examples[0].text, QStringLiteral("// Badania\nSELECT * FROM BADANIA"));
    EXPECT_EQ(examples[1].title, QStringLiteral("Osoby"));
    EXPECT_EQ(examples[1].text, QStringLiteral("//Osoby//\nSELECT *\nFROM OSOBY"));
}

TEST(SqlConsoleFiles, ThoseOfThePreviousEditionAreReadInTheCodePage) {
    QTemporaryDir folder;
    const QString statement = QStringLiteral("SELECT * FROM WSKAZNIKI WHERE NAZWA = 'Żelazo ółć'");
    // A failed ASSERT leaves only this lambda, not the test, which would then go on to read a file
    // that was not written.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QString history = folder.filePath(QStringLiteral("zapytania.sql"));
    // The same history is written once in code page 1250 and once in UTF-8, and both must read
    // back alike. The Polish letters are what tells the encodings apart, since plain ASCII has the
    // same bytes in both.
    for (const QByteArray& bytes :
         {*toCp1250(QStringLiteral("###\n") + statement + QLatin1Char('\n')),
          (QStringLiteral("###\n") + statement + QLatin1Char('\n')).toUtf8()}) {
        write(history, bytes);
        SqlHistory read;
        read.load(history);
        EXPECT_EQ(read.entries(), QStringList{statement});
    }
    write(folder.filePath(QStringLiteral("przyklady_sql.kod")),
          *toCp1250(QStringLiteral("// Żelazo\n") + statement + QLatin1Char('\n')));
    const QList<SqlExample> examples = ReadSqlExamples(folder.path());
    ASSERT_EQ(examples.size(), 1);
    EXPECT_EQ(examples[0].title, QStringLiteral("Żelazo"));
    EXPECT_EQ(examples[0].text, QStringLiteral("// Żelazo\n") + statement);
}

TEST(SqlResultExport, ClipboardTextAndWorkbook) {
    SqlResult result;
    result.fields = {QStringLiteral("ID"), QStringLiteral("NAZWA"), QStringLiteral("WYNIK")};
    result.types = {QMetaType(QMetaType::Int), QMetaType(QMetaType::QString),
                    QMetaType(QMetaType::Double)};
    result.rows = {{1, QStringLiteral("Azot\r\nany"), 0.25}, {2, QStringLiteral("Łój"), QVariant()}};
    // A line break inside a value is removed, since it would split the row when pasted, and a null
    // becomes an empty field. Rows have no tab after their last value, whereas the heading line
    // below does end in one.
    EXPECT_EQ(ResultAsText(result, false), QStringLiteral("1\tAzotany\t0.25\r\n2\tŁój\t\r\n"));
    EXPECT_EQ(ResultAsText(result, true),
              QStringLiteral("ID\tNAZWA\tWYNIK\t\r\n1\tAzotany\t0.25\r\n2\tŁój\t\r\n"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wynik.xlsx"));
    ASSERT_TRUE(SaveResultXlsx(result, path).ok());
    // Sheet row 1 holds the field names, so result row 1 is in row 2 and the null of result row 2
    // would be in C3.
    const QJsonObject cells = DescribeXlsxSheet(path).value(QStringLiteral("cells")).toObject();
    const auto cell = [&cells](const char* name) {
        return cells.value(QString::fromLatin1(name)).toObject();
    };
    EXPECT_EQ(cell("A1").value(QStringLiteral("value")).toString(), QStringLiteral("ID"));
    EXPECT_EQ(cell("A2").value(QStringLiteral("type")).toString(), QStringLiteral("n"));
    EXPECT_EQ(cell("A2").value(QStringLiteral("value")).toDouble(), 1.0);
    EXPECT_EQ(cell("B3").value(QStringLiteral("value")).toString(), QStringLiteral("Łój"));
    EXPECT_EQ(cell("C2").value(QStringLiteral("value")).toDouble(), 0.25);
    // A null leaves no cell at all, not an empty one.
    EXPECT_FALSE(cells.contains(QStringLiteral("C3")));
}

TEST(SqlResultExport, AValueTooLongForACellFailsTheExportInsteadOfVanishing) {
    SqlResult result;
    result.fields = {QStringLiteral("ID"), QStringLiteral("UWAGI")};
    result.types = {QMetaType(QMetaType::Int), QMetaType(QMetaType::QString)};
    // 32767 characters is the most a cell holds, so this value must be saved whole; one more
    // character is refused below.
    result.rows = {{1, QStringLiteral("krótko")}, {2, QString(32767, QLatin1Char('x'))}};
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wynik.xlsx"));
    ASSERT_TRUE(SaveResultXlsx(result, path).ok());
    EXPECT_EQ(DescribeXlsxSheet(path)
                  .value(QStringLiteral("cells"))
                  .toObject()
                  .value(QStringLiteral("B3"))
                  .toObject()
                  .value(QStringLiteral("value"))
                  .toString()
                  .size(),
              32767);

    // The file of the first export is there; the refused one leaves it byte for byte.
    QFile first(path);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray before = first.readAll();
    first.close();
    // Lengthens the UWAGI value of the second row to one character over the limit.
    result.rows.back().back() = QString(32768, QLatin1Char('x'));
    const Status refused = SaveResultXlsx(result, path);
    ASSERT_FALSE(refused.ok());
    // The message counts rows of the result, so it says 2 although the value would lie in sheet
    // row 3.
    EXPECT_EQ(refused.error(), QStringLiteral("Błąd : wartość pola UWAGI w wierszu 2 jest dłuższa "
                                              "niż 32767 znaków, które mieści komórka arkusza."));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), before);
    // Also proves that the refused export leaves no partly written file beside the first one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("wynik.xlsx")});
}

} // namespace
