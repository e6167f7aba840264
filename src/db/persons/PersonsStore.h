#pragma once

#include "base/Result.h"
#include "db/persons/TListaOsob.h"

#include <optional>
#include <vector>

namespace lomira {

class TDataM;

// Why a person named in `studies` studies cannot be deleted; `name` is "IMIE NAZWISKO".
QString PersonTakesPartInStudies(const QString& name, int studies);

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
    // Studies the person is named in, as the study's person, as the analyst of one of its
    // measurements, as the person of one of its calculation sets or as the person of a card
    // kept in a group: any of them keeps the person from being deleted.
    int countStudies(int personId);
    // Refused, writing nothing, while anything still names the person; the references are
    // counted within the delete's own transaction.
    Status deletePerson(int id);
    // The password is written as a hash, which is returned; a failed write
    // leaves a dump with the secret masked.
    QString changePassword(int id, const QString& newPassword);

private:
    QString storedLoginData(int id);
    // Why the person cannot be deleted: studies or the database's journal of one-time
    // upgrade actions still name them.
    Status nothingNames(int id);
    // While login is on, the person must not be the only administrator with
    // a password: without one nobody could administer the program, and
    // without any the login would silently stop being asked for.
    Status keepsAnAdministrator(int id);

    TDataM& m_dataModule;
};

} // namespace lomira
