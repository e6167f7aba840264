/*
 * Owns one named database connection and runs statements on it. connectTo has to succeed first;
 * after that reads go through select, and writes run between OpenWrite and CommitWrite or
 * RollbackWrite, with m_inTransaction remembering whether a write is open. Statements are prepared
 * and bound in one place, and failures there are thrown as DatabaseError, while connecting and
 * opening a write return a status instead. The structure queries turn such an error into a plain
 * negative answer. A commit or rollback is announced through listChanged.
 */
#include "db/TDataM.h"

#include "base/Cp1250.h"
#include "db/DatabaseSettings.h"
#include "base/Prompt.h"
#include "db/DatabaseError.h"
#include "db/SchemaUpgrade.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlError>
#include <QUuid>

namespace lomira {

namespace {

const QString kDriver = QStringLiteral("QIBASE");

// The tables that own a generator "G_" + table; NextId refuses any other name,
// so no text from outside can reach the statement.
const QStringList kTablesWithGenerator = {QStringLiteral("BADANIA"),  QStringLiteral("WSKAZNIKI"),
                                          QStringLiteral("METODYKI"), QStringLiteral("OSOBY"),
                                          QStringLiteral("WZORCE"),   QStringLiteral("GRUPY"),
                                          QStringLiteral("OBLICZX")};

QString engineText(const QSqlError& error) {
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}

void refuseTextOutsideCodePage(const SqlStatement& statement) {
    // Only text parameters are checked. Both callers do this before sending values to the engine,
    // so a refused row changes nothing.
    for (const auto& [name, value] : statement.parameters()) {
        if (value.typeId() == QMetaType::QString && !fitsCp1250(value.toString())) {
            throw DatabaseError(
                QStringLiteral("Tekst „%1” zawiera znaki, których nie można zapisać w bazie "
                               "danych (dozwolone są znaki polskie i zachodnioeuropejskie "
                               "strony kodowej Windows-1250).")
                    .arg(value.toString()));
        }
    }
}

} // namespace

TDataM::TDataM(Prompt& prompt, QString dumpFolder, QObject* parent)
    : QObject(parent)
    , m_prompt(prompt)
    , m_dumpFolder(std::move(dumpFolder))
    , m_connectionName(QStringLiteral("lomira-") +
                       QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    // The unique name gives every instance its own entry in Qt's global list of connections. The
    // object keeps just the name and looks the connection up by it.
    QSqlDatabase::addDatabase(kDriver, m_connectionName);
}

TDataM::~TDataM() {
    {
        // The inner scope lets this handle die before removeDatabase, because Qt wants no handle
        // to a connection in use when it is removed. A write still open is rolled back, not
        // committed.
        QSqlDatabase db = database();
        if (db.isOpen()) {
            if (m_inTransaction)
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase TDataM::database() const {
    // The false stops Qt from opening the connection as a side effect, so isConnected reports the
    // real state.
    return QSqlDatabase::database(m_connectionName, false);
}

bool TDataM::isConnected() const {
    return database().isOpen();
}

QString TDataM::databasePath() const {
    return database().databaseName();
}

Status TDataM::connectTo(const DatabaseSettings& settings) {
    QSqlDatabase db = database();
    if (!db.isValid()) {
        return Status::failure(
            QStringLiteral("Brak sterownika bazy danych Firebird (QIBASE) dla Qt."));
    }
    // Settings take effect only at the next open, so an open connection is closed first.
    db.close();
    db.setDatabaseName(settings.path);
    db.setUserName(settings.userName());
    db.setPassword(settings.userPassword());
    // The file keeps its text in WIN1250; the engine converts to and from UTF-8.
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open()) {
        return Status::failure(QStringLiteral("Nie można otworzyć bazy danych:\n%1\n\n%2")
                                   .arg(settings.path, engineText(db.lastError())));
    }
    m_inTransaction = false;
    return success();
}

Status TDataM::Testuj_polaczenie(const DatabaseSettings& settings) {
    if (Status connected = connectTo(settings); !connected)
        return connected;
    return UpgradeSchema();
}

Status TDataM::UpgradeSchema() {
    if (!isConnected())
        return Status::failure(QStringLiteral("Brak połączenia z bazą danych."));
    return SchemaUpgrade(*this).run();
}

Result<int> TDataM::NextId(const QString& table) {
    if (!kTablesWithGenerator.contains(table))
        return Result<int>::failure(
            QStringLiteral("Tabela %1 nie ma generatora identyfikatorów.").arg(table));
    try {
        // The table name is put into the text because an identifier cannot be a parameter. GEN_ID
        // moves the generator on at once and a rollback does not take it back, so an abandoned
        // write leaves a gap.
        QSqlQuery query = select(
            SqlStatement(QStringLiteral("SELECT GEN_ID(G_%1,1) FROM RDB$DATABASE").arg(table)));
        if (query.next())
            return query.value(0).toInt();
        return Result<int>::failure(
            QStringLiteral("Generator G_%1 nie zwrócił identyfikatora.").arg(table));
    } catch (const DatabaseError& error) {
        return Result<int>::failure(
            QStringLiteral("Nie można pobrać nowego identyfikatora z generatora G_%1:\n%2")
                .arg(table, error.message()));
    }
}

Status TDataM::OpenWrite() {
    QSqlDatabase db = database();
    // A closed connection is opened first, and a write that is already open is joined instead of
    // started again. Nothing counts the joins, so the first CommitWrite ends the write for
    // everyone.
    const bool opened = (db.isOpen() || db.open()) && (m_inTransaction || db.transaction());
    if (!opened) {
        return Status::failure(
            QStringLiteral("Błąd podczas otwierania transakcji do zapisu danych:\n") +
            engineText(db.lastError()));
    }
    m_inTransaction = true;
    return success();
}

void TDataM::CommitWrite() {
    QSqlDatabase db = database();
    // A failed commit leaves m_inTransaction set, so that a following RollbackWrite still reaches
    // the database.
    if (!db.commit())
        throw DatabaseError(engineText(db.lastError()));
    m_inTransaction = false;
    announceListChange();
}

void TDataM::RollbackWrite() noexcept {
    if (m_inTransaction)
        database().rollback();
    m_inTransaction = false;
    announceListChange();
}

void TDataM::announceListChange() {
    // Queued, so listeners run later from the event loop and not in the middle of the commit or
    // rollback.
    QMetaObject::invokeMethod(this, &TDataM::listChanged, Qt::QueuedConnection);
}

QSqlQuery TDataM::prepared(const SqlStatement& statement) {
    QSqlQuery query(database());
    // Forward-only reading spares Qt the row cache and has to be set before exec; callers can go
    // through a result just once.
    query.setForwardOnly(true);
    if (!query.prepare(statement.text()))
        throw DatabaseError(engineText(query.lastError()));
    for (const auto& [name, value] : statement.parameters())
        query.bindValue(QLatin1Char(':') + name, value);
    return query;
}

void TDataM::execute(const SqlStatement& statement) {
    refuseTextOutsideCodePage(statement);
    QSqlQuery query = prepared(statement);
    if (!query.exec())
        throw DatabaseError(engineText(query.lastError()));
}

QSqlQuery TDataM::prepare(const QString& text) {
    return prepared(SqlStatement(text));
}

void TDataM::executePrepared(QSqlQuery& query, const SqlStatement& row) {
    refuseTextOutsideCodePage(row);
    // Only the parameters of the row are used, not its text, so their names must match the markers
    // in the prepared query.
    for (const auto& [name, value] : row.parameters())
        query.bindValue(QLatin1Char(':') + name, value);
    if (!query.exec())
        throw DatabaseError(engineText(query.lastError()));
}

QSqlQuery TDataM::select(const SqlStatement& statement) {
    QSqlQuery query = prepared(statement);
    if (!query.exec())
        throw DatabaseError(engineText(query.lastError()));
    return query;
}

bool TDataM::TableExists(const QString& table) {
    try {
        // The system tables keep unquoted names in upper case, hence toUpper. ColumnExists and
        // ColumnLength compare names as given, so theirs must already be in upper case.
        QSqlQuery query =
            select(SqlStatement(QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                               "WHERE RDB$RELATION_NAME = :NAME"))
                       .bind(QStringLiteral("NAME"), table.toUpper()));
        return query.next() && !query.value(0).isNull();
    } catch (const DatabaseError&) {
        return false;
    }
}

bool TDataM::ColumnExists(const QString& table, const QString& column) {
    const SqlStatement statement =
        SqlStatement(QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS "
                                    "WHERE RDB$RELATION_NAME = :T AND RDB$FIELD_NAME = :P"))
            .bind(QStringLiteral("T"), table)
            .bind(QStringLiteral("P"), column);
    try {
        QSqlQuery query = select(statement);
        return query.next() && !query.value(0).toString().trimmed().isEmpty();
    } catch (const DatabaseError&) {
        // The query is written out because the caller sees just false, the same answer as for a
        // missing column.
        DumpStatementWithParams(statement, QStringLiteral("czy_jest_pole.sql"));
        return false;
    }
}

int TDataM::ColumnLength(const QString& table, const QString& column) {
    const SqlStatement statement =
        SqlStatement(
            QStringLiteral("select rdb$field_length "
                           "from rdb$fields, RDB$RELATION_FIELDS "
                           "where RDB$FIELDS.rdb$field_name = RDB$RELATION_FIELDS.rdb$field_source "
                           "AND RDB$RELATION_FIELDS.RDB$RELATION_NAME=:T "
                           "AND RDB$RELATION_FIELDS.RDB$FIELD_NAME = :P"))
            .bind(QStringLiteral("T"), table)
            .bind(QStringLiteral("P"), column);
    try {
        QSqlQuery query = select(statement);
        // A missing column gives 0, and so does a failed query below.
        return query.next() ? query.value(0).toInt() : 0;
    } catch (const DatabaseError&) {
        DumpStatementWithParams(statement, QStringLiteral("blad_odczytu_rozmiaru_pola.sql"));
        return 0;
    }
}

// Values are bound under the column names. Columns A and B give "A=:A," and "B=:B" in an update,
// or "(A,", "B)", "VALUES(:A," and ":B)" in an insert, one per line. The list must not be empty.
QString TDataM::BuildWriteStatement(const QString& table, const QStringList& columns, bool exists,
                                    const QString& where) {
    QStringList lines;
    if (exists) {
        lines << QStringLiteral("UPDATE ") + table << QStringLiteral("SET");
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QString& column = columns.at(i);
            lines << column + QStringLiteral("=:") + column +
                         (i + 1 < columns.size() ? QStringLiteral(",") : QString());
        }
        // Added as given, so the caller's text must include the word WHERE; an insert ignores it.
        lines << where;
    } else {
        lines << QStringLiteral("INSERT INTO ") + table;
        const qsizetype last = columns.size() - 1;
        for (qsizetype i = 0; i <= last; ++i)
            lines << (i == 0 ? QStringLiteral("(") : QString()) + columns.at(i) +
                         (i < last ? QStringLiteral(",") : QStringLiteral(")"));
        for (qsizetype i = 0; i <= last; ++i)
            lines << (i == 0 ? QStringLiteral("VALUES(") : QString()) + QLatin1Char(':') +
                         columns.at(i) + (i < last ? QStringLiteral(",") : QStringLiteral(")"));
    }
    return lines.join(QLatin1Char('\n'));
}

bool TDataM::writeDump(const QString& fileName, const QString& text) const {
    // QSaveFile writes to a temporary file and replaces the old dump only on commit. File errors
    // come back as false, so a dump made in a catch block does not hide the database error.
    QSaveFile file(QDir(m_dumpFolder).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

bool TDataM::DumpStatement(const SqlStatement& statement, const QString& fileName) const {
    return writeDump(fileName, statement.withValuesInline());
}

bool TDataM::DumpStatementWithParams(const SqlStatement& statement, const QString& fileName) const {
    return writeDump(fileName, statement.withParameterTable());
}

} // namespace lomira
