#pragma once

#include "base/Result.h"
#include "db/SqlStatement.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace lomira {

class Prompt;
struct DatabaseSettings;

// The one connection of the program and the one transaction every reader and
// writer shares. Writers follow one pattern: OpenWrite, execute, CommitWrite,
// and RollbackWrite on a DatabaseError (WriteTransaction does this for them).
class TDataM : public QObject {
    Q_OBJECT

public:
    // `dumpFolder` receives the ".sql" files of failed statements.
    TDataM(Prompt& prompt, QString dumpFolder, QObject* parent = nullptr);
    ~TDataM() override;

    // Connects and, on success, brings the structure of the database up to
    // date. The failure text names the database and says what went wrong.
    Status Testuj_polaczenie(const DatabaseSettings& settings);
    Status connectTo(const DatabaseSettings& settings);
    bool isConnected() const;
    QString databasePath() const;

    // The next identifier from the generator of one of the program's tables.
    Result<int> NextId(const QString& table);

    // Starts the write transaction (connecting again if needed); the failure
    // text names what the engine said.
    Status OpenWrite();
    // Both announce the change to the study list once control returns to the event loop.
    void CommitWrite();
    void RollbackWrite() noexcept;
    bool inTransaction() const { return m_inTransaction; }

    // Runs a statement; throws DatabaseError with the engine's text.
    void execute(const SqlStatement& statement);
    // Runs a SELECT and returns the query positioned before its first row.
    QSqlQuery select(const SqlStatement& statement);
    // One statement for many rows: prepared once, then run with each row's values
    // (`row` carries the same text and is what a failure dump shows).
    QSqlQuery prepare(const QString& text);
    void executePrepared(QSqlQuery& query, const SqlStatement& row);

    bool TableExists(const QString& table);
    bool ColumnExists(const QString& table, const QString& column);
    int ColumnLength(const QString& table, const QString& column);

    static QString BuildWriteStatement(const QString& table, const QStringList& columns,
                                       bool exists, const QString& where);
    // Save a failed statement in the dump folder; false when the file cannot be written.
    bool DumpStatement(const SqlStatement& statement, const QString& fileName) const;
    bool DumpStatementWithParams(const SqlStatement& statement, const QString& fileName) const;

    Status UpgradeSchema();

    Prompt& prompt() const { return m_prompt; }
    QSqlDatabase database() const;

Q_SIGNALS:
    // The study list must be read again: the end of the transaction closed it.
    void listChanged();

private:
    QSqlQuery prepared(const SqlStatement& statement);
    void announceListChange();
    bool writeDump(const QString& fileName, const QString& text) const;

    Prompt& m_prompt;
    QString m_dumpFolder;
    QString m_connectionName;
    bool m_inTransaction = false;
};

} // namespace lomira
