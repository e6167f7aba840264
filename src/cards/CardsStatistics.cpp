/*
 * Builds one column of statistics per control card, then tests each later column against the
 * first. A card is computed first, because its mean, SD and normative values are read back from
 * the card object afterwards. The shape measures come next, from the charted values standardised
 * by that mean and SD. The comparison works only on the finished columns, so it never touches the
 * cards again.
 */
#include "cards/CardsStatistics.h"

#include "cards/BlankCard.h"
#include "cards/CardComputation.h"
#include "cards/RepeatedSamplesCard.h"
#include "stats/FisherF.h"
#include "stats/StudentT.h"
#include "stats/VarianceTests.h"

#include <cmath>

namespace lomira {

namespace {

// The value the card charts, from the series of the card's mean and SD, so that the
// standardised values are those of that mean and SD: the concentration of a blank-sample card
// unless its statistics are the signal's, the mean of the valid repeats of a repeated sample.
double wartosc(const TLomiraV& karta, int i, const OpcjeKart& opcje) {
    switch (karta.typ_danych) {
    case cKartaProbSlepych:
        return KPS_statystyka_sygnalu(karta, opcje) ? karta.wartY(i) : karta.wartX(i);
    case cKartaProbPowtorz:
        return SredniaPowtorzen(karta, i);
    default:
        return karta.wartY(i);
    }
}

// Fills in the sample skewness and excess kurtosis, both corrected for n. For the values 1, 2, 3,
// 4 the mean is 2.5, s² is 5/3 and the sum of z⁴ is 3.69, so the kurtosis is 20/6 * 3.69 - 27/2 =
// -1.2.
void ksztalt(const TLomiraV& karta, const OpcjeKart& opcje, StatystykaKarty& k) {
    const long double n = k.n;
    // Without spread there is no z to form, so both measures stay 0.
    if (k.odchyl <= 0)
        return;
    long double z3 = 0;
    long double z4 = 0;
    for (int i = 1; i <= k.n; ++i) {
        const long double z = (wartosc(karta, i, opcje) - k.srednia) / k.odchyl;
        z3 += z * z * z;
        z4 += z * z * z * z;
    }
    // The divisor holds n - 2, and the one for kurtosis also n - 3, so shorter series keep 0
    // instead of dividing by zero.
    if (k.n >= 3)
        k.skosnosc = static_cast<double>(n / ((n - 1) * (n - 2)) * z3);
    if (k.n >= 4)
        k.kurtoza = static_cast<double>(n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * z4 -
                                        3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3)));
}

StatystykaKarty kolumna(TLomiraV& karta, const OpcjeKart& opcje, const TestProbabilities& p) {
    StatystykaKarty k;
    if (!Obliczenie_karty(karta, opcje))
        return k;
    k.obliczona = true;
    k.n = karta.ile();
    k.srednia = karta.srednia;
    k.odchyl = karta.odchyl;
    k.wzorzec = karta.WartNorm.srednia1;
    k.tKrytWlasne = TKrytT(p.t, k.n - 1);
    k.zmiennosc = k.srednia > 0 ? k.odchyl / k.srednia * 100 : 0.0;
    k.przedzialUfnosci = karta.typ_danych == cKartaProbPowtorz
                             ? karta.przedz_ufn
                             : k.tKrytWlasne * k.odchyl / std::sqrt(static_cast<double>(k.n));
    // For n = 4, mean 10.5, P = 10 and s = 0.5 this gives 2 * 0.5 / 0.5 = 2, which is on the scale
    // of tKrytWlasne. It stays 0 when s is 0.
    if (k.odchyl > 0)
        k.bladSystematyczny =
            std::sqrt(static_cast<double>(k.n)) * std::fabs(k.srednia - k.wzorzec) / k.odchyl;
    ksztalt(karta, opcje, k);
    return k;
}

} // namespace

Result<std::vector<StatystykaKarty>> StatystykiKart(const std::vector<TLomiraV*>& karty,
                                                    const OpcjeKart& opcje,
                                                    const TestProbabilities& poziomy) {
    using Wynik = Result<std::vector<StatystykaKarty>>;
    std::vector<StatystykaKarty> kolumny;
    for (TLomiraV* karta : karty)
        kolumny.push_back(kolumna(*karta, opcje, poziomy));
    // With no computed first card there is nothing to compare with; the columns go back with their
    // comparison fields empty.
    if (kolumny.empty() || !kolumny.front().obliczona)
        return kolumny;
    // This reference stays valid because the vector no longer grows after this point.
    const StatystykaKarty& pierwsza = kolumny.front();
    const double v1 = pierwsza.odchyl * pierwsza.odchyl;
    for (std::size_t j = 1; j < kolumny.size(); ++j) {
        StatystykaKarty& k = kolumny[j];
        if (!k.obliczona)
            continue;
        const double vk = k.odchyl * k.odchyl;
        // A plain average of the two variances, not weighted by the number of measurements.
        k.sredniaWariancja = (v1 + vk) / 2;
        // Set anew for each card, so nothing done to them in one pass reaches the next.
        int nu1 = pierwsza.n - 1;
        int nu2 = k.n - 1;
        const Result<double> f = FRatio(nu1, nu2, v1, vk);
        if (!f)
            return Wynik::failure(f.error());
        k.f = *f;
        const Result<double> fKryt = FKrytAnyDegrees(poziomy.f, nu1, nu2);
        if (!fKryt)
            return Wynik::failure(fKryt.error());
        k.fKryt = *fKryt;
        double wspolna = 0;
        const Result<double> t =
            TDwochSrednich(pierwsza.n, k.n, wspolna, pierwsza.srednia, k.srednia, v1, vk);
        if (!t)
            return Wynik::failure(t.error());
        k.t = *t;
        // The two samples share n1 + n2 - 2 degrees of freedom: cards of 20 and 15 points give 33.
        k.tKryt = TKrytT(poziomy.t, pierwsza.n + k.n - 2);
    }
    return kolumny;
}

} // namespace lomira
