#pragma once

#include <QTemporaryDir>

namespace lomira::test {

// Gives this test process a lock folder of its own for the embedded engine,
// so a stuck process elsewhere on the machine cannot hold the tests up.
// Must be made before the first database is opened.
class FirebirdLockFolder {
public:
    FirebirdLockFolder();

private:
    QTemporaryDir m_folder;
};

} // namespace lomira::test
