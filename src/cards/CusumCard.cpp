/*
 * Turns a card's points into a running sum of per cent deviations. SumyCusum walks the points,
 * OdchylenieCusum relates one value to its reference, and WzorzecCusum and WartoscCusum pick those
 * two by study type. The two switches have to agree on the quantity, signal or concentration, and
 * on the range, or a deviation would compare unlike things.
 */
#include "cards/CusumCard.h"

#include "cards/BlankCard.h"

namespace lomira {

namespace {

bool normatywnyWzorzec(const TLomiraV& karta) {
    return karta.WartNorm.przyjete && karta.WartNorm.srednia1 > 0;
}

bool wSygnale(const TLomiraV& karta, const OpcjeKart& opcje) {
    return karta.typ_danych == cKartaProbSlepych && KPS_na_wykresie_absorb(karta, opcje);
}

} // namespace

bool MaCusum(Ttyp_danych typ) {
    return typ == cShewhart || typ == cCusum || typ == cKartaProbSlepych || typ == cKartaZakresu;
}

double WzorzecCusum(const TLomiraV& karta, TZakresy zakres, int n, const OpcjeKart& opcje) {
    switch (karta.typ_danych) {
    case cCusum:
        return karta.Punkt(n).wart_x;
    case cShewhart:
        return normatywnyWzorzec(karta) ? karta.WartNorm.srednia1 : karta.srednia;
    case cKartaProbSlepych:
        if (normatywnyWzorzec(karta))
            return karta.WartNorm.srednia1;
        // The same wSygnale test decides in WartoscCusum, so the card's own mean is in the unit of
        // the charted value.
        return wSygnale(karta, opcje) ? karta.srednia_absorb : karta.srednia;
    case cKartaZakresu:
        if (normatywnyWzorzec(karta))
            return zakres == zGorny ? karta.WartNorm.srednia2 : karta.WartNorm.srednia1;
        return karta.srednia;
    default:
        return 0;
    }
}

double WartoscCusum(const TLomiraV& karta, TZakresy zakres, int n, const OpcjeKart& opcje) {
    switch (karta.typ_danych) {
    case cShewhart:
    case cCusum:
        return karta.Punkt(n).wart_y;
    case cKartaProbSlepych:
        return wSygnale(karta, opcje) ? karta.Punkt(n).wart_y : karta.Punkt(n).wart_x;
    case cKartaZakresu:
        return karta.WartZ(zakres, n);
    default:
        return 0;
    }
}

double OdchylenieCusum(const TLomiraV& karta, TZakresy zakres, int n, const OpcjeKart& opcje) {
    const double wzorzec = WzorzecCusum(karta, zakres, n, opcje);
    // Guards the division, and makes a study type without a CUSUM, whose reference is 0,
    // contribute nothing.
    if (wzorzec <= 0)
        return 0;
    return (WartoscCusum(karta, zakres, n, opcje) - wzorzec) / wzorzec * 100;
}

std::vector<double> SumyCusum(const TLomiraV& karta, TZakresy zakres, const OpcjeKart& opcje) {
    std::vector<double> sumy;
    double suma = 0;
    for (int n = 1; n <= karta.ile(); ++n) {
        // With a reference of 50, the values 52 and 49 deviate by 4 % and -2 %, so the sums are 4
        // and 2.
        suma += OdchylenieCusum(karta, zakres, n, opcje);
        sumy.push_back(suma);
    }
    return sumy;
}

} // namespace lomira
