/*
 * Lets the user choose the database file and records its path in the location file. Both public
 * ways in show the dialog given to the constructor and write through save, which reports its own
 * failures. The open connection is not touched, as the new path counts from the next start of the
 * program.
 */
#include "app/core/DatabaseLocationEditor.h"

#include "db/DatabaseSettings.h"
#include "base/IniFile.h"
#include "base/Prompt.h"

#include <QDir>
#include <QFileInfo>

namespace lomira {

const QString DatabaseLocationEditor::kTitle = QStringLiteral("Plik bazy danych programu \"Lomira c/s\"");
const QString DatabaseLocationEditor::kFilter = QStringLiteral("Pliki *.baza|*.baza");
const QString DatabaseLocationEditor::kDefaultExtension = QStringLiteral("baza");

DatabaseLocationEditor::DatabaseLocationEditor(AppFolders folders, Prompt& prompt, Dialog dialog)
    : m_folders(std::move(folders)), m_prompt(prompt), m_dialog(std::move(dialog)) {}

bool DatabaseLocationEditor::save(const QString& path) {
    // An installed program keeps the file in the user's data folder, which the
    // first choice of a location may have to make.
    const QString folder = QFileInfo(m_folders.DatabaseLocationFile()).absolutePath();
    // mkpath makes missing parent folders too and accepts an existing one. Its result is not
    // checked; the write below decides between success and the error message.
    QDir().mkpath(folder);
    IniFile locationFile(m_folders.DatabaseLocationFile());
    if (WriteDatabaseLocation(locationFile, path))
        return true;
    m_prompt.error(QStringLiteral("Błąd"),
                   QStringLiteral("Wystąpił błąd podczas zapisu konfiguracji.\nMożesz nie mieć "
                                  "uprawnień do zapisu plików w folderze ") +
                       folder +
                       QStringLiteral("\n\nUruchom program z uprawnieniami administratora lub "
                                      "nadaj prawa do zapisu do folderu programu."));
    return false;
}

void DatabaseLocationEditor::runSwitchB() {
    // The question is asked only when the location file does not exist. Answering no, cancelling
    // the dialog or failing to save all lead on to editCurrentLocation.
    if (!QFileInfo::exists(m_folders.DatabaseLocationFile()) &&
        m_prompt.askYesNo(QStringLiteral("Brak danych o lokalizacji bazy danych"),
                          QStringLiteral("Wpisać ścieżkę do bazy danych?"))) {
        const std::optional<QString> path =
            m_dialog(kTitle, kFilter, kDefaultExtension, m_folders.DefaultDatabaseFile());
        if (path && save(*path))
            return;
    }
    editCurrentLocation();
}

void DatabaseLocationEditor::editCurrentLocation() {
    const Result<DatabaseSettings> current = ReadDatabaseSettings(
        IniFile(m_folders.DatabaseLocationFile()), m_folders.DefaultDatabaseFile());
    // When the current location cannot be read, the reason is shown and no dialog opens, so the
    // file stays as it is.
    if (!current) {
        m_prompt.error(QStringLiteral("Błąd"), current.error());
        return;
    }
    const std::optional<QString> path = m_dialog(kTitle, kFilter, kDefaultExtension, current->path);
    // A cancelled dialog gives no path, and then nothing is written or announced.
    if (path && save(*path)) {
        m_prompt.information(QStringLiteral(
            "Nazwa pliku została zapisana, będzie użyta przy następnym uruchomieniu programu"));
    }
}

} // namespace lomira
