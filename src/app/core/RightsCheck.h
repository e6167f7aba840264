#pragma once

#include "db/persons/LoginData.h"

namespace lomira {

class Prompt;
class TListaOsob;

// The logged-in person's rights as the main window's commands check them.
struct Rights {
    bool loginRequired = false;
    bool othersBlocked = false;
    RightsLevel level = RightsLevel::Administrator;
    int loggedInId = 0;
};

Rights RightsOf(const TListaOsob& persons);

bool IsViewingOnly(const Rights& rights);
// May the logged-in person change a study of person `owner`?
bool MayEditStudyOf(const Rights& rights, int owner);
// Is the study list's mark beside the open study the orange one (another
// person's study under blocked access)?
bool IsForeignStudyMark(const Rights& rights, int owner);

// The checks that tell the user and give false when the command must stop.
bool ViewingOnlyRefusal(const Rights& rights, Prompt& prompt);
bool EditCheck(const Rights& rights, int owner, Prompt& prompt);
// The administrator-only commands: the rights refusal below that level.
bool AdministratorRefusal(const Rights& rights, Prompt& prompt);

} // namespace lomira
