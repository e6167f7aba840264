#pragma once

#include "base/ConsolePrompt.h"
#include "base/Result.h"
#include "db/DatabaseSettings.h"
#include "db/TDataM.h"

#include <QTextStream>

namespace lomira {

// A connection of the database tools (the database maker, the user maker) through a
// given account, outside the program: no settings files, failures on the standard error.
class AdministratorSession {
public:
    AdministratorSession();

    Status connect(const QString& path, const DatabaseAccount& account);
    TDataM& dataModule() { return m_dataModule; }

private:
    QTextStream m_errors;
    ConsolePrompt m_prompt;
    TDataM m_dataModule;
};

} // namespace lomira
