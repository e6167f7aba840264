#pragma once

#include "db/persons/PersonsStore.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;

namespace lomira {

class Prompt;

// The editor of one person. The password is never shown: it can only be
// replaced with "Zmień hasło".
class TfrmEdosobe : public QDialog {
    Q_OBJECT

public:
    TfrmEdosobe(Prompt& prompt, const PersonEdit& person, QWidget* parent = nullptr);
    PersonEdit person() const;
    QLineEdit* loginEdit() const { return LoginEd; }
    void setLevel(RightsLevel level);
    // The password the user typed into the new-password dialog, if any.
    void setNewPassword(const QString& password) { m_newPassword = password; }

private:
    Prompt& m_prompt;
    QLineEdit* LoginEd;
    QLineEdit* ImieEd;
    QLineEdit* NazwEd;
    QLineEdit* StanEd;
    QButtonGroup* UprawnRg;
    std::optional<QString> m_newPassword;
};

} // namespace lomira
