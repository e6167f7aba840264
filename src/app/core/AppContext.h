#pragma once

#include "app/settings/StartupSettings.h"
#include "base/AppFolders.h"
#include "base/Result.h"
#include "db/DatabaseSettings.h"
#include "db/persons/TListaOsob.h"
#include "db/study/ListaOsobPersons.h"
#include "db/substances/StudyNames.h"
#include "db/substances/TListaWskaznikow.h"
#include "model/StudyEnvironment.h"

#include <functional>
#include <memory>

namespace lomira {

class Prompt;
class TDataM;
class TLomira;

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

    // Gives every user a copy of the factory settings files they do not have yet;
    // a file that cannot be copied is told and the others are still copied.
    void copyFactorySettings() const;
    // The writable data folder, made when missing; empty when it cannot be made,
    // which the user is told.
    QString writableDataFolder() const;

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

    // Reads the user's preferences and hands those the computations use to every study
    // (with the decimal separator of the database location file).
    void readUserSettings();
    // A window that wrote a preference to the file changes it here too, so that every
    // study computes with it from now on.
    void changeSettings(const std::function<void(StartupSettings&)>& change);
    // The preferences read at start. Reading a repeated-samples card restores its
    // "ABS(R%)" option here; what the computations read changes through changeSettings.
    StartupSettings& startupSettings() { return m_startupSettings; }
    // The program-wide state every study object reads (names, formats, ranges).
    StudyEnvironment& studyEnvironment() { return m_studyEnvironment; }
    const StudyPersons& studyPersons() const { return m_studyPersons; }

    // The one open study of the main window; null until connectDatabase succeeded.
    TLomira* study() const { return m_study.get(); }
    // BADANIA.ID of the open study, 0 when none is open.
    int openStudyId() const { return m_openStudyId; }
    void setOpenStudyId(int id) { m_openStudyId = id; }
    // The address an archive was last mailed to during this run, proposed again.
    QString& archiveMailAddress() { return m_archiveMailAddress; }

private:
    void handSettingsToStudies();

    AppFolders m_folders;
    Prompt& m_prompt;
    DatabaseSettings m_databaseSettings;
    std::unique_ptr<TDataM> m_dataModule;
    TListaWskaznikow m_lista_wskaznikow;
    TListaOsob m_persons;
    BuiltInAccounts m_builtInAccounts;
    StartupSettings m_startupSettings;
    StudyNames m_studyNames{m_lista_wskaznikow, m_persons};
    ListaOsobPersons m_studyPersons{m_persons};
    StudyEnvironment m_studyEnvironment;
    std::unique_ptr<TLomira> m_study;
    int m_openStudyId = 0;
    QString m_archiveMailAddress;
};

} // namespace lomira
