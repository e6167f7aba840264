#include "app/ui/DatabaseToolsCommands.h"

#include "app/core/AppContext.h"
#include "app/core/RightsCheck.h"
#include "app/help/ShowHelpPage.h"
#include "exchange/ui/TfrmBackup.h"

#include <QGuiApplication>
#include <QMenu>
#include <QStandardPaths>

namespace lomira {

void OpenBackupWindow(AppContext& context, QWidget* parent) {
    if (!AdministratorRefusal(RightsOf(context.persons()), context.prompt()))
        return;
    const DatabaseSettings& database = context.databaseSettings();
    QString publicFolder = QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation);
    if (publicFolder.isEmpty())
        publicFolder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    BackupWindowSetup setup{database.path,
                            context.userSettingsFile(),
                            context.folders().ProgramFolder(),
                            publicFolder,
                            QGuiApplication::applicationDisplayName(),
                            {QStringLiteral("SYSDBA"), database.administratorPassword}};
    TfrmBackup window(
        std::move(setup), context.prompt(),
        [&context](const QString& page) {
            ShowHelpPage(context.prompt(), context.folders(), page);
        },
        parent);
    window.exec();
}

void DatabaseToolsCommands::addTo(QMenu* tools, AppContext& context, QWidget* parent) {
    QObject::connect(tools->addAction(QStringLiteral("&Archiwizacja")), &QAction::triggered,
                     parent, [&context, parent] { OpenBackupWindow(context, parent); });
}

} // namespace lomira
