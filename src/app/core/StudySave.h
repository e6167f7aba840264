#pragma once

namespace lomira {

class AppContext;
class TLomira;

// Every command that stores a whole study stores it here, so that the user
// reads why it was not stored (a refusal or a database error) once, from the
// command that asked. True when the study was stored under `id`.
bool SaveStudy(AppContext& context, TLomira& study, int id);

// "O&K" of the data entry window: stores the study under its own id and enters
// it in the history of opened and entered studies.
bool SaveEnteredStudy(AppContext& context, TLomira& study);

} // namespace lomira
