#include "cards/ProposedNorms.h"

#include "base/NumberFormat.h"
#include "cards/BlankCard.h"
#include "cards/CardComputation.h"

namespace lomira {

namespace {

double R3(double x) {
    return RoundSignificant(3, x);
}

double R4(double x) {
    return RoundSignificant(4, x);
}

Status computeRange(TLomiraV& karta, TZakresy zakres, const OpcjeKart& opcje) {
    karta.Srodowisko().biezacyZakres = zakres;
    return Obliczenie_karty(karta, opcje);
}

} // namespace

Result<TWartNormat> Proponowane_wart_norm(TLomiraV& karta, const OpcjeKart& opcje) {
    if (karta.WartNorm.przyjete)
        return karta.WartNorm;
    TWartNormat wynik;
    if (Status obliczona = computeRange(karta, zDolny, opcje); !obliczona)
        return Result<TWartNormat>::failure(obliczona.error());
    wynik.przyjete = true;
    wynik.srednia1 = R4(karta.srednia);
    wynik.odchyl1 = R4(karta.odchyl);
    if (karta.typ_danych == cKartaZakresu) {
        if (Status obliczona = computeRange(karta, zGorny, opcje); !obliczona)
            return Result<TWartNormat>::failure(obliczona.error());
        wynik.srednia2 = R4(karta.srednia);
        wynik.odchyl2 = R4(karta.odchyl);
    }
    if (karta.typ_danych == cKartaProbPowtorz) {
        if (!karta.JedenPoziomRozstepu)
            wynik.przyjete = false;
        wynik.przyjete_r = true;
        wynik.odchyl2 = karta.WartNorm.przyjete_r
                            ? karta.WartNorm.odchyl2
                            : R3(karta.RozstepProcnaWykr ? karta.Rproc : karta.Rbezwzgl);
        wynik.srednia2 = R3(karta.odchyl_powtarz);
    }
    if (karta.typ_danych == cKartaProbSlepych && KPS_na_wykresie_absorb(karta, opcje)) {
        wynik.srednia1 = R4(karta.srednia_absorb);
        wynik.odchyl1 = R4(karta.SD_absorb);
    }
    return wynik;
}

} // namespace lomira
