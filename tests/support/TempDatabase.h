#pragma once

#include "ScriptedPrompt.h"
#include "db/DatabaseSettings.h"
#include "db/TDataM.h"

#include <QTemporaryDir>
#include <memory>

namespace lomira::test {

// A fresh database made from the program's schema in a temporary folder,
// removed with the fixture. Tests run against the real embedded engine.
// With LOMIRA_TEST_DATABASE_FOLDER set, it is a copy of the first one the test
// run made there.
class TempDatabase {
public:
    TempDatabase();
    const QString& path() const { return m_path; }
    DatabaseSettings settings() const;
    QString folder() const { return m_folder.path(); }
    // A data module connected (without the upgrade) to the fresh file.
    std::unique_ptr<TDataM> connect(Prompt& prompt) const;

private:
    QTemporaryDir m_folder;
    QString m_path;
};

// The first column of the first row of a query such as "SELECT COUNT(*) ...";
// -1 when there is no row.
int firstInteger(TDataM& db, const QString& sql);
// One statement (DDL too) in a transaction of its own, committed.
void executeCommitted(TDataM& db, const QString& sql);

} // namespace lomira::test
