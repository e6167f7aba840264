#pragma once

#include "model/TLomiraVD.h"

#include <QDate>

namespace lomira {

// Turns the open card into the next card of its series under the new id: the old card
// becomes its one compared card (the previous card), the measurements, remarks, instrument
// settings and number and the symbol are cleared, the period starts today and the card
// takes the given normative values. Percentage ranges of a repeated-samples card stay on
// when either compared card used them.
void NowaKartaZBiezacej(TLomiraVD& karta, int noweId, const TWartNormat& normy,
                        bool procentoweRozstepy, QDate dzis);

} // namespace lomira
