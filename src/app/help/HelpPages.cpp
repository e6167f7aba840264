/*
 * Unpacks the help pages held in the program's resources into an ordinary folder, replacing
 * earlier copies and stopping at the first page that cannot be written.
 */
#include "app/help/HelpPages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace lomira {

Result<QString> WriteHelpPages(const QString& folder) {
    if (!QDir().mkpath(folder))
        return Result<QString>::failure(QStringLiteral("Nie można utworzyć folderu ") + folder);
    QDirIterator pages(QStringLiteral(":/help"));
    while (pages.hasNext()) {
        const QString page = pages.next();
        const QString target = QDir(folder).filePath(QFileInfo(page).fileName());
        // QFile::copy refuses to overwrite an existing file.
        QFile::remove(target);
        if (!QFile::copy(page, target))
            return Result<QString>::failure(QStringLiteral("Nie można zapisać pliku ") + target);
        // A copy of a resource file is read-only; owner write access lets the next call replace
        // it.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
    }
    return QDir(folder).filePath(QStringLiteral("index.html"));
}

} // namespace lomira
