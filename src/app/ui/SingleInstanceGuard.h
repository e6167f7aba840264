#pragma once

#include <QLockFile>
#include <memory>

namespace lomira {

// Keeps a second copy of the program from starting for the same user. The
// lock lives as long as this object; a lock left by a crashed copy is taken over.
class SingleInstanceGuard {
public:
    // `folder` is where the lock file goes (the runtime folder in the program).
    explicit SingleInstanceGuard(const QString& folder);
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace lomira
