/*
 * Builds and holds the state the whole program shares, and keeps the environment that studies read
 * in step with the user's preferences and the database settings. Preferences live in
 * m_startupSettings and are copied to m_studyEnvironment by handSettingsToStudies after each load
 * or change made here. A successful connectDatabase creates the data module and the study, and
 * startSession needs that data module, so it has to come later.
 */
#include "app/core/AppContext.h"

#include "app/core/CardOptionsSettings.h"
#include "base/IniFile.h"
#include "base/Prompt.h"
#include "charts/study/MeanChartOptions.h"
#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/persons/PersonsStore.h"
#include "db/study/TLomira.h"

namespace lomira {

AppContext::AppContext(AppFolders folders, Prompt& prompt)
    : m_folders(std::move(folders))
    , m_prompt(prompt) {
    // Points at a member of this same object; the class cannot be copied, so no copy can end up
    // with a pointer into another context.
    m_studyEnvironment.nazwy = &m_studyNames;
}

// Defined here, where TDataM and TLomira are complete types, as unique_ptr needs to delete them.
// The study is declared after the data module and so is destroyed before it.
AppContext::~AppContext() = default;

void AppContext::copyFactorySettings() const {
    for (const char* name : kFactorySettingsFiles) {
        if (const Status copied = m_folders.CopySettingsFile(QString::fromUtf8(name)); !copied)
            m_prompt.error(QStringLiteral("Błąd"), copied.error());
    }
}

QString AppContext::writableDataFolder() const {
    const Result<QString> folder = m_folders.WritableDataFolder(true);
    if (folder)
        return *folder;
    m_prompt.error(kFolderNotMadeCaption, folder.error());
    return QString();
}

void AppContext::readUserSettings() {
    const IniFile settings(userSettingsFile());
    m_startupSettings = ReadStartupSettings(settings);
    // The program-wide mean-chart options, which a study's own options start from.
    m_studyEnvironment.opcjeWykrShew = CzytajOpcjeWykrShew(settings);
    handSettingsToStudies();
}

void AppContext::changeSettings(const std::function<void(StartupSettings&)>& change) {
    change(m_startupSettings);
    handSettingsToStudies();
}

// A preference changed in m_startupSettings alone does not reach the environment until this runs.
// The mean-chart options are not copied here; readUserSettings writes them to the environment
// directly.
void AppContext::handSettingsToStudies() {
    RegressionSettings& regresja = m_studyEnvironment.regresja;
    regresja.probabilities = m_startupSettings.probabilities;
    regresja.precisionOfCalibrationOnly = m_startupSettings.precisionOfCalibrationOnly;
    regresja.decimalSeparator = m_databaseSettings.decimalSeparator;
    m_studyEnvironment.rsdKrzywej = m_startupSettings.curveDeviationSource;
    m_studyEnvironment.napisy = m_startupSettings.napisy;
}

Status AppContext::connectDatabase() {
    const IniFile locationFile(m_folders.DatabaseLocationFile());
    const Result<DatabaseSettings> settings =
        ReadDatabaseSettings(locationFile, m_folders.DefaultDatabaseFile());
    if (!settings)
        return Status::failure(settings.error());
    m_databaseSettings = *settings;
    // Repeated because the decimal separator has just arrived with the database settings.
    handSettingsToStudies();
    m_builtInAccounts = ReadBuiltInAccounts(locationFile);
    // Held locally until the connection works, so a failed attempt leaves m_dataModule and m_study
    // as they were.
    auto dataModule = std::make_unique<TDataM>(m_prompt, writableDataFolder());
    if (Status connected = dataModule->Testuj_polaczenie(m_databaseSettings); !connected)
        return connected;
    m_dataModule = std::move(dataModule);
    m_study = std::make_unique<TLomira>(m_studyEnvironment, *m_dataModule, m_studyPersons,
                                        m_startupSettings.repeatedCardAbsoluteR);
    // Reads m_startupSettings when a card is computed, not now, so later changes of the
    // preferences take effect.
    m_study->setObliczenieKarty(
        [this](TLomiraV& karta) { return ObliczKarteZUstawien(karta, m_startupSettings); });
    m_openStudyId = 0;
    return success();
}

bool AppContext::startSession(const std::function<int()>& runLoginDialog) {
    // Dereferences the data module, so connectDatabase must have succeeded first.
    PersonsStore store(*m_dataModule);
    try {
        m_persons.setPersons(store.loadPersons());
        m_persons.setOptions(store.readSecurityOptions());
    } catch (const DatabaseError& error) {
        // Without the list nobody's rights are known: viewing only, until
        // someone passes a login.
        m_persons.workViewingOnly();
        m_prompt.error(QStringLiteral("Błąd odczytu listy osób"),
                       error.message() +
                           QStringLiteral("\n\nProgram działa tylko z uprawnieniami do "
                                          "przeglądania danych."));
        return true;
    }
    if (!m_persons.loginRequired()) {
        m_persons.workWithoutLogin();
        return true;
    }
    return runLoginDialog() == 6;
}

} // namespace lomira
