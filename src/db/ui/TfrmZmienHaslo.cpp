/*
 * Asks for a new password in two fields and hands it back only when accept() has found them equal
 * and not empty. ask() runs the whole exchange; the constructor wires the OK button to the
 * checking accept(), while cancelling goes straight to QDialog::reject.
 */
#include "db/ui/TfrmZmienHaslo.h"

#include "base/Prompt.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lomira {

TfrmZmienHaslo::TfrmZmienHaslo(Prompt& prompt, QWidget* parent)
    : QDialog(parent)
    , m_prompt(prompt)
    , p1(new QLineEdit(this))
    , p2(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Zmiana hasła"));
    auto* hidden = new QCheckBox(QStringLiteral("Wpisywanie ukryte"), this);
    hidden->setChecked(true);
    // The check box was ticked before its signal is connected, so the starting echo mode has to be
    // set here by hand.
    for (QLineEdit* entry : {p1, p2})
        entry->setEchoMode(QLineEdit::Password);
    connect(hidden, &QCheckBox::toggled, this, [this](bool on) {
        for (QLineEdit* entry : {p1, p2})
            entry->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
    });
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmZmienHaslo::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Wpisz nowe hasło"), p1);
    layout->addRow(QStringLiteral("Wpisz jeszcze raz dla potwierdzenia"), p2);
    layout->addRow(hidden);
    layout->addRow(buttons);
    p1->setFocus();
}

QString TfrmZmienHaslo::password() const {
    return p1->text();
}

// Returning without QDialog::accept() keeps the window open with both entries as typed. The
// comparison comes first, so "abc" against an empty field is reported as a difference, and only
// two empty fields reach the second check.
void TfrmZmienHaslo::accept() {
    const QString caption = QStringLiteral("Hasło nie zostanie zmienione");
    if (p1->text() != p2->text()) {
        m_prompt.warning(caption, QStringLiteral("wpisane hasła się różnią"));
        return;
    }
    // An empty password could never log in; refusing it here says so at once.
    if (p1->text().isEmpty()) {
        m_prompt.warning(caption, QStringLiteral("hasło nie może być puste"));
        return;
    }
    QDialog::accept();
}

std::optional<QString> TfrmZmienHaslo::ask(Prompt& prompt, QWidget* parent) {
    TfrmZmienHaslo dialog(prompt, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The text is copied out before the dialog, a local object, is destroyed with its fields.
    return dialog.password();
}

} // namespace lomira
