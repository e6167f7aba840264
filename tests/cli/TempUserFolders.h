#pragma once

#include "base/AppFolders.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace lomira::test {

// Points this process's user configuration and data folders (XDG_CONFIG_HOME, XDG_DATA_HOME)
// into a temporary folder while the object lives and then puts the previous values back, so
// that a command run in-process never reads or writes the real user's settings.
class TempUserFolders {
public:
    TempUserFolders()
        : m_config(saved("XDG_CONFIG_HOME"))
        , m_data(saved("XDG_DATA_HOME")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("data"))));
    }
    ~TempUserFolders() {
        restore("XDG_CONFIG_HOME", m_config);
        restore("XDG_DATA_HOME", m_data);
    }
    TempUserFolders(const TempUserFolders&) = delete;
    TempUserFolders& operator=(const TempUserFolders&) = delete;

    // The folders a command run now finds, inside the temporary folder.
    AppFolders folders() const { return AppFolders::forThisProcess(); }
    QString root() const { return m_root.path(); }

private:
    struct Saved {
        bool set = false;
        QByteArray value;
    };
    static Saved saved(const char* name) {
        return {qEnvironmentVariableIsSet(name), qgetenv(name)};
    }
    static void restore(const char* name, const Saved& old) {
        if (old.set)
            qputenv(name, old.value);
        else
            qunsetenv(name);
    }

    Saved m_config;
    Saved m_data;
    QTemporaryDir m_root;
};

} // namespace lomira::test
