#pragma once

#include "base/Result.h"

namespace lomira {

class TDataM;

// Deletes study `id` in one transaction; the database's triggers take its
// points, readings, scales, calculations and group memberships with it. The
// failure text is the engine's, or empty when the data module has already said
// that no transaction could open.
Status UsunBadanie(TDataM& dataModule, int id);

} // namespace lomira
