/*
 * Adds the tool and news commands to the menus it is given and carries them out when they are
 * chosen. Each handler takes what it needs from the context at the moment of the click, so changed
 * settings apply without rebuilding the menus. The two browser commands and the version check
 * share the settings read by versionService(), and both browser commands go through
 * openMakersPage().
 */
#include "app/ui/ToolsMenuCommands.h"

#include "app/core/AppContext.h"
#include "app/help/ShowHelpPage.h"
#include "base/IniFile.h"
#include "base/Prompt.h"
#include "tools/VersionCheck.h"
#include "tools/ui/TfrmMolecCalc.h"
#include "tools/ui/TfrmParser.h"

#include <QDesktopServices>
#include <QMenu>

namespace lomira {

namespace {

const QString kHelpPage = QStringLiteral("narzedzia.html");

// Binds a help anchor into a callback for a tool window: "masy" leads to narzedzia.html#masy. The
// anchor is captured by value because the caller's string is a temporary, the context by
// reference, so it must outlive the callback.
std::function<void()> helpFor(AppContext& context, const QString& anchor) {
    return [&context, anchor] {
        ShowHelpPage(context.prompt(), context.folders(), kHelpPage + QLatin1Char('#') + anchor);
    };
}

// Reads the file anew on each call, so an edited address takes effect at the next click.
VersionService versionService(const AppContext& context) {
    return ReadVersionService(IniFile(context.userSettingsFile()));
}

// One of the maker's pages in the browser, over https only; `what` names the page in
// the message when it cannot be opened.
void openMakersPage(AppContext& context, const QUrl& page, const QString& caption,
                    const QString& what) {
    // The scheme is tested first, so an http or empty address is never handed to the desktop and
    // ends in the same message as a failed opening.
    if (page.scheme() != QLatin1String("https") || !QDesktopServices::openUrl(page))
        context.prompt().error(caption, QStringLiteral("Nie można otworzyć ") + what +
                                            QStringLiteral(": ") + page.toString());
}

} // namespace

// The handlers live as long as `parent`, their connection context. The expression handler also
// captures `this`, so this object and the context must not be destroyed before the parent.
void ToolsMenuCommands::addTo(QMenu* tools, AppContext& context, QWidget* parent) {
    tools->addSeparator();
    QObject::connect(tools->addAction(QStringLiteral("Kalkulator mas molowych")),
                     &QAction::triggered, parent, [&context, parent] {
                         KalkulatorMasy(false, false, QString(),
                                        context.databaseSettings().decimalSeparator,
                                        helpFor(context, QStringLiteral("masy")), parent);
                     });
    QObject::connect(
        tools->addAction(QStringLiteral("Obliczanie wyrażeń matematycznych")), &QAction::triggered,
        parent, [this, &context, parent] {
            // Only the separator is refreshed from the database settings; the rest of the format
            // carries over from one opening of the window to the next.
            m_resultFormat.decimalSeparator = context.databaseSettings().decimalSeparator;
            const QString folder = context.writableDataFolder();
            // Without a writable folder the command ends here and no window opens.
            if (folder.isEmpty())
                return;
            TfrmParser window(m_resultFormat, context.prompt(), folder, DesktopUrlOpener(),
                              helpFor(context, QStringLiteral("wyrazenia")), parent);
            window.exec();
        });
    tools->addSeparator();
    QObject::connect(tools->addAction(QStringLiteral("Sprawdź wersję")), &QAction::triggered,
                     parent,
                     [&context] { CheckVersion(versionService(context), context.prompt()); });
    QObject::connect(tools->addAction(QStringLiteral("Aktualizacja programu")), &QAction::triggered,
                     parent, [&context] {
                         // The program installs nothing itself; the user downloads the new
                         // edition from the maker's page.
                         openMakersPage(context, versionService(context).downloadPage,
                                        QStringLiteral("Aktualizacja programu"),
                                        QStringLiteral("strony pobierania"));
                     });
}

void ToolsMenuCommands::addNews(QMenu* help, AppContext& context, QWidget* parent) {
    QObject::connect(
        help->addAction(QStringLiteral("Nowości")), &QAction::triggered, parent, [&context] {
            openMakersPage(context, versionService(context).newsPage, QStringLiteral("Nowości"),
                           QStringLiteral("strony nowości programu"));
        });
}

} // namespace lomira
