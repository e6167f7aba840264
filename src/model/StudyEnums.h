#pragma once

#include <cstdint>

namespace lomira {

// The study type; the value is the type code stored in BADANIA.TYP.
enum Ttyp_danych : std::uint8_t {
    cLomira = 0,           // calibration curve
    cShewhart = 1,         // mean card
    cCusum = 2,            // CUSUM card
    cKartaProbSlepych = 3, // blank-sample card
    cKartaZakresu = 4,     // analytical-range card
    cKartaProbPowtorz = 5, // repeated-samples card
    cKartaOdzysku = 6,     // recovery study
};

// The lower (10 %) and upper (90 %) range of an analytical-range card.
enum TZakresy : std::uint8_t { zDolny = 0, zGorny = 1 };

// How a blank-sample card obtains its concentrations.
enum TJak_Kps : std::uint8_t { jWpisBezposrednio = 0, jStezzAbsorb = 1 };

// How a recovery study gives the amount of standard added.
enum TJak_Odzysk : std::uint8_t { zeStezPW = 0, zObjetosciRrow = 1 };

enum TTypygranic : std::uint8_t { gDolna = 0, gGorna = 1 };

constexpr int kMaxPunktow = 200;
constexpr int kMaxOdczytow = 20;
constexpr int kMaxPorownan = 7;

} // namespace lomira
