/*
 * Builds an application context over folders inside one temporary root and, on request, gives it a
 * database. The file is made by a short-lived TempDatabase and copied to the default location
 * before the context connects.
 */
#include "TempAppContext.h"

#include "TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace lomira::test {

TempAppContext::TempAppContext()
    : m_folders(m_root.filePath(QStringLiteral("program")), QStringLiteral("lomira_cs"),
                m_root.filePath(QStringLiteral("config")), m_root.filePath(QStringLiteral("data")))
    , m_context(m_folders, m_prompt) {
    QDir().mkpath(m_root.filePath(QStringLiteral("program")));
}

bool TempAppContext::connectFreshDatabase() {
    const TempDatabase database;
    // QFile::copy creates no folders, so the target's folder must exist first. It also refuses to
    // overwrite, so a second call fails while the first copy is there.
    QDir().mkpath(QFileInfo(m_folders.DefaultDatabaseFile()).absolutePath());
    QDir().mkpath(m_folders.UserSettingsFolder());
    if (!QFile::copy(database.path(), m_folders.DefaultDatabaseFile())) {
        ADD_FAILURE() << "cannot copy the fresh database to "
                      << m_folders.DefaultDatabaseFile().toStdString();
        return false;
    }
    const Status connected = m_context.connectDatabase();
    if (!connected)
        ADD_FAILURE() << connected.error().toStdString();
    return connected.ok();
}

} // namespace lomira::test
