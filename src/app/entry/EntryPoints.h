#pragma once

#include "model/TLomiraV.h"

namespace lomira {

// The study's points follow the rows of the data entry grid, so that what a row
// does not show (its rejected readings, remarks, an analyst while that column is
// hidden) stays with its measurement. Rows count from 1.

// A new empty point at `row`; the points from there move one down and the last
// one of the capacity falls off.
void InsertEntryPoint(TLomiraV& study, int row);
// The point at `row` removed; the points below move one up.
void RemoveEntryPoint(TLomiraV& study, int row);

} // namespace lomira
