/*
 * Pins down the exact SQL text around a statement: the texts built for writing a row, the two
 * dumps that show a statement with its values, and the splitting of a script into statements. The
 * comparisons are literal, so a changed line break, blank or quote in the output fails them.
 */
#include "db/SqlStatement.h"

#include "db/SqlScript.h"
#include "db/TDataM.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace lomira;

TEST(BuildWriteStatement, UpdateAndInsertTexts) {
    const QStringList columns = {QStringLiteral("ID"), QStringLiteral("NAZWA"),
                                 QStringLiteral("JM_X")};
    // The flag picks the form: true gives an UPDATE ended by the WHERE text, false an INSERT,
    // which is given an empty one.
    EXPECT_EQ(TDataM::BuildWriteStatement(QStringLiteral("WSKAZNIKI"), columns, true,
                                          QStringLiteral("WHERE ID = :ID")),
              QStringLiteral(
                  "UPDATE WSKAZNIKI\nSET\nID=:ID,\nNAZWA=:NAZWA,\nJM_X=:JM_X\nWHERE ID = :ID"));
    EXPECT_EQ(
        TDataM::BuildWriteStatement(QStringLiteral("WSKAZNIKI"), columns, false, QString()),
        QStringLiteral("INSERT INTO WSKAZNIKI\n(ID,\nNAZWA,\nJM_X)\nVALUES(:ID,\n:NAZWA,\n:JM_X)"));
    EXPECT_EQ(
        TDataM::BuildWriteStatement(QStringLiteral("T"), {QStringLiteral("A")}, false, QString()),
        QStringLiteral("INSERT INTO T\n(A)\nVALUES(:A)"));
}

TEST(StatementDumps, InlineValuesReplaceOnlyWholeMarkers) {
    SqlStatement statement(
        QStringLiteral("UPDATE BADANIA SET SYMBOL=:SYMBOL, ID_BAD=:ID_BAD WHERE ID=:id"));
    statement.bind(QStringLiteral("ID"), 7)
        .bind(QStringLiteral("ID_BAD"), 9)
        .bind(QStringLiteral("SYMBOL"), QStringLiteral("O'Neil"));
    // ID is bound to 7, but :ID_BAD must not turn into '7'_BAD, so a marker is matched up to its
    // end. Case is ignored, as :id takes the value of ID, and a quote inside a value is doubled.
    EXPECT_EQ(statement.withValuesInline(),
              QStringLiteral("UPDATE BADANIA SET SYMBOL='O''Neil', ID_BAD='9' WHERE ID='7'"));
}

TEST(StatementDumps, ParameterTableShowsNamesValuesAndNulls) {
    SqlStatement statement(QStringLiteral("INSERT INTO X (A,B) VALUES (:A,:B)"));
    statement.bind(QStringLiteral("A_VERY_LONG_PARAMETER_NAME"), QDate(2024, 3, 1))
        .bind(QStringLiteral("B"), QVariant());
    const QStringList lines = statement.withParameterTable().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("Parametr        | Wartość"));
    EXPECT_EQ(lines[3], QString(62, QLatin1Char('-')));
    // The name column is 16 characters wide: longer names are cut and shorter ones padded. The
    // bound name is listed although the SQL has no marker for it.
    EXPECT_EQ(lines[4], QStringLiteral("A_VERY_LONG_PARA| 2024-03-01"));
    EXPECT_EQ(lines[5], QStringLiteral("B               | null "));
}

TEST(SqlScript, SplitsOnTerminatorsOutsideCommentsAndQuotes) {
    const QString script =
        QStringLiteral("/* a; comment */ CREATE TABLE A (X INTEGER);\n"
                       "INSERT INTO A VALUES (';'); -- trailing; comment\n"
                       "SET TERM ^ ;\n"
                       "CREATE TRIGGER T FOR A BEFORE DELETE AS BEGIN DELETE FROM B; END^\n"
                       "SET TERM ; ^\n"
                       "DROP TABLE A;");
    const QStringList statements = splitSqlScript(script);
    // The two SET TERM lines switch the terminator and are not returned themselves. While ^ is in
    // force, the semicolons inside the trigger body do not split it.
    ASSERT_EQ(statements.size(), 4);
    EXPECT_EQ(statements[0], QStringLiteral("CREATE TABLE A (X INTEGER)"));
    EXPECT_EQ(statements[1], QStringLiteral("INSERT INTO A VALUES (';')"));
    EXPECT_EQ(statements[2],
              QStringLiteral("CREATE TRIGGER T FOR A BEFORE DELETE AS BEGIN DELETE FROM B; END"));
    EXPECT_EQ(statements[3], QStringLiteral("DROP TABLE A"));
}
