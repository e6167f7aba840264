#pragma once

#include "model/StudyRecords.h"

#include <vector>

namespace lomira {

class TDataM;

// The reference materials registered for a substance (its standards in
// WZORCE), as a card takes its normative values from them.
std::vector<Twzorzec> ReadReferenceMaterials(TDataM& dataModule, int substanceId);

} // namespace lomira
