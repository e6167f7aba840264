#pragma once

#include "db/persons/PasswordHash.h"
#include "db/persons/TListaOsob.h"

namespace lomira::test {

// A person who logs in under the upper-cased name with the password "haslo".
inline TDaneOsoby PersonWithLogin(int id, const QString& name, RightsLevel level) {
    TDaneOsoby p;
    p.id = id;
    p.nazwisko = name;
    p.login = name.toUpper();
    p.passwordHash = hashPassword(QStringLiteral("haslo"));
    p.uprawnienia = level;
    p.hasLoginData = true;
    return p;
}

// Logins required, the administrator "Kowalska" (id administratorId) and "Nowak" (the next
// id) with `level`; true when Nowak is logged in.
inline bool LogInNowak(TListaOsob& persons, RightsLevel level, int administratorId = 1) {
    persons.setPersons(
        {PersonWithLogin(administratorId, QStringLiteral("Kowalska"), RightsLevel::Administrator),
         PersonWithLogin(administratorId + 1, QStringLiteral("Nowak"), level)});
    SecurityOptions options;
    options.logowanie_wymagane = true;
    persons.setOptions(options);
    return persons.checkCredentials(QStringLiteral("nowak"), QStringLiteral("haslo"), {});
}

} // namespace lomira::test
