/*
 * Computes one range of an analytical-range card by running the shared statistics over its
 * unrejected values and setting the limits once the results are stored.
 */
#include "cards/RangeCard.h"

#include "cards/CardLimits.h"
#include "cards/SeriesStatistics.h"

namespace lomira {

std::vector<int> PunktyZakresu(const TLomiraV& karta, TZakresy zakres) {
    std::vector<int> punkty;
    // The rejection flag of a range sits one past its enum value.
    for (int i = 1; i <= karta.ile(); ++i)
        if (!karta.Punkt(i).odrzuc_odczyt.at(static_cast<std::size_t>(zakres) + 1))
            punkty.push_back(i);
    return punkty;
}

Status Oblicz_KKZ(TLomiraV& karta, TZakresy zakres) {
    // Cleared first so that a failure does not leave another range's results.
    karta.srednia = 0;
    karta.odchyl = 0;
    std::vector<double> wartosci;
    for (const int i : PunktyZakresu(karta, zakres))
        wartosci.push_back(karta.WartZ(zakres, i));
    const Result<StatystykaSerii> s = ObliczStatystyke(wartosci);
    if (!s)
        return Status::failure(s.error());
    ZapiszStatystyke(karta, *s);
    Ustal_granice(karta, zakres);
    return success();
}

} // namespace lomira
