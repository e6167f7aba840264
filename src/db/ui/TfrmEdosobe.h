#pragma once

#include "db/persons/PersonsStore.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace lomira {

class Prompt;

// The editor of one person. The password is never shown: it can only be
// replaced with "Zmień hasło". A person left without a password could not log
// in, so the editor says so and offers to set one before it closes.
class TfrmEdosobe : public QDialog {
    Q_OBJECT

public:
    // `hasPassword`: the person already has a stored password.
    TfrmEdosobe(Prompt& prompt, const PersonEdit& person, bool hasPassword,
                QWidget* parent = nullptr);
    PersonEdit person() const;
    QLineEdit* loginEdit() const { return LoginEd; }
    QLabel* passwordState() const { return m_passwordState; }
    void setLevel(RightsLevel level);

    // Refuses a login name that would not be stored as typed, and asks about
    // a missing password.
    void accept() override;

private:
    // True when a new password was typed and confirmed.
    bool changePassword();
    void showPasswordState();

    Prompt& m_prompt;
    QLineEdit* LoginEd;
    QLineEdit* ImieEd;
    QLineEdit* NazwEd;
    QLineEdit* StanEd;
    QButtonGroup* UprawnRg;
    QLabel* m_passwordState;
    bool m_hasPassword;
    std::optional<QString> m_newPassword;
};

} // namespace lomira
