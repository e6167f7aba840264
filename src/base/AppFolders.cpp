/*
 * Works out the folders and files the program reads and writes, starting from the executable's own
 * folder and the user's config and data homes. Settings paths are built on UserSettingsFolder,
 * data paths on dataFolderPath, and both fall back on or prefer the program folder depending on
 * what the disk allows at the time of the call. Nothing is cached, so a change of access rights
 * can change the answer between two calls. Paths are joined by plain concatenation, which relies
 * on each folder ending in "/".
 */
#include "base/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lomira {

const char* const kFactorySettingsFiles[8] = {"lomira_cs.ini", "preview.ini",  "archiwum.ini",
                                              "WYKR_KRZ.INI",  "wykrshew.ini", "wykr_cus.ini",
                                              "rozstepy.ini",  "Wykreszt.ini"};

namespace {

const QString kMakerFolder = QStringLiteral("ZELTAN QX");

QString replaceExtension(const QString& fileName, const QString& extension) {
    const QFileInfo info(fileName);
    // Only the last extension is replaced and any folder part is dropped: "WYKR_KRZ.INI" with
    // ".ini" gives "WYKR_KRZ.ini".
    return info.completeBaseName() + extension;
}

// Factory files were named on a system that ignores case; find them the same way.
QString findIgnoringCase(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    // Empty means that no file matched, which CopySettingsFile takes as nothing to copy.
    return QString();
}

bool isWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

} // namespace

QString withTrailingSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// m_baseName is computed from the member m_executableName, since the parameter has been moved from
// by then. This needs m_executableName to stay declared before m_baseName in the class.
AppFolders::AppFolders(QString programFolder, QString executableName, QString configHome,
                       QString dataHome)
    : m_programFolder(withTrailingSlash(programFolder))
    , m_executableName(std::move(executableName))
    , m_baseName(QFileInfo(m_executableName).completeBaseName())
    , m_configHome(std::move(configHome))
    , m_dataHome(std::move(dataHome)) {}

AppFolders AppFolders::forThisProcess() {
    return AppFolders(QCoreApplication::applicationDirPath(),
                      QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

// Creates the folder as a side effect, so even asking for a settings path can make it. Without a
// config home, or when the folder cannot be made, the settings live beside the program.
QString AppFolders::UserSettingsFolder() const {
    if (m_configHome.isEmpty())
        return m_programFolder;
    const QString folder = withTrailingSlash(
        QDir(m_configHome).filePath(kMakerFolder + QLatin1Char('/') + m_baseName));
    if (!QDir().mkpath(folder))
        return m_programFolder;
    return folder;
}

QString AppFolders::UserSettingsFile() const {
    return UserSettingsFolder() + m_baseName + QStringLiteral(".ini");
}

QString AppFolders::SettingsFilePath(const QString& name) const {
    return UserSettingsFolder() + replaceExtension(name, QStringLiteral(".ini"));
}

Result<QString> AppFolders::WritableDataFolder(bool create) const {
    const QString folder = dataFolderPath();
    // The program folder is chosen only while it exists and is writable, so there is nothing to
    // create.
    if (folder == m_programFolder)
        return folder;
    // With `create` false the path is returned unchecked, and the folder may not exist yet.
    if (create && !QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return Result<QString>::failure(
            QStringLiteral("Folder: ") + folder + QLatin1Char('\n') +
            QStringLiteral("Możesz nie mieć uprawnień do tworzenia podkatalogu"));
    return folder;
}

Status AppFolders::CopySettingsFile(const QString& name) const {
    const QString source =
        findIgnoringCase(m_programFolder, replaceExtension(name, QStringLiteral(".ini")));
    const QString target = SettingsFilePath(name);
    // An existing target holds the user's own settings and is left alone, so calling this again is
    // harmless.
    if (source.isEmpty() || QFileInfo::exists(target))
        return success();
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!QFile::copy(source, target))
        return Status::failure(QStringLiteral("Nie można skopiować pliku: ") + source +
                               QStringLiteral(" do ") + target);
    // The factory copy may be read-only; the user's copy must take the user's changes.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return success();
}

// An installed program sits in a read-only system folder, so every user keeps
// the database location and the default database in the own data folder.
QString AppFolders::dataFolderPath() const {
    // Decides where the database files go: moving from a writable to a read-only program folder
    // makes the program look in the data home instead.
    if (isWritableFolder(m_programFolder))
        return m_programFolder;
    return withTrailingSlash(
        QDir(m_dataHome).filePath(kMakerFolder + QLatin1Char('/') + m_baseName));
}

// The upper-case ".INI" keeps this file apart from UserSettingsFile on a case-sensitive file
// system, even when both end up in the program folder.
QString AppFolders::DatabaseLocationFile() const {
    return dataFolderPath() + m_baseName + QStringLiteral(".INI");
}

// Only composes the path; neither the "Bazy" folder nor the database is created here.
QString AppFolders::DefaultDatabaseFile() const {
    return dataFolderPath() + QStringLiteral("Bazy/lomira.baza");
}

} // namespace lomira
