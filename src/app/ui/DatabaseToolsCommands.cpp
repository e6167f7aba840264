/*
 * Opens the database tools: backup, import of *.KW files, attaching another database and the SQL
 * console. Each function checks the person's rights before doing its work, builds what its window
 * or transfer needs from the AppContext and blocks until it is finished. Import and attaching also
 * set the open study id to 0, because they work through the context's own study object. addTo
 * links the functions to menu items and reports possible changes to the list of studies.
 */
#include "app/ui/DatabaseToolsCommands.h"

#include "app/core/AppContext.h"
#include "app/core/RightsCheck.h"
#include "app/help/ShowHelpPage.h"
#include "base/IniFile.h"
#include "base/Prompt.h"
#include "db/substances/TListaWskaznikow.h"
#include "exchange/DatabaseTransfer.h"
#include "exchange/archive/BackupSettings.h"
#include "exchange/ui/TfrmBackup.h"
#include "exchange/ui/TfrmImport.h"
#include "tools/sql/SqlHistory.h"
#include "tools/ui/TfrmSQL.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>

namespace lomira {

void OpenBackupWindow(AppContext& context, QWidget* parent) {
    // A true result lets the command go on; otherwise the helper has the prompt at hand to inform
    // the user.
    if (!AdministratorRefusal(RightsOf(context.persons()), context.prompt()))
        return;
    const DatabaseSettings& database = context.databaseSettings();
    // Qt returns an empty path where the platform has no public share folder, and the home folder
    // is used then.
    QString publicFolder = QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation);
    if (publicFolder.isEmpty())
        publicFolder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    // The members are filled by position, so this order must follow the declaration of
    // BackupWindowSetup. The mail address goes in as a pointer into the context, which has to
    // outlive the window.
    BackupWindowSetup setup{database.path,
                            context.userSettingsFile(),
                            context.folders().ProgramFolder(),
                            publicFolder,
                            QGuiApplication::applicationDisplayName(),
                            {QStringLiteral("SYSDBA"), database.administratorPassword},
                            &context.archiveMailAddress()};
    TfrmBackup window(
        std::move(setup), context.prompt(),
        [&context](const QString& page) {
            ShowHelpPage(context.prompt(), context.folders(), page);
        },
        parent);
    window.exec();
}

// Asks whether to make a backup when the stored settings and the current time call for it, and
// runs openBackup only if the user agrees. An empty question means no reminder is due.
void RemindOfBackup(AppContext& context, const std::function<void()>& openBackup) {
    // Only those who may archive are reminded, and the others are not told why not.
    if (RightsOf(context.persons()).level != RightsLevel::Administrator)
        return;
    const std::optional<QString> question = BackupReminderQuestion(
        ReadBackupSettings(IniFile(context.userSettingsFile()), context.databaseSettings().path),
        QDateTime::currentDateTime());
    if (question && context.prompt().askYesNo(QStringLiteral("Archiwizacja bazy"), *question))
        openBackup();
}

void OpenSqlConsole(AppContext& context, QWidget* parent) {
    if (!AdministratorRefusal(RightsOf(context.persons()), context.prompt()))
        return;
    const QString programFolder = context.folders().ProgramFolder();
    // This is filled by position too. The two callbacks are kept for the console to call later;
    // they capture the parent and the context, which remain valid while the modal window runs.
    SqlConsoleSetup setup{context.databaseSettings(),
                          &context.persons(),
                          context.builtInAccounts(),
                          programFolder,
                          SqlHistoryFile(programFolder),
                          [parent]() -> std::optional<QString> {
                              bool accepted = false;
                              const QString password = QInputDialog::getText(
                                  parent, QStringLiteral("Hasło do pełnego dostępu przez SQL"),
                                  QStringLiteral("Hasło administratora:"), QLineEdit::Password,
                                  QString(), &accepted);
                              // Cancelling gives nullopt, which keeps it distinct from confirming
                              // an empty field, where the result is an empty string.
                              if (!accepted)
                                  return std::nullopt;
                              return password;
                          },
                          [&context](const QString& page) {
                              ShowHelpPage(context.prompt(), context.folders(), page);
                          }};
    TfrmSQL window(std::move(setup), context.prompt(), parent);
    // Construction alone does not guarantee a usable console, so the window is shown only when it
    // reports itself ready.
    if (window.isReady())
        window.exec();
}

