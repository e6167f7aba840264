/*
 * Builds the login and persons dialogs from what AppContext supplies and runs them modally. Both
 * dialog functions dereference the context's data module for a PersonsStore that lives only for
 * the call, so a data module must exist first.
 */
#include "app/ui/LoginWindows.h"

#include "base/IniFile.h"
#include "base/Prompt.h"
#include "app/core/AppContext.h"
#include "db/persons/PersonsStore.h"
#include "db/ui/TfrmEdosobe.h"
#include "db/ui/TfrmLogin.h"
#include "db/ui/TfrmOsoby.h"

#include <QCoreApplication>

namespace lomira {

int runLoginDialog(AppContext& context, QWidget* parent) {
    PersonsStore store(*context.dataModule());
    IniFile userSettings(context.userSettingsFile());
    TfrmLogin dialog(context.persons(), context.builtInAccounts(), store, userSettings,
                     context.prompt(), parent);
    return dialog.run();
}

void tellLoginRefused(Prompt& prompt) {
    prompt.warning(QStringLiteral("Nie można się zalogować"),
                   QStringLiteral("Zła nazwa użytkownika lub hasło"));
}

void refuseLoginAndQuit(Prompt& prompt) {
    tellLoginRefused(prompt);
    // Only asks the running event loop to end with code 1; control still returns to the caller.
    QCoreApplication::exit(1);
}

void showPersonsWindow(AppContext& context, QWidget* parent) {
    PersonsStore store(*context.dataModule());
    Prompt& prompt = context.prompt();
    // The window gets its editor as a callback; nullopt, returned on anything but acceptance,
    // means there is no edited person.
    TfrmOsoby window(
        store, context.persons(), prompt,
        [&prompt, parent](const PersonEdit& person,
                          bool hasPassword) -> std::optional<PersonEdit> {
            TfrmEdosobe editor(prompt, person, hasPassword, parent);
            if (editor.exec() != QDialog::Accepted)
                return std::nullopt;
            return editor.person();
        },
        parent);
    window.exec();
}

} // namespace lomira
