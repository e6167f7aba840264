#pragma once

#include "base/ConsolePrompt.h"
#include "base/IniFile.h"
#include "base/Result.h"
#include "db/DatabaseSettings.h"
#include "db/TDataM.h"
#include "db/persons/TListaOsob.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"
#include "db/substances/StudyNames.h"
#include "db/substances/TListaWskaznikow.h"

#include <memory>

namespace lomira::cli {

// A database file opened by a command, with its substances and persons read as the
// program reads them and one study record to read and write studies with.
class CliDatabase {
public:
    // The study record lives in `env` when one is given (it gets the database's names and
    // must outlive the database), else in an environment of the database's own.
    static Result<std::unique_ptr<CliDatabase>> open(const QString& databasePath, QTextStream& err,
                                                     StudyEnvironment* env = nullptr);
    // How the database at `databasePath` is reached: with the accounts and passwords of the
    // database-location file, as the program reaches its own database. A local file that
    // is not there fails here, before the engine's English account of it.
    static Result<DatabaseSettings> settingsFor(const QString& databasePath,
                                                const IniFile& locationFile);
    // Fails with the Polish reason when `databasePath` names a local file that is not there
    // (or a folder); a path on a server passes, the server alone knows it.
    static Status localFileExists(const QString& databasePath);

    TDataM& dataModule() { return m_dataModule; }
    const TListaWskaznikow& substances() const { return m_substances; }
    const TListaOsob& persons() const { return m_persons; }
    TLomira& study() { return m_study; }
    // The "ABS(R%)" option of the repeated-samples card the study record read last.
    bool repeatedCardAbsoluteR() const { return m_repeatedCardAbsoluteR; }

private:
    CliDatabase(QTextStream& err, StudyEnvironment* env);

    ConsolePrompt m_prompt;
    TDataM m_dataModule;
    TListaWskaznikow m_substances;
    TListaOsob m_persons;
    StudyNames m_names;
    ListaOsobPersons m_studyPersons;
    StudyEnvironment m_env;
    bool m_repeatedCardAbsoluteR = false;
    TLomira m_study;
};

} // namespace lomira::cli
