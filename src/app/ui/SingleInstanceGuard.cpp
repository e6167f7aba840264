#include "app/ui/SingleInstanceGuard.h"

#include <QDir>

namespace lomira {

SingleInstanceGuard::SingleInstanceGuard(const QString& folder)
    : m_lock(std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("Lomira cs.lock")))) {
    m_lock->setStaleLockTime(0);
}

bool SingleInstanceGuard::acquire() {
    return m_lock->tryLock(0);
}

} // namespace lomira
