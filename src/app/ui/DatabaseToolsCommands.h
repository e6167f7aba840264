#pragma once

#include <functional>

class QMenu;
class QWidget;

namespace lomira {

class AppContext;

// The "Narzędzia" commands that work on the whole database: "&Archiwizacja" and
// "SQL", each the administrator's alone, "Importuj z pliku *.KW" and
// "Dołącz bazę danych  \"Lomira DB\"".
class DatabaseToolsCommands {
public:
    // `studiesChanged` runs after the commands that store studies and close
    // the open one, so that the window's list and commands follow.
    void addTo(QMenu* tools, AppContext& context, QWidget* parent,
               const std::function<void()>& studiesChanged);
};

// "&Archiwizacja": the backup window on the program's database.
void OpenBackupWindow(AppContext& context, QWidget* parent);
// At the start of the program: an administrator whose last backup is older
// than the reminder allows is asked whether to archive now; Yes runs `openBackup`.
void RemindOfBackup(AppContext& context, const std::function<void()>& openBackup);
// "SQL": the console on its own connection to the program's database.
void OpenSqlConsole(AppContext& context, QWidget* parent);
// "Importuj z pliku *.KW": old study files stored as new studies; refused to
// viewing-only rights and without substances to store them under.
void ImportKwFiles(AppContext& context, QWidget* parent);
// "Dołącz bazę danych": the studies of another database file of the program
// stored here under the substances, methods and persons of the same names.
void AttachOtherDatabase(AppContext& context);

} // namespace lomira
