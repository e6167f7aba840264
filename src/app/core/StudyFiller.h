#pragma once

#include "base/Result.h"

namespace lomira {

class TDataM;

// How much a performance database holds.
struct FillerSize {
    int substances = 50;
    int studies = 100000;
    int points = 5;   // points of each study
    int readings = 2; // readings of each point
};

// Fills a database with persons, substances with one method each and studies
// of every type spread over the substances, persons and ten years of dates,
// with their points and readings. Written in one transaction of prepared
// statements; for measuring the study list on a large laboratory database.
Status FillStudies(TDataM& dataModule, const FillerSize& size);

} // namespace lomira
