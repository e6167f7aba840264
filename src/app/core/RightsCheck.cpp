/*
 * Copies the login state of the person list into a plain Rights value and answers permission
 * questions from it. Predicates without a Prompt only decide; the functions that take one wrap
 * such a decision and speak to the user.
 */
#include "app/core/RightsCheck.h"

#include "base/Prompt.h"
#include "db/persons/AdministratorCheck.h"
#include "db/persons/TListaOsob.h"

namespace lomira {

Rights RightsOf(const TListaOsob& persons) {
    return Rights{persons.loginRequired(), persons.options().blokada_cudzych,
                  persons.zalogowany_poziom(), persons.zalogowany_id()};
}

bool IsViewingOnly(const Rights& rights) {
    return rights.loginRequired && rights.level == RightsLevel::Viewing;
}

// For anyone but an administrator the rule depends on othersBlocked: when it is off the owner is
// not looked at, when it is on, loggedInId 7 passes for owner 7 and fails for owner 8.
bool MayEditStudyOf(const Rights& rights, int owner) {
    if (rights.level == RightsLevel::Administrator)
        return true;
    if (!rights.othersBlocked)
        return rights.level == RightsLevel::Editing;
    return owner == rights.loggedInId;
}

bool IsForeignStudyMark(const Rights& rights, int owner) {
    return rights.loginRequired && rights.othersBlocked && owner != rights.loggedInId;
}

// Despite the name, true means the command may go on.
bool ViewingOnlyRefusal(const Rights& rights, Prompt& prompt) {
    if (!IsViewingOnly(rights))
        return true;
    prompt.warning(kRightsRefusal, QString());
    return false;
}

bool EditCheck(const Rights& rights, int owner, Prompt& prompt) {
    if (MayEditStudyOf(rights, owner))
        return true;
    prompt.information(QStringLiteral("Nie masz uprawnień do edycji tych danych"));
    return false;
}

bool AdministratorRefusal(const Rights& rights, Prompt& prompt) {
    if (rights.level == RightsLevel::Administrator)
        return true;
    prompt.warning(kRightsRefusal, QString());
    return false;
}

} // namespace lomira
