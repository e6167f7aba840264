/*
 * Opens a database connection through an account handed in by the caller, with messages going to
 * the standard error stream.
 */
#include "db/AdministratorSession.h"

#include <QDir>

namespace lomira {

AdministratorSession::AdministratorSession()
    : m_errors(stderr)
    , m_prompt(m_errors)
    , m_dataModule(m_prompt, QDir::tempPath()) {}

Status AdministratorSession::connect(const QString& path, const DatabaseAccount& account) {
    DatabaseSettings settings;
    settings.path = path;
    // With this off, userName() and userPassword() give the account passed in, even when that is
    // SYSDBA.
    settings.useAdministratorAccount = false;
    settings.login = account.name;
    settings.password = account.password;
    return m_dataModule.connectTo(settings);
}

} // namespace lomira
