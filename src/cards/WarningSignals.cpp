/*
 * Looks for unusual patterns in the charted values of a card. DaneSygnalow computes the card and
 * extracts parallel lists of values and point numbers together with the limits and the centre
 * line. PunktyTestu then slides a window of the test's length over the values and collects the
 * numbers of the points that its rule reports. The rules work on positions in the list, so skipped
 * points do not break a run: the neighbours on either side count as consecutive.
 */
#include "cards/WarningSignals.h"

#include "cards/BlankCard.h"
#include "cards/CardComputation.h"
#include "cards/CardLimits.h"
#include "cards/RangeCard.h"
#include "cards/RepeatedSamplesCard.h"

#include <algorithm>
#include <functional>

namespace lomira {

namespace {

// Indices into the card's values.
using Okno = std::vector<std::size_t>;
// The indices of a window that fire the test; none when it does not fire.
using Regula = std::function<Okno(const std::vector<double>& x, std::size_t j, std::size_t k)>;

// The positions of a whole window of k values from j, for rules where every point takes part in
// the signal.
Okno calyPrzedzial(std::size_t j, std::size_t k) {
    Okno o;
    for (std::size_t i = j; i < j + k; ++i)
        o.push_back(i);
    return o;
}

// A single value that does not meet the condition cancels the whole window.
Okno jesliWszystkie(const std::vector<double>& x, std::size_t j, std::size_t k,
                    const std::function<bool(double)>& warunek) {
    for (std::size_t i = j; i < j + k; ++i)
        if (!warunek(x[i]))
            return {};
    return calyPrzedzial(j, k);
}

// A window of k values has k - 1 neighbouring pairs. With a strict comparison two equal neighbours
// end the run.
Okno poKolei(const std::vector<double>& x, std::size_t j, std::size_t k,
             const std::function<bool(double, double)>& para) {
    for (std::size_t i = j; i + 1 < j + k; ++i)
        if (!para(x[i], x[i + 1]))
            return {};
    return calyPrzedzial(j, k);
}

// Each inner point must be a strict peak or a strict trough between its neighbours.
Okno przemiennie(const std::vector<double>& x, std::size_t j, std::size_t k) {
    // The first and last points have only one neighbour inside the window and are not tested, so
    // 14 points need 12 alternating turns.
    for (std::size_t i = j + 1; i + 1 < j + k; ++i) {
        const bool szczyt = x[i - 1] < x[i] && x[i] > x[i + 1];
        const bool dolek = x[i - 1] > x[i] && x[i] < x[i + 1];
        if (!szczyt && !dolek)
            return {};
    }
    return calyPrzedzial(j, k);
}

// Reports only the points outside the limits, not the whole window, and only when there are at
// least ile of them. A value exactly on a limit counts as inside.
Okno zaGranicami(const std::vector<double>& x, std::size_t j, std::size_t k, std::size_t ile,
                 double dolna, double gorna) {
    Okno o;
    for (std::size_t i = j; i < j + k; ++i)
        if (x[i] > gorna || x[i] < dolna)
            o.push_back(i);
    return o.size() >= ile ? o : Okno{};
}

// A rule with the window length it has to be called with.
struct Test {
    std::size_t k;
    Regula regula;
};

Test test(int nr, const TDanedoSygnOstrz& d) {
    const double c = d.srednia;
    // Limits are ordered as the cards store them: three lower ones at 1, 2 and 3 SD, then three
    // upper ones. The rules capture copies, so they do not refer back to d.
    const double L1 = d.granice[0], L2 = d.granice[1], L3 = d.granice[2];
    const double U1 = d.granice[3], U2 = d.granice[4], U3 = d.granice[5];
    switch (nr) {
    case 1:
        return {1, [=](const auto& x, auto j, auto k) { return zaGranicami(x, j, k, 1, L3, U3); }};
    case 2:
        return {9, [=](const auto& x, auto j, auto k) {
                    // Tries the side above the centre first, then the side below. A value equal to
                    // the centre line belongs to neither and breaks the run.
                    Okno o = jesliWszystkie(x, j, k, [c](double v) { return v > c; });
                    return o.empty() ? jesliWszystkie(x, j, k, [c](double v) { return v < c; }) : o;
                }};
    case 3:
        return {6, [](const auto& x, auto j, auto k) {
                    Okno o = poKolei(x, j, k, std::greater<double>());
                    return o.empty() ? poKolei(x, j, k, std::less<double>()) : o;
                }};
    case 4:
        return {14, przemiennie};
    case 5:
        return {3, [=](const auto& x, auto j, auto k) { return zaGranicami(x, j, k, 2, L2, U2); }};
    case 6:
        return {5, [=](const auto& x, auto j, auto k) { return zaGranicami(x, j, k, 4, L2, U2); }};
    case 7:
        return {15, [=](const auto& x, auto j, auto k) {
                    return jesliWszystkie(x, j, k, [=](double v) { return L1 < v && v < U1; });
                }};
    // Any number outside 1 to 7 ends up here, so the test number is not checked at this point.
    default:
        return {8, [=](const auto& x, auto j, auto k) {
                    return jesliWszystkie(x, j, k, [=](double v) { return v > U1 || v < L1; });
                }};
    }
}

std::vector<int> wszystkiePunkty(const TLomiraV& karta) {
    std::vector<int> nry;
    for (int i = 1; i <= karta.ile(); ++i)
        nry.push_back(i);
    return nry;
}

// The value must be on the same scale as the limits, so a blank card switches between signal and
// concentration just as its chart does. A repeated-samples point is judged by its mean, which is 0
// when all its repeats are rejected.
double wartoscKarty(const TLomiraV& karta, TZakresy zakres, int i, const OpcjeKart& opcje) {
    switch (karta.typ_danych) {
    case cKartaProbSlepych:
        return KPS_na_wykresie_absorb(karta, opcje) ? karta.Punkt(i).wart_y : karta.Punkt(i).wart_x;
    case cKartaZakresu:
        return karta.WartZ(zakres, i);
    case cKartaProbPowtorz:
        return SredniaPowtorzen(karta, i);
    default:
        return karta.Punkt(i).wart_y;
    }
}

} // namespace

QString NazwaTestu(int test) {
    static const std::array<QString, kLiczbaTestow> nazwy{
        QStringLiteral("Jeden wynik leży poza granicą dopuszczalną"),
        QStringLiteral("Dziewięć kolejnych wyników po tej samej stronie średniej"),
        QStringLiteral("Sześć kolejnych wyników stale rosnących lub malejących"),
        QStringLiteral("Czternaście wyników po kolei przemiennie rosnących i malejących"),
        QStringLiteral("Dwa wyniki z trzech kolejnych leżą poza granicami ostrzegawczymi"),
        QStringLiteral("Cztery z pięciu kolejnych wyników leżących poza  granicą ostrzegawczą"),
        QStringLiteral(
            "Piętnaście kolejnych wyników w strefie C powyżej lub poniżej linii centralnej"),
        QStringLiteral("Osiem kolejnych wyników po obu stronach średniej lecz żaden w strefie C"),
    };
    // Tests are numbered from 1, and a number out of range makes at() throw.
    return nazwy.at(static_cast<std::size_t>(test - 1));
}

Tlicznik PunktyTestu(int nr, const TDanedoSygnOstrz& dane) {
    const Test t = test(nr, dane);
    Tlicznik licznik;
    // Adding to j instead of subtracting from the size avoids unsigned wrap-around when there are
    // fewer values than k; the loop then does not run. Ten values and a window of nine give starts
    // 0 and 1.
    for (std::size_t j = 0; j + t.k <= dane.wart.size(); ++j)
        for (const std::size_t i : t.regula(dane.wart, j, t.k))
            licznik.insert(dane.nry.at(i));
    return licznik;
}

QString WynikTestu(int ile) {
    return ile > 0 ? QStringLiteral("       +    (%1)").arg(ile) : QStringLiteral("       -");
}

Result<TDanedoSygnOstrz> DaneSygnalow(TLomiraV& karta, TZakresy zakres, const OpcjeKart& opcje) {
    // The range has to be chosen before the computation, since the limits copied below are those
    // of the last computed range.
    karta.Srodowisko().biezacyZakres = zakres;
    if (Status obliczona = Obliczenie_karty(karta, opcje); !obliczona)
        return Result<TDanedoSygnOstrz>::failure(obliczona.error());
    TDanedoSygnOstrz dane;
    dane.granice = karta.granice;
    dane.srednia = LiniaCentralna(karta, zakres);
    // A rejected value of a range is out of that range's card, so it fires no test either.
    dane.nry =
        karta.typ_danych == cKartaZakresu ? PunktyZakresu(karta, zakres) : wszystkiePunkty(karta);
    // Filling wart in the order of nry keeps both lists in step, which PunktyTestu relies on to
    // turn positions into point numbers.
    for (const int i : dane.nry)
        dane.wart.push_back(wartoscKarty(karta, zakres, i, opcje));
    return dane;
}

} // namespace lomira
