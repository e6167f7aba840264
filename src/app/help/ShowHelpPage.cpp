/*
 * Help is written out again on every call before the page is looked up, so the file check runs
 * against the fresh copy, and the first step that fails ends the call with its own error prompt.
 */
#include "app/help/ShowHelpPage.h"

#include "app/help/HelpPages.h"
#include "base/AppFolders.h"
#include "base/Prompt.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace lomira {

void ShowHelpPage(Prompt& prompt, const AppFolders& folders, const QString& page) {
    const Result<QString> dataFolder = folders.WritableDataFolder(true);
    if (!dataFolder) {
        prompt.error(kFolderNotMadeCaption, dataFolder.error());
        return;
    }
    const QString caption = QStringLiteral("Błąd otwarcia pomocy");
    const Result<QString> index =
        WriteHelpPages(QDir(*dataFolder).filePath(QStringLiteral("pomoc")));
    if (!index) {
        prompt.error(caption, index.error());
        return;
    }
    // For "wprowadzanie_danych.html#liczbowe" hash is 24, so fileName is the 24 characters before
    // it; without a "#" it is -1 and page is used whole.
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    const QString fileName = hash < 0 ? page : page.left(hash);
    const QString file = QFileInfo(*index).dir().filePath(fileName);
    if (!QFileInfo(file).isFile()) {
        prompt.error(caption, QStringLiteral("Brak strony pomocy ") + fileName);
        return;
    }
    // The anchor is set apart from the path, because fromLocalFile would take a "#" as part of the
    // file name.
    QUrl url = QUrl::fromLocalFile(file);
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    if (!QDesktopServices::openUrl(url))
        prompt.error(caption,
                     QStringLiteral("Nie znaleziono przeglądarki internetowej, która otworzyłaby "
                                    "pomoc.\nStronę pomocy można otworzyć ręcznie: ") +
                         QDir::toNativeSeparators(file));
}

} // namespace lomira
