/*
 * Points FIREBIRD_LOCK at the temporary folder, provided that one was created.
 */
#include "FirebirdLockFolder.h"

namespace lomira::test {

FirebirdLockFolder::FirebirdLockFolder() {
    if (m_folder.isValid())
        qputenv("FIREBIRD_LOCK", m_folder.path().toLocal8Bit());
}

} // namespace lomira::test
