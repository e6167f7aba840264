/*
 * Runs typed SQL on a connection of its own, inside one write transaction. open() must succeed
 * first, since it connects and starts that transaction; reading then needs no unlocking, while
 * runScript and commit go through refuseLocked. A DatabaseError thrown by a statement is caught in
 * the method that ran it and returned as a failure with its message.
 */
#include "tools/sql/SqlConsoleSession.h"

#include "db/DatabaseError.h"
#include "db/persons/AdministratorCheck.h"
#include "tools/sql/SqlGuard.h"

#include <QSqlQuery>

namespace lomira {

namespace {

// Firebird keeps a field's type as a number, and RDB$TYPES gives its name. The left join, with its
// conditions in ON, keeps a field whose type number has no name there.
const QString kStructureQuery = QStringLiteral(
    "SELECT r.RDB$RELATION_NAME AS tables, f.RDB$FIELD_NAME AS field, "
    "t.RDB$TYPE_NAME AS TYPE, fl.RDB$FIELD_LENGTH AS LENGTH1\n"
    "FROM RDB$RELATIONS r\n"
    "JOIN RDB$RELATION_FIELDS f ON f.RDB$RELATION_NAME = r.RDB$RELATION_NAME\n"
    "JOIN RDB$FIELDS fl ON fl.RDB$FIELD_NAME = f.RDB$FIELD_SOURCE\n"
    "LEFT JOIN RDB$TYPES t ON t.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' AND t.RDB$TYPE = fl.RDB$FIELD_TYPE\n"
    "WHERE r.RDB$RELATION_NAME = :TABELA\n"
    "ORDER BY f.RDB$FIELD_POSITION");

} // namespace

QString TableListStatement() {
    // A system flag of 0 leaves out the system's own tables; views are relations too and are
    // listed.
    return QStringLiteral("SELECT a.rdb$relation_name AS tables FROM   rdb$relations as a "
                          "WHERE  a.rdb$system_flag = 0 ORDER BY a.rdb$relation_name");
}

QString WithoutLeadingComments(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // Stops at the first line that does not start with "//", even if only a blank precedes it:
    // "//a\nSELECT 1\n//b" keeps "SELECT 1\n//b".
    while (!lines.isEmpty() && lines.front().startsWith(QStringLiteral("//")))
        lines.removeFirst();
    return lines.join(QLatin1Char('\n'));
}

SqlConsoleSession::SqlConsoleSession(Prompt& prompt, DatabaseSettings settings)
    : m_settings(std::move(settings))
    , m_connection(prompt, QString()) {}

SqlConsoleSession::~SqlConsoleSession() {
    m_connection.RollbackWrite();
}

Status SqlConsoleSession::open() {
    if (const Status connected = m_connection.connectTo(m_settings); !connected)
        return connected;
    return m_connection.OpenWrite();
}

Result<SqlResult> SqlConsoleSession::query(const QString& editorText) {
    // The check gets the text as typed; the leading comment lines are removed only afterwards.
    if (const std::optional<QString> refusal = QueryRefusal(editorText))
        return Result<SqlResult>::failure(*refusal);
    try {
        QSqlQuery query = m_connection.select(SqlStatement(WithoutLeadingComments(editorText)));
        return SqlResult::read(query);
    } catch (const DatabaseError& error) {
        return Result<SqlResult>::failure(error.message());
    }
}

Result<SqlResult> SqlConsoleSession::tableStructure(const QString& table) {
    try {
        QSqlQuery query = m_connection.select(
            SqlStatement(kStructureQuery).bind(QStringLiteral("TABELA"), table.trimmed().toUpper()));
        return SqlResult::read(query);
    } catch (const DatabaseError& error) {
        return Result<SqlResult>::failure(error.message());
    }
}

bool SqlConsoleSession::unlockModifying(const TListaOsob& persons, const BuiltInAccounts& builtIn,
                                        const QString& password) {
    // Each attempt overwrites the flag, so a wrong password after a right one locks modifying
    // again.
    m_unlocked = ConfirmAdministratorPassword(persons, builtIn, password);
    return m_unlocked;
}

Status SqlConsoleSession::refuseLocked() const {
    if (m_unlocked)
        return success();
    return Status::failure(kRightsRefusal);
}

Status SqlConsoleSession::runScript(const QString& text, bool list,
                                    const std::function<void(int)>& pieceDone) {
    if (const Status allowed = refuseLocked(); !allowed)
        return allowed;
    // The split knows no SQL: a ";" inside a literal or a trigger body cuts there too, so such
    // text must run with list off.
    const QStringList pieces = list ? text.split(QLatin1Char(';')) : QStringList{text};
    int done = 0;
    try {
        for (const QString& piece : pieces) {
            if (piece.trimmed().isEmpty())
                continue;
            m_connection.execute(SqlStatement(piece));
            // Blank pieces are skipped before counting: "A;;B" reports 1 and 2.
            if (pieceDone)
                pieceDone(++done);
        }
    } catch (const DatabaseError& error) {
        return Status::failure(error.message());
    }
    return success();
}

Status SqlConsoleSession::commit() {
    if (const Status allowed = refuseLocked(); !allowed)
        return allowed;
    try {
        m_connection.CommitWrite();
    } catch (const DatabaseError& error) {
        return Status::failure(error.message());
    }
    // The commit ended the transaction, and later statements need a new one. A failure returned
    // from here comes after the changes were committed.
    return m_connection.OpenWrite();
}

} // namespace lomira
