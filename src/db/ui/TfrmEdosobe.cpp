#include "db/ui/TfrmEdosobe.h"

#include "db/ui/TfrmZmienHaslo.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lomira {

namespace {

constexpr int kNameLength = 60;
constexpr int kLoginLength = 30;

} // namespace

TfrmEdosobe::TfrmEdosobe(Prompt& prompt, const PersonEdit& person, QWidget* parent)
    : QDialog(parent)
    , m_prompt(prompt)
    , LoginEd(new QLineEdit(person.login, this))
    , ImieEd(new QLineEdit(person.imie, this))
    , NazwEd(new QLineEdit(person.nazwisko, this))
    , StanEd(new QLineEdit(person.stanowisko, this))
    , UprawnRg(new QButtonGroup(this)) {
    setWindowTitle(QStringLiteral("Dane osoby"));
    LoginEd->setToolTip(QStringLiteral("Należy wpisać nazwę użytkownika  podczas logowania"));
    LoginEd->setMaxLength(kLoginLength);
    for (QLineEdit* edit : {ImieEd, NazwEd, StanEd})
        edit->setMaxLength(kNameLength);

    auto* rights = new QGroupBox(QStringLiteral("Uprawnienia"), this);
    auto* rightsLayout = new QVBoxLayout(rights);
    const std::pair<const char*, RightsLevel> items[] = {
        {"Przeglądanie", RightsLevel::Viewing},
        {"Edycja", RightsLevel::Editing},
        {"Administrator", RightsLevel::Administrator}};
    for (const auto& [caption, level] : items) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), rights);
        UprawnRg->addButton(button, static_cast<int>(level));
        rightsLayout->addWidget(button);
    }
    setLevel(person.uprawnienia);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    QPushButton* change =
        buttons->addButton(QStringLiteral("Zmień hasło"), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(change, &QPushButton::clicked, this, [this] {
        if (const auto password = TfrmZmienHaslo::ask(m_prompt, this))
            m_newPassword = password;
    });

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Login"), LoginEd);
    layout->addRow(QStringLiteral("Imię"), ImieEd);
    layout->addRow(QStringLiteral("Nazwisko"), NazwEd);
    layout->addRow(QStringLiteral("Stanowisko"), StanEd);
    layout->addRow(rights);
    layout->addRow(buttons);
}

void TfrmEdosobe::setLevel(RightsLevel level) {
    UprawnRg->button(static_cast<int>(level))->setChecked(true);
}

PersonEdit TfrmEdosobe::person() const {
    return PersonEdit{ImieEd->text().trimmed(),
                      NazwEd->text().trimmed(),
                      StanEd->text().trimmed(),
                      LoginEd->text(),
                      static_cast<RightsLevel>(UprawnRg->checkedId()),
                      m_newPassword};
}

} // namespace lomira
