#pragma once

#include "db/persons/LoginData.h"
#include "db/persons/SecurityOptions.h"

#include <QString>
#include <vector>

namespace lomira {

// One person who works with the program, as the persons list holds it.
struct TDaneOsoby {
    QString nazwisko;
    QString imie;
    QString stanowisko;
    QString login;
    // The only trace of the password kept anywhere; empty when the person cannot log in.
    QString passwordHash;
    int id = 0;
    RightsLevel uprawnienia = RightsLevel::Viewing;
    // False for rows marked "???" or holding data this program cannot read.
    bool hasLoginData = false;
};

// An administrator with a password: someone who can log in and administer.
bool canLogInAsAdministrator(const TDaneOsoby& person);

// The accounts that exist without a row in OSOBY. Both are off unless their
// password hash is set in the database-location file.
struct BuiltInAccounts {
    QString administratorHash; // for the name "ADMIN"
    QString serviceLogin;
    QString serviceHash;
};

// The persons list, the security options and who is logged in.
class TListaOsob {
public:
    void setPersons(std::vector<TDaneOsoby> persons) { m_persons = std::move(persons); }
    const std::vector<TDaneOsoby>& lista_osob() const { return m_persons; }

    const SecurityOptions& options() const { return m_options; }
    void setOptions(const SecurityOptions& options) { m_options = options; }

    int zalogowany_id() const { return m_loggedInId; }
    RightsLevel zalogowany_poziom() const { return m_level; }
    int zalogowany_indeks() const { return m_loggedInIndex; }

    // Position of the first person with the id, or -1.
    int indexOfPerson(int id) const;
    // 0 for a position outside the list.
    int idOfPersonAt(int index) const;
    // -1 when the list is empty.
    int firstPersonId() const;
    // An empty record when the id is not in the list.
    TDaneOsoby personRecord(int id) const;
    QString fullName(int id) const;
    static QString initials(const TDaneOsoby& person);
    QString rightsText() const;

    // Login can only be asked for while someone could pass it as administrator.
    bool hasAdministratorWithPassword() const;
    // Rights are enforced: the lab asked for a login, or the persons could not
    // be read and nobody's rights are known.
    bool loginRequired() const {
        return m_rightsUnknown || (m_options.logowanie_wymagane && hasAdministratorWithPassword());
    }
    // Without login everyone works with full rights, as the lab chose.
    void workWithoutLogin();
    // The persons could not be read: viewing rights until someone logs in,
    // and rights enforced for the rest of the session.
    void workViewingOnly();

    // The name is compared upper-cased and trimmed, the password exactly as
    // typed. Only a success changes the logged-in state; a refused check
    // keeps whoever was logged in.
    bool checkCredentials(const QString& typedName, const QString& password,
                          const BuiltInAccounts& builtIn);
    // After a password change: the person at the logged-in position has a new hash.
    void setPasswordHashAt(int index, const QString& hash);

private:
    void logIn(int id, int index, RightsLevel level);

    std::vector<TDaneOsoby> m_persons;
    SecurityOptions m_options;
    int m_loggedInId = 0;
    int m_loggedInIndex = 0;
    RightsLevel m_level = RightsLevel::Viewing;
    bool m_rightsUnknown = false;
};

QString rightsText(RightsLevel level);

class IniFile;
// The built-in accounts from the database-location file ("ADMIN_HASLO",
// "SERWIS_NAZWA", "SERWIS_HASLO" under USER); missing keys leave them off.
BuiltInAccounts ReadBuiltInAccounts(const IniFile& locationFile);

} // namespace lomira
