/*
 * Edits the data of one person and hands it back as a PersonEdit; nothing is stored here. The
 * constructor fills the fields from the given person, accept checks the login name and asks about
 * a missing password, and person() gathers the result. A newly typed password waits in
 * m_newPassword until then, and its presence also changes the password label and silences the
 * question in accept.
 */
#include "db/ui/TfrmEdosobe.h"

#include "base/Prompt.h"
#include "db/persons/LoginData.h"
#include "db/ui/TfrmZmienHaslo.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lomira {

namespace {

// Shared limit for the first name, surname and position; the login has its own.
constexpr int kNameLength = 60;

} // namespace

TfrmEdosobe::TfrmEdosobe(Prompt& prompt, const PersonEdit& person, bool hasPassword,
                         QWidget* parent)
    : QDialog(parent)
    , m_prompt(prompt)
    , LoginEd(new QLineEdit(person.login, this))
    , ImieEd(new QLineEdit(person.imie, this))
    , NazwEd(new QLineEdit(person.nazwisko, this))
    , StanEd(new QLineEdit(person.stanowisko, this))
    , UprawnRg(new QButtonGroup(this))
    , m_passwordState(new QLabel(this))
    , m_hasPassword(hasPassword) {
    setWindowTitle(QStringLiteral("Dane osoby"));
    LoginEd->setToolTip(QStringLiteral("Należy wpisać nazwę użytkownika  podczas logowania"));
    // QLineEdit applies the limit to text already in the field too, so a longer login is cut on
    // opening.
    LoginEd->setMaxLength(kLoginNameLength);
    for (QLineEdit* edit : {ImieEd, NazwEd, StanEd})
        edit->setMaxLength(kNameLength);

    auto* rights = new QGroupBox(QStringLiteral("Uprawnienia"), this);
    auto* rightsLayout = new QVBoxLayout(rights);
    const std::pair<const char*, RightsLevel> items[] = {
        {"Przeglądanie", RightsLevel::Viewing},
        {"Edycja", RightsLevel::Editing},
        {"Administrator", RightsLevel::Administrator}};
    // Each button's id is the numeric value of its level, which lets setLevel find the button and
    // person() turn the checked id back into a level.
    for (const auto& [caption, level] : items) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), rights);
        UprawnRg->addButton(button, static_cast<int>(level));
        rightsLayout->addWidget(button);
    }
    // Must follow the loop, since setLevel looks up a button that has to exist by then.
    setLevel(person.uprawnienia);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    // ActionRole leaves the dialog open: a click emits neither accepted nor rejected.
    QPushButton* change =
        buttons->addButton(QStringLiteral("Zmień hasło"), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmEdosobe::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(change, &QPushButton::clicked, this, &TfrmEdosobe::changePassword);
    showPasswordState();

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Login"), LoginEd);
    layout->addRow(QStringLiteral("Imię"), ImieEd);
    layout->addRow(QStringLiteral("Nazwisko"), NazwEd);
    layout->addRow(QStringLiteral("Stanowisko"), StanEd);
    layout->addRow(rights);
    layout->addRow(m_passwordState);
    layout->addRow(buttons);
}

// A password typed in this dialog counts as given even before the caller has stored it.
void TfrmEdosobe::showPasswordState() {
    m_passwordState->setText(
        m_hasPassword || m_newPassword
            ? QStringLiteral("Hasło: nadane")
            : QStringLiteral("Hasło: brak – bez hasła ta osoba nie może się zalogować"));
}

// Cancelling keeps a password typed earlier in the same dialog; a second successful change
// replaces it.
bool TfrmEdosobe::changePassword() {
    const std::optional<QString> password = TfrmZmienHaslo::ask(m_prompt, this);
    if (!password)
        return false;
    m_newPassword = password;
    showPasswordState();
    return true;
}

void TfrmEdosobe::accept() {
    if (const Status kept = checkLoginName(LoginEd->text()); !kept) {
        m_prompt.warning(QStringLiteral("Niewłaściwa nazwa użytkownika"), kept.error());
        LoginEd->setFocus();
        return;
    }
    // Asks only if there is neither a stored nor a new password. Answering no closes the dialog
    // without one; answering yes closes it only if a password was then set, and cancelling that
    // step returns to the editor.
    if (!m_hasPassword && !m_newPassword &&
        m_prompt.askYesNo(QStringLiteral("Brak hasła"),
                          QStringLiteral("Bez hasła ta osoba nie będzie mogła się zalogować do "
                                         "programu.\nCzy nadać hasło teraz?")) &&
        !changePassword())
        return;
    QDialog::accept();
}

// The level must be one of the three given buttons in the constructor, as no other id has a
// button.
void TfrmEdosobe::setLevel(RightsLevel level) {
    UprawnRg->button(static_cast<int>(level))->setChecked(true);
}

// Names and position lose outer spaces, but the login is returned exactly as accept checked it. An
// empty m_newPassword means that no new password was typed.
PersonEdit TfrmEdosobe::person() const {
    return PersonEdit{ImieEd->text().trimmed(),
                      NazwEd->text().trimmed(),
                      StanEd->text().trimmed(),
                      LoginEd->text(),
                      static_cast<RightsLevel>(UprawnRg->checkedId()),
                      m_newPassword};
}

} // namespace lomira
