/*
 * Picks the computation for a study by its typ_danych and hands back that computation's Status
 * unchanged. MaGraniceKarty and Obliczenie_karty cover different sets: a recovery study is
 * computed here but does not count as a card with limits. A new card type therefore has to be
 * considered in each of the three functions separately.
 */
#include "cards/CardComputation.h"

#include "cards/BlankCard.h"
#include "cards/MeanCard.h"
#include "cards/RangeCard.h"
#include "cards/RecoveryCard.h"
#include "cards/RepeatedSamplesCard.h"

namespace lomira {

bool MaGraniceKarty(Ttyp_danych typ) {
    return typ == cShewhart || typ == cKartaProbSlepych || typ == cKartaZakresu ||
           typ == cKartaProbPowtorz;
}

Status Obliczenie_karty(TLomiraV& karta, const OpcjeKart& opcje) {
    switch (karta.typ_danych) {
    case cShewhart:
        return Oblicz_Shewharta(karta);
    case cKartaProbSlepych:
        return Oblicz_KPS(karta, opcje);
    case cKartaZakresu:
        // The range comes from the card's environment and not from a parameter, so biezacyZakres
        // must be set before the call.
        return Oblicz_KKZ(karta, karta.Srodowisko().biezacyZakres);
    case cKartaProbPowtorz:
        return Oblicz_proby_powt(karta, opcje);
    case cKartaOdzysku:
        return Oblicz_odzysk(karta);
    default:
        return Status::failure(QStringLiteral("To badanie nie ma granic karty kontrolnej"));
    }
}

QString TytulBleduKarty(Ttyp_danych typ) {
    switch (typ) {
    case cKartaProbSlepych:
        return QStringLiteral("Błąd przy obliczeniu karty prób ślepych");
    case cKartaZakresu:
        return QStringLiteral("Błąd przy obliczeniu karty kontroli zakresu");
    case cKartaProbPowtorz:
        return QStringLiteral("Błąd przy obliczeniu karty prób powtórzonych");
    case cKartaOdzysku:
        return QStringLiteral("Błąd przy obliczeniu odzysku");
    default:
        return QStringLiteral("Błąd przy obliczeniu karty Shewharta");
    }
}

} // namespace lomira
