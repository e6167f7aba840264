#include "cards/NewCardFromCurrent.h"

namespace lomira {

void NowaKartaZBiezacej(TLomiraVD& karta, int noweId, const TWartNormat& normy,
                        bool procentoweRozstepy, QDate dzis) {
    // The previous card is the old card as it stands, so the next comparison needs no read.
    TLomiraV& poprzednia = karta.PoprzedniaKarta();
    poprzednia.Assign(karta);
    poprzednia.id = karta.id;
    for (int k = 2; k <= kMaxPorownan; ++k) {
        karta.Dodatkowe(k).Clear();
        karta.Dodatkowe(k).id = 0;
    }
    karta.ile_porown_kart = 1;

    karta.id = noweId;
    karta.uwagi.clear();
    karta.param_pracy_przyrz.clear();
    karta.nr_przyrz.clear();
    karta.symbol.clear();
    karta.data_pocz = QDateTime(dzis, QTime(0, 0));
    karta.data_kon = karta.data_pocz;
    for (int i = 1; i <= karta.ile(); ++i)
        karta.Punkt(i) = T1Pomiar{};
    karta.Setile(0);
    karta.Setile_powt(1);
    karta.WartNorm = normy;
    if (karta.typ_danych == cKartaProbPowtorz && procentoweRozstepy)
        karta.RozstepProcnaWykr = true;
}

} // namespace lomira
