#include "app/ui/SingleInstanceGuard.h"

#include "base/AppFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace lomira {

SingleInstanceGuard::SingleInstanceGuard(const AppFolders& folders)
    : m_lock(std::make_unique<QLockFile>(
          QDir(LockFolder(folders)).filePath(QStringLiteral("Lomira cs.lock")))) {
    m_lock->setStaleLockTime(0);
}

bool SingleInstanceGuard::acquire() {
    return m_lock->tryLock(0);
}

QString SingleInstanceGuard::LockFolder(const AppFolders& folders) {
    // Without the variable Qt would make up a folder under the shared
    // temporary folder, or give none at all.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty())
            return runtime;
    }
    return folders.UserSettingsFolder();
}

} // namespace lomira
