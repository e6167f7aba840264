// lomira-cli: the program's computations as headless batch commands.
#include "app/cli/CliDispatcher.h"
#include "base/AppFolders.h"
#include "base/IniFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <cstdio>

int main(int argc, char** argv) {
    // Reports measure and lay out their text with fonts, which needs the GUI
    // side of Qt; nothing is ever shown, so whatever display the environment
    // names (or lacks) plays no part.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes about its environment (a missing runtime folder, fonts) are English
    // and say nothing about the command's result, which scripts read from stderr; the
    // program's messages never go through them. QT_LOGGING_RULES still brings them back.
    QLoggingCategory::setFilterRules(
        QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QGuiApplication application(argc, argv);
    QFile input;
    QFile output;
    QFile errors;
    if (!input.open(stdin, QIODevice::ReadOnly) || !output.open(stdout, QIODevice::WriteOnly) ||
        !errors.open(stderr, QIODevice::WriteOnly))
        return lomira::cli::kExitFailed;
    QTextStream in(&input);
    QTextStream out(&output);
    QTextStream err(&errors);

    const lomira::AppFolders folders = lomira::AppFolders::forThisProcess();
    lomira::cli::CliContext context{
        in, out, err, lomira::ReadTestProbabilities(lomira::IniFile(folders.UserSettingsFile())),
        QLatin1Char(',')};
    lomira::cli::CliDispatcher dispatcher;
    lomira::cli::RegisterCommands(dispatcher);
    const int code = dispatcher.run(application.arguments().mid(1), context);
    out.flush();
    err.flush();
    return code;
}
