#include "app/core/AppContext.h"

#include "app/base/IniFile.h"
#include "db/TDataM.h"

namespace lomira {

AppContext::AppContext(AppFolders folders, Prompt& prompt)
    : m_folders(std::move(folders)), m_prompt(prompt) {}

AppContext::~AppContext() = default;

void AppContext::copyFactorySettings() const {
    for (const char* name : kFactorySettingsFiles)
        m_folders.CopySettingsFile(QString::fromUtf8(name), m_prompt);
}

Status AppContext::connectDatabase() {
    m_databaseSettings = ReadDatabaseSettings(IniFile(m_folders.DatabaseLocationFile()),
                                              m_folders.DefaultDatabaseFile());
    auto dataModule = std::make_unique<TDataM>(m_prompt, m_folders.WritableDataFolder(true, m_prompt));
    if (Status connected = dataModule->Testuj_polaczenie(m_databaseSettings); !connected)
        return connected;
    m_dataModule = std::move(dataModule);
    return success();
}

} // namespace lomira
