/*
 * Makes or updates a database user on a server and grants it rights on the objects found there.
 * The account is checked before any connection is opened, so a bad name, an empty password or a
 * local path never reaches the server. Then one transaction creates the user, lists the tables and
 * generators from the system tables and grants on each. Rights cover only objects that exist at
 * that moment, so those added later need another run.
 */
#include "db/DatabaseUser.h"

#include "db/AdministratorSession.h"
#include "db/DatabaseError.h"
#include "db/DatabaseSettings.h"
#include "db/WriteTransaction.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace lomira {

namespace {

// User statements take no parameters: the password goes in as a literal with its quotes
// doubled, the names as identifiers checked or quoted.
QString literal(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// Quoted identifiers match exactly, including case and spaces, so the name must arrive trimmed. An
// inner quote is doubled: A"B becomes "A""B".
QString quotedName(const QString& name) {
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// The system tables may pad names with spaces, which would become part of the name once quotedName
// wraps it; hence the trimming.
QStringList programObjects(TDataM& dataModule, const QString& query) {
    QSqlQuery rows = dataModule.select(SqlStatement(query));
    QStringList names;
    while (rows.next())
        names << rows.value(0).toString().trimmed();
    return names;
}

} // namespace

Result<QString> DatabaseUserName(const QString& text) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,30}$"));
    // Capitals come first so that sysdba in any case is caught below. For example, " lab_1 " gives
    // LAB_1, while "1lab" is refused for starting with a digit.
    const QString name = text.trimmed().toUpper();
    if (!identifier.match(name).hasMatch())
        return Result<QString>::failure(
            QStringLiteral("Nazwa użytkownika bazy \"%1\" jest niedozwolona: litera, po niej "
                           "litery, cyfry, \"_\" lub \"$\", najwyżej 31 znaków.")
                .arg(text));
    if (name == QLatin1String("SYSDBA"))
        return Result<QString>::failure(
            QStringLiteral("Użytkownik bazy programu nie może być administratorem SYSDBA."));
    return name;
}

Status CheckDatabaseUser(const QString& path, const DatabaseAccount& user) {
    // Checks run in the order name, password, path, and only the first failure is told.
    if (const Result<QString> name = DatabaseUserName(user.name); !name)
        return Status::failure(name.error());
    if (user.password.isEmpty())
        return Status::failure(QStringLiteral("Hasło użytkownika bazy nie może być puste."));
    if (!IsServerDatabasePath(path))
        return Status::failure(
            QStringLiteral("Użytkownika bazy tworzy się tylko w bazie na serwerze "
                           "(host/port:ścieżka), a nie w pliku %1.")
                .arg(path));
    return success();
}

Status makeDatabaseUser(const QString& path, const DatabaseAccount& administrator,
                        const DatabaseAccount& user) {
    if (const Status usable = CheckDatabaseUser(path, user); !usable)
        return usable;
    // Cannot fail here, since CheckDatabaseUser has just accepted the same text. The checked form
    // holds only identifier characters, so the statements below use it without quotes.
    const QString name = *DatabaseUserName(user.name);
    AdministratorSession session;
    if (Status connected = session.connect(path, administrator); !connected)
        return connected;
    TDataM& dataModule = session.dataModule();
    try {
        // One transaction: a grant that fails leaves no user with half its rights.
        WriteTransaction write(dataModule);
        // OR ALTER lets a repeated run succeed: an existing user just gets the new password.
        dataModule.execute(SqlStatement(QStringLiteral("CREATE OR ALTER USER %1 SET PASSWORD %2")
                                            .arg(name, literal(user.password))));
        // A null system flag is read as 0, so such objects count as the program's own; views are
        // listed here along with tables.
        const QStringList tables =
            programObjects(dataModule, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                                      "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
        for (const QString& table : tables)
            dataModule.execute(
                SqlStatement(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON %1 TO USER %2")
                                 .arg(quotedName(table), name)));
        const QStringList generators = programObjects(
            dataModule, QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS "
                                       "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
        for (const QString& generator : generators)
            dataModule.execute(SqlStatement(QStringLiteral("GRANT USAGE ON GENERATOR %1 TO USER %2")
                                                .arg(quotedName(generator), name)));
        // Reached only when every statement succeeded; an error jumps past it to the catch.
        write.commit();
    } catch (const DatabaseError& error) {
        return Status::failure(QStringLiteral("Nie można utworzyć użytkownika bazy %1 w %2:\n%3")
                                   .arg(name, path, error.message()));
    }
    return success();
}

} // namespace lomira
