#pragma once

#include "app/base/AppFolders.h"
#include "app/base/DatabaseSettings.h"
#include "app/base/Result.h"
#include "db/persons/TListaOsob.h"
#include "db/substances/TListaWskaznikow.h"

#include <functional>
#include <memory>

namespace lomira {

class Prompt;
class TDataM;

// The program-wide state, made once at start and handed to whoever needs it;
// tests build their own.
class AppContext {
public:
    AppContext(AppFolders folders, Prompt& prompt);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    const AppFolders& folders() const { return m_folders; }
    Prompt& prompt() const { return m_prompt; }
    QString userSettingsFile() const { return m_folders.UserSettingsFile(); }

    // Gives every user a copy of the factory settings files they do not have yet.
    void copyFactorySettings() const;

    // Reads the database location and connects, upgrading the structure of the
    // database. The failure text names the database and the engine's error.
    Status connectDatabase();
    const DatabaseSettings& databaseSettings() const { return m_databaseSettings; }
    // Null until connectDatabase succeeded.
    TDataM* dataModule() const { return m_dataModule.get(); }

    // The substances with their methods; SubstancesLoader fills it.
    TListaWskaznikow& lista_wskaznikow() { return m_lista_wskaznikow; }

    // The persons list, the security options and who is logged in.
    TListaOsob& persons() { return m_persons; }
    const BuiltInAccounts& builtInAccounts() const { return m_builtInAccounts; }
    // Loads the persons and the security options and, when the options ask
    // for it, runs the login; false when the login was refused or cancelled.
    // `runLoginDialog` returns the login dialog's result (6 accepted).
    bool startSession(const std::function<int()>& runLoginDialog);

private:
    AppFolders m_folders;
    Prompt& m_prompt;
    DatabaseSettings m_databaseSettings;
    std::unique_ptr<TDataM> m_dataModule;
    TListaWskaznikow m_lista_wskaznikow;
    TListaOsob m_persons;
    BuiltInAccounts m_builtInAccounts;
};

} // namespace lomira
