#pragma once

#include "base/Result.h"

#include <initializer_list>

namespace lomira {

class TDataM;

// Deletes study `id` in one transaction; the database's triggers take its
// points, readings, scales, calculation sets and group memberships with it, and
// the values of its calculation sets go first. The failure text is the engine's.
Status UsunBadanie(TDataM& dataModule, int id);

// Runs the DELETE statements, each with :ID bound to `id`, in one transaction;
// the failure text is the engine's.
Status UsunWJednejTransakcji(TDataM& dataModule, std::initializer_list<const char*> statements,
                             int id);

} // namespace lomira
