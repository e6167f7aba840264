#pragma once

class QMenu;
class QWidget;

namespace lomira {

class AppContext;

// The "Narzędzia" commands that work on the whole database: "&Archiwizacja".
// Each is the administrator's alone.
class DatabaseToolsCommands {
public:
    void addTo(QMenu* tools, AppContext& context, QWidget* parent);
};

// "&Archiwizacja": the backup window on the program's database.
void OpenBackupWindow(AppContext& context, QWidget* parent);

} // namespace lomira
