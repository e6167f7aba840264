/*
 * Places the centre line and the limits of a card, switching from measured statistics to normative
 * ones when WartNorm.przyjete is set. Both functions pick the normative mean by the same
 * gornyZakres test, so line and limits then share one centre.
 */
#include "cards/CardLimits.h"

namespace lomira {

namespace {

bool gornyZakres(const TLomiraV& karta, TZakresy zakres) {
    return karta.typ_danych == cKartaZakresu && zakres == zGorny;
}

} // namespace

double LiniaCentralna(const TLomiraV& karta, TZakresy zakres) {
    if (!karta.WartNorm.przyjete)
        return karta.srednia;
    return gornyZakres(karta, zakres) ? karta.WartNorm.srednia2 : karta.WartNorm.srednia1;
}

void Ustal_graniceU(TLomiraV& karta, TZakresy zakres, double ASd, double Asr) {
    double srodek = Asr;
    double rozrzut = ASd;
    if (karta.WartNorm.przyjete) {
        const bool gorny = gornyZakres(karta, zakres);
        srodek = gorny ? karta.WartNorm.srednia2 : karta.WartNorm.srednia1;
        const double normatywne = gorny ? karta.WartNorm.odchyl2 : karta.WartNorm.odchyl1;
        if (normatywne != 0)
            rozrzut = normatywne;
    }
    for (int k = 1; k <= 3; ++k) {
        // Elements 0 to 2 hold the lower limits and 3 to 5 the upper ones, nearest first: mean 10
        // and SD 2 give 8, 6, 4, 12, 14, 16.
        karta.granice.at(static_cast<std::size_t>(k - 1)) = srodek - k * rozrzut;
        karta.granice.at(static_cast<std::size_t>(k + 2)) = srodek + k * rozrzut;
    }
}

void Ustal_granice(TLomiraV& karta, TZakresy zakres) {
    Ustal_graniceU(karta, zakres, karta.odchyl, karta.srednia);
}

} // namespace lomira
