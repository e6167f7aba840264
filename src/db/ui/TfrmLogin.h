#pragma once

#include "db/persons/TListaOsob.h"

#include <QDialog>

class QLineEdit;

namespace lomira {

class IniFile;
class PersonsStore;
class Prompt;

// The login dialog: checks the credentials against the persons list and the
// built-in accounts, and lets a listed person change their password.
class TfrmLogin : public QDialog {
    Q_OBJECT

public:
    // Results of run(), as the callers expect them.
    static constexpr int kAccepted = 6;
    static constexpr int kRefused = 7;
    static constexpr int kCancelled = 2;

    TfrmLogin(TListaOsob& persons, BuiltInAccounts builtIn, PersonsStore& store,
              IniFile& userSettings, Prompt& prompt, QWidget* parent = nullptr);

    int run();
    QLineEdit* userEdit() const { return UserEd; }
    QLineEdit* passwordEdit() const { return PasswordEd; }
    void changePassword();

private:
    void confirm();

    TListaOsob& m_persons;
    BuiltInAccounts m_builtIn;
    PersonsStore& m_store;
    IniFile& m_userSettings;
    Prompt& m_prompt;
    QLineEdit* UserEd;
    QLineEdit* PasswordEd;
    int m_result = kCancelled;
};

} // namespace lomira
