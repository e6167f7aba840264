/*
 * Answers whether a typed password carries administrator rights, either together with a login name
 * or for the session already running.
 */
#include "db/persons/AdministratorCheck.h"

#include "db/persons/PasswordHash.h"

namespace lomira {

Status CheckAdministratorLogin(const TListaOsob& persons, const BuiltInAccounts& builtIn,
                               const QString& login, const QString& password) {
    // checkCredentials records the login in the list it is called on, so a copy takes it and the
    // session's own list stays as it was.
    TListaOsob trial = persons;
    if (trial.checkCredentials(login, password, builtIn) &&
        trial.zalogowany_poziom() == RightsLevel::Administrator)
        return success();
    return Status::failure(kRightsRefusal);
}

bool ConfirmAdministratorPassword(const TListaOsob& persons, const BuiltInAccounts& builtIn,
                                  const QString& password) {
    if (password.isEmpty() || persons.zalogowany_poziom() != RightsLevel::Administrator)
        return false;
    if (persons.zalogowany_id() != 0)
        return verifyPassword(password, persons.personRecord(persons.zalogowany_id()).passwordHash);
    // Reached only with id 0, where no single person's hash applies; the built-in hash is tried
    // last.
    for (const TDaneOsoby& person : persons.lista_osob()) {
        if (canLogInAsAdministrator(person) && verifyPassword(password, person.passwordHash))
            return true;
    }
    return verifyPassword(password, builtIn.administratorHash);
}

} // namespace lomira
