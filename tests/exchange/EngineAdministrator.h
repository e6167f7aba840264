#pragma once

#include "db/DatabaseSettings.h"
#include "exchange/archive/FirebirdService.h"

namespace lomira::test {

// The engine's administrator of the test databases, for backups and restores.
inline ServiceAccount EngineAdministrator() {
    return {QStringLiteral("SYSDBA"), kDefaultAdministratorPassword};
}

} // namespace lomira::test
