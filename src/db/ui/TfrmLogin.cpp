/*
 * Asks for a name and password and turns the answer into one of three codes returned by run(). OK
 * leads to confirm(), which checks the pair against the persons list and the built-in accounts and
 * closes the dialog whether they match or not. The password button leads to changePassword(),
 * which makes the same check first, leaves the dialog open and updates both the store and the list
 * in memory.
 */
#include "db/ui/TfrmLogin.h"

#include "base/IniFile.h"
#include "base/Prompt.h"
#include "db/DatabaseError.h"
#include "db/persons/LoginData.h"
#include "db/persons/PersonsStore.h"
#include "db/ui/TfrmZmienHaslo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lomira {

namespace {

const QString kNoChange = QStringLiteral("Nie można zmienić hasła");

} // namespace

TfrmLogin::TfrmLogin(TListaOsob& persons, BuiltInAccounts builtIn, PersonsStore& store,
                     IniFile& userSettings, Prompt& prompt, QWidget* parent)
    : QDialog(parent)
    , m_persons(persons)
    , m_builtIn(std::move(builtIn))
    , m_store(store)
    , m_userSettings(userSettings)
    , m_prompt(prompt)
    , UserEd(new QLineEdit(this))
    , PasswordEd(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Zaloguj się do bazy"));
    auto* heading = new QLabel(QStringLiteral("Program Lomira c/s"), this);
    QFont headingFont = heading->font();
    headingFont.setPointSize(headingFont.pointSize() + 4);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    // The remembered name is cut to kLoginNameLength, because the settings file can hold a longer
    // text.
    UserEd->setText(
        m_userSettings
            .readString(QStringLiteral("USER"), QStringLiteral("NAME"), QStringLiteral("admin"))
            .left(kLoginNameLength));
    PasswordEd->setEchoMode(QLineEdit::Password);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    QPushButton* change =
        buttons->addButton(QStringLiteral("Zmień hasło"), QDialogButtonBox::ActionRole);
    // Accepting goes through confirm(), so the result is set before the dialog closes. The
    // ActionRole button neither accepts nor rejects, so changing a password does not end the
    // login.
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmLogin::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(change, &QPushButton::clicked, this, &TfrmLogin::changePassword);

    auto* layout = new QFormLayout(this);
    layout->addRow(heading);
    layout->addRow(QStringLiteral("Nazwa użytkownika"), UserEd);
    layout->addRow(QStringLiteral("Hasło"), PasswordEd);
    layout->addRow(buttons);
    UserEd->setFocus();
}

int TfrmLogin::run() {
    // reject() does not touch m_result, so without this reset a cancelled second run would return
    // the answer of the first.
    m_result = kCancelled;
    exec();
    return m_result;
}

void TfrmLogin::confirm() {
    // Remembering the name only helps the next login, so a failure does not stop this one.
    if (!m_userSettings.writeString(QStringLiteral("USER"), QStringLiteral("NAME"), UserEd->text()))
        m_prompt.settingsNotWritten(m_userSettings.path());
    // A refusal closes the dialog too: a wrong password gives 7 here and accept() still ends
    // exec(). Callers must therefore go by the value of run(), not by the dialog code.
    m_result = m_persons.checkCredentials(UserEd->text(), PasswordEd->text(), m_builtIn) ? kAccepted
                                                                                         : kRefused;
    PasswordEd->clear();
    accept();
}

void TfrmLogin::changePassword() {
    if (!m_persons.checkCredentials(UserEd->text(), PasswordEd->text(), m_builtIn)) {
        m_prompt.warning(kNoChange, QStringLiteral("Niewłaściwa nazwa lub hasło użytkownika"));
        return;
    }
    // Read only after the check above has succeeded. An id of 0 or less, or one that is not in the
    // list, has no entry whose password could be replaced.
    const int id = m_persons.zalogowany_id();
    if (id <= 0 || m_persons.indexOfPerson(id) < 0) {
        m_prompt.warning(kNoChange,
                         QStringLiteral("Lista osób nie została jeszcze utworzona\n"
                                        "użytkownik zalogował się z ustawieniami tymczasowymi"));
        return;
    }
    const std::optional<QString> password = TfrmZmienHaslo::ask(m_prompt, this);
    if (!password || !m_prompt.askYesNo(QStringLiteral("Potwierdzenie zmiany hasła"), QString()))
        return;
    try {
        // The store is written first: when it throws, the list keeps its old hash and still agrees
        // with the database.
        m_persons.setPasswordHashAt(m_persons.zalogowany_indeks(),
                                    m_store.changePassword(id, *password));
        // The field now holds the new password, so pressing OK logs in with it without retyping.
        PasswordEd->setText(*password);
    } catch (const DatabaseError& error) {
        m_prompt.warning(QStringLiteral("Nie udało się zapisać nowego hasła"), error.message());
    }
}

} // namespace lomira
