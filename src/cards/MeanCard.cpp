/*
 * Computes the mean card and tests a mean against a reference value with Student's t.
 */
#include "cards/MeanCard.h"

#include "cards/CardLimits.h"
#include "cards/SeriesStatistics.h"
#include "stats/StudentT.h"

#include <cmath>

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
    // This reads karta.srednia and karta.odchyl, so the statistics must be stored first.
    Ustal_granice(karta, zDolny);
    return success();
}

PorownanieZWzorcem PorownajZWzorcem(double srednia, double odchyl, int n, double wzorzec,
                                    Tprawd_testu poziom) {
    PorownanieZWzorcem wynik;
    // Without values the default result stands: zeros and no comparison.
    if (n < 1)
        return wynik;
    const double pierwiastekN = std::sqrt(static_cast<double>(n));
    wynik.niepewnosc = odchyl / pierwiastekN;
    wynik.tKryt = TKrytT(poziom, n - 1);
    wynik.przedzial = wynik.niepewnosc * wynik.tKryt;
    wynik.porownanie = wzorzec > 0 && odchyl > 0;
    if (wynik.porownanie) {
        // A mean of 10.2 against 10 with s = 0.3 and n = 9 gives t = 2.0. At p95 the critical
        // value for 8 degrees of freedom is 2.31, so the difference is not significant.
        wynik.tObl = std::fabs(srednia - wzorzec) / odchyl * pierwiastekN;
        wynik.rozniSie = wynik.tObl > wynik.tKryt;
    }
    return wynik;
}

} // namespace lomira
