/*
 * Makes the normative values for the next card out of the current one: accepted values are passed
 * on unchanged, otherwise the card is computed and its result fields are rounded into a new
 * TWartNormat, with each range read out before the next computation overwrites it.
 */
#include "cards/ProposedNorms.h"

#include "base/NumberFormat.h"
#include "cards/BlankCard.h"
#include "cards/CardComputation.h"

namespace lomira {

namespace {

// Obliczenie_karty takes no range argument, so the range has to be selected in the card's
// environment first.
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
    wynik.srednia1 = RoundSignificant(4, karta.srednia);
    wynik.odchyl1 = RoundSignificant(4, karta.odchyl);
    if (karta.typ_danych == cKartaZakresu) {
        // This run overwrites srednia and odchyl, so the lower range must already be copied out.
        if (Status obliczona = computeRange(karta, zGorny, opcje); !obliczona)
            return Result<TWartNormat>::failure(obliczona.error());
        wynik.srednia2 = RoundSignificant(4, karta.srednia);
        wynik.odchyl2 = RoundSignificant(4, karta.odchyl);
    }
    if (karta.typ_danych == cKartaProbPowtorz) {
        if (!karta.JedenPoziomRozstepu)
            wynik.przyjete = false;
        wynik.przyjete_r = true;
        // The range pair is filled crosswise: odchyl2 holds the mean range and srednia2 the
        // repeatability SD, which is how granicePowtarzalnosci reads them.
        wynik.odchyl2 =
            karta.WartNorm.przyjete_r
                ? karta.WartNorm.odchyl2
                : RoundSignificant(3, karta.RozstepProcnaWykr ? karta.Rproc : karta.Rbezwzgl);
        wynik.srednia2 = RoundSignificant(3, karta.odchyl_powtarz);
    }
    if (karta.typ_danych == cKartaProbSlepych && KPS_na_wykresie_absorb(karta, opcje)) {
        wynik.srednia1 = RoundSignificant(4, karta.srednia_absorb);
        wynik.odchyl1 = RoundSignificant(4, karta.SD_absorb);
    }
    return wynik;
}

} // namespace lomira
