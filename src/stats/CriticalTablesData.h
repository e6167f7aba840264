#pragma once

#include <array>

// The tables generated at build time from the Student distribution (see
// generator/GenerateCriticalTables.cpp). Lookups go through StudentT.h and
// GrubbsTable.h, which add the range rules.
namespace lomira::tables {

// Two-sided t(1 - alpha/2, nu) for nu = 1..255 (index nu - 1), 4 decimals.
extern const std::array<double, 255> kStudent95;
extern const std::array<double, 255> kStudent99;

// One-sided single-outlier Grubbs values for n = 3..50 (index n - 3), 4 decimals,
// at alpha = 0.05 (A) and 0.01 (B).
extern const std::array<double, 48> kGrubbsSingleA;
extern const std::array<double, 48> kGrubbsSingleB;

} // namespace lomira::tables
