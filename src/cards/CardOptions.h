#pragma once

namespace lomira {

// The program-wide options the card computations read; the defaults are those of a
// settings file that does not name them.
struct OpcjeKart {
    // "jak odchylenia" of blank-sample cards: 1 charts the card in the entered signal.
    int jakOdchyleniaKPS = 0;
    // "ABS(R%)" of repeated-samples cards.
    bool rozstepBezwzgl = true;
    // "GRANICE ROZSTĘPU": 0 from the SD of the ranges, 1 mean range times a factor.
    int metodaGranicRozstepu = 0;
    // "RYSOWAC GRANICE": the range chart gets its limit lines.
    bool rysujGraniceRozstepu = true;
};

} // namespace lomira
