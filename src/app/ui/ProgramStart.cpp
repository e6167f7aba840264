/*
 * Carries the program from launch to the end of its message loop. The order of steps is the
 * contract: the "/B" switch ends before the single-copy guard, the guard comes before the settings
 * and the database are touched, and the main window is made early but shown only after connection
 * and login. The objects are locals of runProgram that refer to each other, so those declared
 * first must outlive those declared later.
 */
#include "app/ui/ProgramStart.h"

#include "app/core/AppContext.h"
#include "app/core/DatabaseLocationEditor.h"
#include "app/core/TerminationSignals.h"
#include "app/entry/ui/DataEntry.h"
#include "app/ui/DatabaseLocationDialog.h"
#include "app/ui/DatabaseToolsCommands.h"
#include "app/ui/LoginWindows.h"
#include "app/ui/QtPrompt.h"
#include "app/ui/SingleInstanceGuard.h"
#include "app/ui/TfrmLomira.h"
#include "app/ui/TfrmStart.h"
#include "base/AppFolders.h"
#include "reports/script/ProgramFonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

namespace lomira {

namespace {

// Qt's own dialogs (file chooser, colour picker) speak Polish like the rest.
void installPolishTranslation(QTranslator& translator) {
    // When the translation cannot be loaded nothing is installed, Qt keeps its built-in texts and
    // the start goes on.
    if (translator.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
}

DatabaseLocationEditor::Dialog locationDialog(Prompt& prompt) {
    // The returned function keeps a reference to the prompt, so the prompt must outlive it.
    return [&prompt](const QString& title, const QString& filter, const QString& extension,
                     const QString& path) {
        return EditDatabaseLocation(prompt, title, filter, extension, path);
    };
}

} // namespace

int runProgram() {
    // Qt does not take ownership of an installed translator, so it has to live here until the
    // message loop has ended.
    QTranslator translator;
    installPolishTranslation(translator);
    MapFixedWidthFaces();
    QtPrompt prompt;
    const AppFolders folders = AppFolders::forThisProcess();

    const QStringList arguments = QApplication::arguments();
    // Entry 0 is the program's own name, so the switch is entry 1. It is handled before the guard
    // and therefore works while another copy runs.
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("/B")) {
        DatabaseLocationEditor(folders, prompt, locationDialog(prompt)).runSwitchB();
        return 0;
    }

    // A local of runProgram, so the lock is held until the program ends.
    SingleInstanceGuard guard(folders);
    if (!guard.acquire()) {
        prompt.information(QStringLiteral("Program jest już uruchomiony"));
        return 0;
    }

    TfrmStart splash;
    splash.show();
    // The message loop is not running yet; without this call the splash window might not be
    // painted during the slow steps.
    QApplication::processEvents();
    splash.advance(15);
    QApplication::setApplicationDisplayName(QStringLiteral("Lomira kalibracji "));

    AppContext context(folders, prompt);
    context.copyFactorySettings();
    TfrmLomira mainWindow(
        context, [&splash](int step) { splash.advance(step); },
        [&splash] {
            splash.advance(20);
            splash.close();
        },
        runDataEntry);
    splash.advance(20);

    if (const Status connected = context.connectDatabase(); !connected) {
        splash.close();
        prompt.error(QStringLiteral("Błąd połączenia z bazą danych"), connected.error());
        return 1;
    }
    splash.advance(40);
    // The engine took SIGTERM and SIGINT while connecting; logging out or a
    // terminal's Ctrl+C must still end the program, saving its settings.
    TerminationSignals termination([] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    // Nobody reaches the commands before the login the lab asked for.
    if (!context.startSession([&context, &splash] {
            splash.hide();
            return runLoginDialog(context, nullptr);
        })) {
        splash.close();
        refuseLoginAndQuit(prompt);
        return 1;
    }
    mainWindow.showLoggedInPerson();
    mainWindow.startBrowsing();
    mainWindow.show();
    // Once the window stands, an overdue backup is offered.
    QTimer::singleShot(0, &mainWindow, [&context, &mainWindow] {
        RemindOfBackup(context,
                       [&context, &mainWindow] { OpenBackupWindow(context, &mainWindow); });
    });
    // The zero timer above fires only once this loop runs, after the window has been shown.
    return QApplication::exec();
}

} // namespace lomira
