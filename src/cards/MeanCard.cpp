#include "cards/MeanCard.h"

#include "cards/CardLimits.h"
#include "cards/SeriesStatistics.h"

namespace lomira {

Status Oblicz_Shewharta(TLomiraV& karta) {
    karta.srednia = 0;
    karta.odchyl = 0;
    std::vector<double> wartosci;
    for (int i = 1; i <= karta.ile(); ++i)
        wartosci.push_back(karta.wartY(i));
    const Result<StatystykaSerii> s = ObliczStatystyke(wartosci);
    if (!s)
        return Status::failure(s.error());
    ZapiszStatystyke(karta, *s);
    Ustal_granice(karta, zDolny);
    return success();
}

} // namespace lomira
