/*
 * Checks a path step by step and passes it to the opener only when it names an existing file that
 * isn't recognised as runnable. Each refusal shows its own warning and returns false.
 */
#include "reports/templates/OpenWithAssociatedApplication.h"

#include "base/Prompt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>

namespace lomira {

namespace {

const QString kCaption = QStringLiteral("Bład!");

// Types the desktop would run rather than show.
bool isRunnable(const QString& path) {
    // The type comes from the file's name and content, and inherits also matches types derived
    // from the listed ones.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    for (const char* runnable :
         {"application/x-executable", "application/x-sharedlib", "application/x-shellscript",
          "application/x-desktop", "application/x-ms-dos-executable", "application/x-msdownload",
          "application/x-ms-shortcut", "application/x-msi", "application/x-bat"})
        if (type.inherits(QLatin1String(runnable)))
            return true;
    // The suffix counts as well, in any letter case, for an exe whose detected type isn't in the
    // list.
    return QFileInfo(path).suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0;
}

} // namespace

UrlOpener DesktopUrlOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

bool OpenWithAssociatedApplication(const QString& path, Prompt& prompt,
                                   const UrlOpener& opener) {
    const QFileInfo file(path);
    // Tested before the file, so a missing folder gets its own message.
    if (!file.dir().exists()) {
        prompt.warning(kCaption, QStringLiteral("Nie znaleziono ścieżki dostępu."));
        return false;
    }
    // A directory fails here too.
    if (!file.isFile()) {
        prompt.warning(kCaption, QStringLiteral("Nie znaleziono pliku ") + path);
        return false;
    }
    if (isRunnable(path)) {
        prompt.warning(kCaption, QStringLiteral("Plik ") + path +
                                     QStringLiteral(" jest programem; otwierane są tylko "
                                                    "dokumenty."));
        return false;
    }
    // The path is made absolute because a file URL needs a full path.
    if (!opener(QUrl::fromLocalFile(file.absoluteFilePath()))) {
        prompt.warning(kCaption, QStringLiteral("Błąd uruchomienia ") + path);
        return false;
    }
    return true;
}

} // namespace lomira
