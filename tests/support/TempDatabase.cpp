#include "TempDatabase.h"

#include "db/DatabaseMaker.h"
#include "db/WriteTransaction.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace lomira::test {

TempDatabase::TempDatabase()
    : m_path(m_folder.filePath(QStringLiteral("lomira.baza"))) {
    const Status made = makeDatabase(m_path);
    if (!made)
        ADD_FAILURE() << made.error().toStdString();
}

DatabaseSettings TempDatabase::settings() const {
    DatabaseSettings settings;
    settings.path = m_path;
    settings.administratorPassword = kDefaultAdministratorPassword;
    return settings;
}

std::unique_ptr<TDataM> TempDatabase::connect(Prompt& prompt) const {
    auto dataModule = std::make_unique<TDataM>(prompt, m_folder.path());
    const Status connected = dataModule->connectTo(settings());
    if (!connected)
        ADD_FAILURE() << connected.error().toStdString();
    return dataModule;
}

int firstInteger(TDataM& db, const QString& sql) {
    QSqlQuery query = db.select(SqlStatement(sql));
    return query.next() ? query.value(0).toInt() : -1;
}

void executeCommitted(TDataM& db, const QString& sql) {
    WriteTransaction write(db);
    db.execute(SqlStatement(sql));
    write.commit();
}

} // namespace lomira::test
