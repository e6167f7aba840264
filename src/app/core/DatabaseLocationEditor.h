#pragma once

#include "base/AppFolders.h"

#include <QString>

#include <functional>
#include <optional>

namespace lomira {

class Prompt;

// Changes where the program looks for its database: the "/B" switch and the
// main window's "Lokalizacja bazy danych" command. The new path takes effect
// at the next start.
class DatabaseLocationEditor {
public:
    // Shows the database-location dialog; the new path, or nullopt on Cancel.
    using Dialog = std::function<std::optional<QString>(
        const QString& title, const QString& filter, const QString& defaultExtension,
        const QString& path)>;

    DatabaseLocationEditor(AppFolders folders, Prompt& prompt, Dialog dialog);

    // The whole "/B" flow, starting with the question when no location file exists.
    void runSwitchB();
    // Shows the dialog with the current path and saves a confirmed change.
    void editCurrentLocation();

    static const QString kTitle;
    static const QString kFilter;
    static const QString kDefaultExtension;

private:
    // Writes the location, telling the user when the file cannot be written.
    bool save(const QString& path);

    AppFolders m_folders;
    Prompt& m_prompt;
    Dialog m_dialog;
};

} // namespace lomira
