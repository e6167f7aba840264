#pragma once

#include "base/Result.h"
#include "db/persons/TListaOsob.h"

namespace lomira {

// A login typed for one administrator-only action, checked against the
// persons and the built-in accounts without changing who is logged in.
// The failure is the rights refusal.
Status CheckAdministratorLogin(const TListaOsob& persons, const BuiltInAccounts& builtIn,
                               const QString& login, const QString& password);

// The password of whoever administers this session, typed again before a
// dangerous action: the logged-in administrator's own, or, when nobody is
// logged in by name, that of any administrator (or of the built-in ADMIN).
// Without any administrator password nothing can be confirmed.
bool ConfirmAdministratorPassword(const TListaOsob& persons, const BuiltInAccounts& builtIn,
                                  const QString& password);

inline const QString kRightsRefusal = QStringLiteral("Nie masz uprawnień do tej operacji");

} // namespace lomira
