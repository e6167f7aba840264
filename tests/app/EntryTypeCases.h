#pragma once

#include "model/TLomiraV.h"

#include <gtest/gtest.h>
#include <string>

// Every layout of the data entry grid: the seven study types, a curve with and
// without repeated readings, and both input ways of a recovery study.
struct EntryTypeCase {
    const char* name;
    lomira::Ttyp_danych typ;
    int repeats;
    lomira::TJak_Odzysk way;
};

inline const EntryTypeCase kEntryTypeCases[] = {
    {"curve_single", lomira::cLomira, 1, lomira::zeStezPW},
    {"curve_three_readings", lomira::cLomira, 3, lomira::zeStezPW},
    {"mean_card", lomira::cShewhart, 1, lomira::zeStezPW},
    {"cusum", lomira::cCusum, 1, lomira::zeStezPW},
    {"blank_card", lomira::cKartaProbSlepych, 1, lomira::zeStezPW},
    {"range_card", lomira::cKartaZakresu, 1, lomira::zeStezPW},
    {"repeated_card", lomira::cKartaProbPowtorz, 3, lomira::zeStezPW},
    {"recovery", lomira::cKartaOdzysku, 2, lomira::zeStezPW},
    {"recovery_volumes", lomira::cKartaOdzysku, 2, lomira::zObjetosciRrow},
};

inline std::string EntryTypeCaseName(const ::testing::TestParamInfo<EntryTypeCase>& info) {
    return info.param.name;
}

// The study types whose points hold repeated readings, each with the readings
// it starts with; a curve of one reading keeps it as its Y value.
struct ReadingsCase {
    const char* name;
    lomira::Ttyp_danych typ;
    int repeats;
};

inline const ReadingsCase kReadingsCases[] = {
    {"curve_single_value", lomira::cLomira, 1},
    {"curve_readings", lomira::cLomira, 2},
    {"repeated_card", lomira::cKartaProbPowtorz, 2},
    {"recovery", lomira::cKartaOdzysku, 2},
};

inline std::string ReadingsCaseName(const ::testing::TestParamInfo<ReadingsCase>& info) {
    return info.param.name;
}
