#pragma once

#include "base/Result.h"

#include <QString>

namespace lomira {

// The caption under which the caller tells that a folder could not be made.
inline const QString kFolderNotMadeCaption = QStringLiteral("Błąd podczas tworzenia podkatalogu");

// Where the program, its settings and its writable data live. On Linux the
// program folder is the executable's folder, the user settings folder sits
// under the XDG config home and the writable data folder, with the database
// location file and the default database, falls back to the XDG data home
// when the program folder is read-only.
class AppFolders {
public:
    AppFolders(QString programFolder, QString executableName, QString configHome, QString dataHome);
    // The folders of the running executable and of the user running it.
    static AppFolders forThisProcess();

    // Every folder is returned with a trailing "/".
    QString ProgramFolder() const { return m_programFolder; }
    QString UserSettingsFolder() const;
    QString UserSettingsFile() const;
    QString SettingsFilePath(const QString& name) const;
    // Fails, naming the folder, when it is missing and could not be created.
    Result<QString> WritableDataFolder(bool create) const;
    // Fails when there is a factory copy that could not be copied.
    Status CopySettingsFile(const QString& name) const;
    QString DatabaseLocationFile() const;
    QString DefaultDatabaseFile() const;
    QString ExecutableBaseName() const { return m_baseName; }

private:
    // The program folder while it is writable, else the user's data folder.
    QString dataFolderPath() const;

    QString m_programFolder;
    QString m_executableName;
    QString m_baseName;
    QString m_configHome;
    QString m_dataHome;
};

// The settings files every user gets a factory copy of, in the order they are copied.
extern const char* const kFactorySettingsFiles[8];

QString withTrailingSlash(const QString& folder);

} // namespace lomira
