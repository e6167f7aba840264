#include "TempDatabase.h"

#include "db/DatabaseMaker.h"
#include "db/WriteTransaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace lomira::test {

namespace {

// The test command runs each test in a process of its own and names a folder where
// the first database made from the schema in the run is kept; later tests copy it
// instead of running the schema again, which is most of a small test's time.
QString keptDatabasePath() {
    const QString folder = qEnvironmentVariable("LOMIRA_TEST_DATABASE_FOLDER");
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("fresh.baza"));
}

Status makeFreshDatabase(const QString& path) {
    const QString kept = keptDatabasePath();
    if (!kept.isEmpty() && QFile::copy(kept, path))
        return success();
    const Status made = makeDatabase(path);
    if (!made || kept.isEmpty())
        return made;
    // Renamed into place whole, so that no other test copies a file being written.
    const QString unfinished =
        kept + QLatin1Char('.') + QString::number(QCoreApplication::applicationPid());
    if (QFile::copy(path, unfinished) && !QFile::rename(unfinished, kept))
        QFile::remove(unfinished);
    return success();
}

} // namespace

TempDatabase::TempDatabase()
    : m_path(m_folder.filePath(QStringLiteral("lomira.baza"))) {
    const Status made = makeFreshDatabase(m_path);
    if (!made)
        ADD_FAILURE() << made.error().toStdString();
}

DatabaseSettings TempDatabase::settings() const {
    DatabaseSettings settings;
    settings.path = m_path;
    settings.administratorPassword = kDefaultAdministratorPassword;
    return settings;
}

// The module is returned even when connecting failed, so the caller gets no null pointer. The file
// lies in this fixture's folder, so the fixture must outlive the module.
std::unique_ptr<TDataM> TempDatabase::connect(Prompt& prompt) const {
    auto dataModule = std::make_unique<TDataM>(prompt, m_folder.path());
    const Status connected = dataModule->connectTo(settings());
    if (!connected)
        ADD_FAILURE() << connected.error().toStdString();
    return dataModule;
}

int firstInteger(TDataM& db, const QString& sql) {
    QSqlQuery query = db.select(SqlStatement(sql));
    // A NULL in the column reads as 0, not -1.
    return query.next() ? query.value(0).toInt() : -1;
}

void executeCommitted(TDataM& db, const QString& sql) {
    WriteTransaction write(db);
    db.execute(SqlStatement(sql));
    write.commit();
}

} // namespace lomira::test
