#pragma once

#include "reports/outliers/OutlierReport.h"

#include <vector>

namespace lomira {

class Prompt;
class TLomiraV;

// What the user accepted of a screening that found outliers.
struct OutlierRejection {
    std::vector<int> usunWiersze; // the measurements to delete, highest first
    bool oznaczone = false;       // rejected flags of readings were changed
};

// Offers the rejection of what the screening found, as the study's kind takes it, and asks
// first: a mean or blank-sample card lists the measurements and returns them for deletion;
// a curve or recovery study of more than 2 readings gets, for every measurement, the rejected
// flags of exactly the readings found outlying; an analytical-range card gets the flags of the
// range values found outlying. Other kinds are offered nothing.
OutlierRejection OfferOutlierRejection(TLomiraV& study, const OutlierScreening& screening,
                                       OutlierTest test, Prompt& prompt);

} // namespace lomira
