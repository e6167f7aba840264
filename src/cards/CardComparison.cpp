/*
 * Compares two control cards by their means and their spreads. ObliczSerieKarty runs a card's
 * computation and reduces it to a count, a mean and a variance. PorownajDwieKarty then works on
 * two such summaries alone, without touching the cards, and returns at the first step that fails.
 */
#include "cards/CardComparison.h"

#include "cards/CardComputation.h"
#include "cards/RangeCard.h"
#include "stats/FisherF.h"
#include "stats/StudentT.h"
#include "stats/VarianceTests.h"

#include <cmath>

namespace lomira {

// A variance of zero, below zero or NaN gives 0, so the root is never taken of a negative number.
double SeriaKarty::odchyl() const {
    return wariancja > 0 ? std::sqrt(wariancja) : 0.0;
}

Result<SeriaKarty> ObliczSerieKarty(TLomiraV& karta, TZakresy zakres, const OpcjeKart& opcje) {
    // The range is set before the computation runs, and it remains set even when that computation
    // fails.
    karta.Srodowisko().biezacyZakres = zakres;
    if (const Status obliczona = Obliczenie_karty(karta, opcje); !obliczona)
        return Result<SeriaKarty>::failure(TytulBleduKarty(karta.typ_danych) +
                                           QStringLiteral(": ") + obliczona.error());
    SeriaKarty s;
    // A range card counts only the points of the chosen range; other cards count all their points.
    s.n = karta.typ_danych == cKartaZakresu ? static_cast<int>(PunktyZakresu(karta, zakres).size())
                                            : karta.ile();
    s.srednia = karta.srednia;
    // The variance is squared from the same odchyl that the card holds beside srednia: 0.5 gives
    // 0.25.
    s.wariancja = karta.odchyl * karta.odchyl;
    return s;
}

QString TytulBleduPorownania() {
    return QStringLiteral("Nie można obliczyć F");
}

Result<PorownanieDwochKart> PorownajDwieKarty(const SeriaKarty& pierwsza, const SeriaKarty& druga,
                                              const TestProbabilities& poziomy) {
    using Wynik = Result<PorownanieDwochKart>;
    // When both cards are short, the message names the current one. Past this check each card has
    // at least 1 degree of freedom and the pooled divisor is at least 2.
    if (pierwsza.n < 2 || druga.n < 2)
        return Wynik::failure(
            QStringLiteral("Za mało odczytów: karta %1 ma %2, a potrzeba co najmniej 2.")
                .arg(pierwsza.n < 2 ? QStringLiteral("aktualna") : QStringLiteral("porównywana"))
                .arg(pierwsza.n < 2 ? pierwsza.n : druga.n));
    // Zero spread on either card leaves nothing to compare the other card with; say which.
    if (pierwsza.wariancja <= 0 || druga.wariancja <= 0)
        return Wynik::failure(
            QStringLiteral("dzielenie przez zero: odchylenie standardowe karty %1 jest równe 0")
                .arg(pierwsza.wariancja <= 0 ? QStringLiteral("aktualnej")
                                             : QStringLiteral("porównywanej")));
    PorownanieDwochKart p;
    p.pierwsza = pierwsza;
    p.druga = druga;

    const Result<double> t =
        TDwochSrednich(pierwsza.n, druga.n, p.t.sredniaWspolna, pierwsza.srednia, druga.srednia,
                       pierwsza.wariancja, druga.wariancja);
    if (!t)
        return Wynik::failure(t.error());
    p.t.tObl = *t;
    // Cards of 10 and 12 values give 20 degrees of freedom.
    p.t.stopnie = pierwsza.n + druga.n - 2;
    p.t.tKryt = TKrytT(poziomy.t, p.t.stopnie);
    p.t.zdany = p.t.tObl < p.t.tKryt;

    // The degrees start in card order, 4 and 8 for cards of 5 and 9 values, and go through FRatio
    // before the critical value is looked up with them.
    p.f.nu1 = pierwsza.n - 1;
    p.f.nu2 = druga.n - 1;
    p.f.pierwszaWieksza = pierwsza.wariancja > druga.wariancja;
    const Result<double> f = FRatio(p.f.nu1, p.f.nu2, pierwsza.wariancja, druga.wariancja);
    if (!f)
        return Wynik::failure(f.error());
    p.f.fObl = *f;
    const Result<double> fKryt = FKrytAnyDegrees(poziomy.f, p.f.nu1, p.f.nu2);
    if (!fKryt)
        return Wynik::failure(fKryt.error());
    p.f.fKryt = *fKryt;
    // As in the t test, a result equal to the critical value does not pass.
    p.f.zdany = p.f.fObl < p.f.fKryt;

    // Each variance is weighted by its degrees of freedom: 3 and 5 values with variances 4 and 1
    // give (2*4 + 4*1) / 6 = 2, a common deviation of about 1.41.
    const long double wspolna = ((pierwsza.n - 1) * static_cast<long double>(pierwsza.wariancja) +
                                 (druga.n - 1) * static_cast<long double>(druga.wariancja)) /
                                (pierwsza.n + druga.n - 2);
    p.odchylWspolne = static_cast<double>(std::sqrt(wspolna));
    return p;
}

} // namespace lomira
