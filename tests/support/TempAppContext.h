#pragma once

#include "ScriptedPrompt.h"
#include "base/AppFolders.h"
#include "app/core/AppContext.h"

#include <QTemporaryDir>

namespace lomira::test {

// An application context whose program, settings and data folders lie in a
// temporary folder removed with it, and whose questions a ScriptedPrompt answers.
class TempAppContext {
public:
    TempAppContext();
    TempAppContext(const TempAppContext&) = delete;
    TempAppContext& operator=(const TempAppContext&) = delete;

    // Puts a fresh database at the default location and connects the context
    // to it, structure upgrade included; a failure fails the running test.
    bool connectFreshDatabase();

    QString filePath(const QString& name) const { return m_root.filePath(name); }
    const AppFolders& folders() const { return m_folders; }
    ScriptedPrompt& prompt() { return m_prompt; }
    AppContext& context() { return m_context; }

private:
    QTemporaryDir m_root;
    AppFolders m_folders;
    ScriptedPrompt m_prompt;
    AppContext m_context;
};

} // namespace lomira::test