void ImportKwFiles(AppContext& context, QWidget* parent) {
    Prompt& prompt = context.prompt();
    // The rights check stands last, so its message appears only when there is a database and a
    // study object to import into.
    if (context.dataModule() == nullptr || context.study() == nullptr ||
        !ViewingOnlyRefusal(RightsOf(context.persons()), prompt))
        return;
    // The import window works with the list of substances, so an empty list ends the command
    // before anything is changed.
    if (context.lista_wskaznikow().Count() == 0) {
        prompt.warning(QStringLiteral("Brak listy substancji"),
                       QStringLiteral("Należy wypełnić listę substancji"));
        return;
    }
    // The import gets the context's own study object, so the study that was open can no longer
    // count as open. With id 0, commands that check it do nothing.
    context.setOpenStudyId(0);
    TfrmImport window(
        *context.dataModule(), *context.study(), context.lista_wskaznikow(), context.persons(),
        context.folders().ProgramFolder(), prompt,
        [&context](const QString& page) {
            ShowHelpPage(context.prompt(), context.folders(), page);
        },
        parent);
    window.exec();
    // Set again because the id may have been changed while the window was running, and no imported
    // study should be left as the open one.
    context.setOpenStudyId(0);
}

// Copies the sessions of another database file into the current one. All checks and questions come
// first, so refusing the warning or cancelling the file choice leaves the open study as it was.
void AttachOtherDatabase(AppContext& context) {
    Prompt& prompt = context.prompt();
    if (context.dataModule() == nullptr || context.study() == nullptr ||
        !ViewingOnlyRefusal(RightsOf(context.persons()), prompt))
        return;
    if (context.persons().lista_osob().empty()) {
        prompt.warning(QStringLiteral("Ostrzeżenie"),
                       QStringLiteral("Brak zdefiniowanych osób w menu Opcje/Osoby"));
        return;
    }
    if (!prompt.askYesNo(QStringLiteral("Ostrzeżenie"),
                         QStringLiteral("Dołączana baza danych musi mieć taką samą liste substancji "
                                        "jak baza danych tego programu.\nZaleca się "
                                        "przeprowadzenie archiwizacji bazy przed tą operacją\n"
                                        "Kontynuować dołączanie?")))
        return;
    const std::optional<QString> path = prompt.chooseOpenFile(
        QStringLiteral("Wybierz plik dołączanej bazy danych \"Lomira DB\""),
        context.folders().ProgramFolder(),
        QStringLiteral("Bazy danych|*.baza *.fdb *.fb *.gdb|Wszystkie pliki|*"));
    if (!path)
        return;
    // From here the transfer uses the shared study object, so no study counts as open afterwards,
    // whether the transfer succeeds or fails.
    context.setOpenStudyId(0);
    const DatabaseSettings& database = context.databaseSettings();
    const Result<TransferReport> report = TransferDatabase(
        *path, {QStringLiteral("SYSDBA"), database.administratorPassword}, *context.dataModule(),
        *context.study(), context.lista_wskaznikow(), context.persons(), prompt);
    if (!report) {
        prompt.error(QStringLiteral("Dołącz bazę danych"), report.error());
        return;
    }
    // The count of transferred sessions is the caption and the skipped ones are the text, one per
    // line. With 5 transferred and none skipped, the caption reads "Przeniesiono 5 sesji
    // analitycznych" and the text is empty.
    prompt.showMessage(
        MessageIcon::Information,
        QStringLiteral("Przeniesiono %1 sesji analitycznych").arg(report->transferred),
        report->skipped.isEmpty()
            ? QString()
            : QStringLiteral("Nie przeniesiono:\n") + report->skipped.join(QLatin1Char('\n')));
}

// The context is captured by reference and must outlive the parent widget, which is the context of
// every connection made here.
void DatabaseToolsCommands::addTo(QMenu* tools, AppContext& context, QWidget* parent,
                                  const std::function<void()>& studiesChanged) {
    QObject::connect(tools->addAction(QStringLiteral("&Archiwizacja")), &QAction::triggered,
                     parent, [&context, parent] { OpenBackupWindow(context, parent); });
    // studiesChanged is copied into the handler, since the reference parameter may be gone when
    // the item is chosen. It runs after every attempt, even a refused or cancelled one, so it must
    // tolerate being called with nothing changed.
    QObject::connect(tools->addAction(QStringLiteral("Importuj z pliku *.KW")), &QAction::triggered,
                     parent, [&context, parent, studiesChanged] {
                         ImportKwFiles(context, parent);
                         studiesChanged();
                     });
    QObject::connect(tools->addAction(QStringLiteral("Dołącz bazę danych  \"Lomira DB\"")),
                     &QAction::triggered, parent, [&context, studiesChanged] {
                         AttachOtherDatabase(context);
                         studiesChanged();
                     });
    QObject::connect(tools->addAction(QStringLiteral("SQL")), &QAction::triggered, parent,
                     [&context, parent] { OpenSqlConsole(context, parent); });
}

} // namespace lomira
