#pragma once

#include "model/StudyRecords.h"

#include <vector>

namespace lomira {

class TDataM;

// The reference materials registered for a substance, as a card takes its
// normative values from them.
std::vector<Twzorzec> ReadReferenceMaterials(TDataM& dataModule, int substanceId);

// One line of the chooser: symbol, producer, value, SD and the expiry date.
QString ReferenceMaterialLine(const Twzorzec& material, QChar decimalSeparator);

} // namespace lomira
