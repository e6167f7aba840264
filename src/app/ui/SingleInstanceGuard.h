#pragma once

#include <QLockFile>
#include <memory>

namespace lomira {

class AppFolders;

// Keeps a second copy of the program from starting for the same user. The
// lock lives as long as this object; a lock left by a crashed copy is taken over.
class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(const AppFolders& folders);
    bool acquire();

    // The session's runtime folder; without one (no XDG_RUNTIME_DIR) the
    // user's settings folder. Never a folder other users share: there one
    // user's copy would keep everybody else's from starting.
    static QString LockFolder(const AppFolders& folders);

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace lomira
