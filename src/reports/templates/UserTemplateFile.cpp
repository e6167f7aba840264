/*
 * Writes the built-in template to disk and opens the user's copy for editing. EditRCardTemplate
 * goes through SaveResourceToFile only when the file is missing, so changes the user made survive,
 * and a failed save ends it before anything is opened.
 */
#include "reports/templates/UserTemplateFile.h"

#include "base/Prompt.h"
#include "reports/templates/RCardTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lomira {

bool SaveResourceToFile(const QByteArray& resource, const QString& path, bool compareSizes,
                        Prompt& prompt) {
    // Checked before the file is opened, since Truncate would otherwise leave an existing template
    // empty.
    if (resource.isEmpty()) {
        prompt.error(QStringLiteral("Błąd odczytu zasobu: "),
                     QStringLiteral("Zasób:") + QFileInfo(path).fileName());
        return false;
    }
    const QFileInfo existing(path);
    if (compareSizes && existing.exists() && existing.size() == resource.size())
        return false;
    QFile file(path);
    // The flush pushes buffered bytes out, so that an error such as a full disk can show here and
    // not after true was returned.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(resource) != resource.size() || !file.flush()) {
        prompt.error(QStringLiteral("Błąd tworzenia pliku"),
                     QStringLiteral("Plik: ") + path +
                         QStringLiteral("\r\rMożesz nie mieć uprawnień do tworzenia plików w "
                                        "tym folderze, w takim razie będą potrzebne uprawnienia "
                                        "administratora"));
        return false;
    }
    return true;
}

bool EditRCardTemplate(const QString& dataFolder, Prompt& prompt, const UrlOpener& opener) {
    const QString path = QDir(dataFolder).filePath(kRCardTemplateFile);
    if (!QFileInfo::exists(path) &&
        !SaveResourceToFile(BuiltInRCardTemplate(), path, false, prompt))
        return false;
    return OpenWithAssociatedApplication(path, prompt, opener);
}

} // namespace lomira
