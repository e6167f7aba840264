#pragma once

#include "base/Result.h"
#include "db/persons/TListaOsob.h"

#include <optional>
#include <vector>

namespace lomira {

class TDataM;

// What the person editor hands back. Without a new password the stored hash stays.
struct PersonEdit {
    QString imie;
    QString nazwisko;
    QString stanowisko;
    QString login;
    RightsLevel uprawnienia = RightsLevel::Editing;
    std::optional<QString> newPassword;
};

// Reading and writing OSOBY and TA. Every write is one transaction; failures
// roll back and come out as DatabaseError. A write refused for what it would
// do (a login name that cannot be kept, the last administrator who can log
// in) writes nothing and gives the reason as a failure.
class PersonsStore {
public:
    explicit PersonsStore(TDataM& dataModule)
        : m_dataModule(dataModule) {}

    std::vector<TDaneOsoby> loadPersons();
    SecurityOptions readSecurityOptions();
    void saveSecurityOptions(const SecurityOptions& options);

    // Returns the new person's id.
    Result<int> addPerson(const PersonEdit& person);
    Status updatePerson(int id, const PersonEdit& person);
    // Studies the person is named in, as the study's person or as the analyst
    // of one of its measurements: either keeps the person from being deleted.
    int countStudies(int personId);
    Status deletePerson(int id);
    // The password is written as a hash, which is returned; a failed write
    // leaves a dump with the secret masked.
    QString changePassword(int id, const QString& newPassword);

private:
    QString storedLoginData(int id);
    // While login is on, the person must not be the only administrator with
    // a password: without one nobody could administer the program, and
    // without any the login would silently stop being asked for.
    Status keepsAnAdministrator(int id);

    TDataM& m_dataModule;
};

} // namespace lomira
