/*
 * Computes a card whose points are groups of repeats: a chart of the group means and a chart of
 * the ranges within the groups. Oblicz_proby_powt first takes statistics of the means, then
 * gathers the ranges and the repeatability SD in one loop, and finally rebuilds the list of range
 * lines from those results. Accepted normative values replace the card's own ones separately for
 * each chart. The small helpers for means and ranges work straight from the readings and can be
 * used before the card is computed.
 */
#include "cards/RepeatedSamplesCard.h"

#include "cards/ChartFactors.h"
#include "cards/SeriesStatistics.h"
#include "stats/StudentT.h"

#include <algorithm>
#include <cmath>

namespace lomira {

namespace {

// Rejected repeats are included, so they still count in the range and the repeat SD although
// SredniaPowtorzen leaves them out.
std::vector<double> powtorzenia(const TLomiraV& karta, int i) {
    std::vector<double> v;
    for (int k = 1; k <= karta.ilepowt(); ++k)
        v.push_back(karta.Punkt(i).wartosc(k));
    return v;
}

// The SD of all n repeats around the mean of those not rejected.
double odchyleniePowtorzen(const TLomiraV& karta, int i) {
    const double srednia = SredniaPowtorzen(karta, i);
    double suma = 0;
    for (const double v : powtorzenia(karta, i))
        suma += (v - srednia) * (v - srednia);
    // Readings 1, 2 and 3 with the last one rejected have the mean 1.5, a sum of squares of 2.75
    // and an SD of about 1.17. At least 2 repeats are needed for the divisor.
    return std::sqrt(suma / (karta.ilepowt() - 1));
}

// A card with its own chart options overrides the shared ones. The flag for the limit at w spreads
// is stored at w - 1.
bool poziomWidoczny(const TLomiraV& karta, int w) {
    const TopcjeWykrShew& opcje = karta.nietypowe_opcje_shewh ? karta.Wewn_Opcje_wykr_shewh
                                                              : karta.Srodowisko().opcjeWykrShew;
    return opcje.rysuj_odchyl[w - 1];
}

void dodajLinie(TLomiraV& karta, const QString& nazwa, double wartosc, int x_odchyl,
                TTypygranic rodzaj) {
    karta.GraniceRozstepu.push_back(TGraniceRozstepu{nazwa, wartosc, x_odchyl, rodzaj});
}

double sredniRozstep(const TLomiraV& karta) {
    return karta.RozstepProcnaWykr ? karta.Rproc : karta.Rbezwzgl;
}

void liniaCentralna(TLomiraV& karta, const OpcjeKart& opcje) {
    if (karta.WartNorm.przyjete_r)
        dodajLinie(karta, QStringLiteral("LC"),
                   Zerowy_srodek_zmienn_rozstepu(karta, opcje) ? 0 : karta.WartNorm.odchyl2, 0,
                   gGorna);
    else
        dodajLinie(karta, QStringLiteral("Średnia"), sredniRozstep(karta), 0, gGorna);
}

// Limits at 2 and 3 spreads of the repeatability around the mean range (or 0).
void granicePowtarzalnosci(TLomiraV& karta, const OpcjeKart& opcje) {
    // The spread of a range is the repeatability SD times the root of n. For n = 2 and an SD of
    // 0.5 it is about 0.71, which puts the limits around 0 at ±1.41 and ±2.12.
    const double pierwiastekN = std::sqrt(static_cast<double>(karta.ilepowt()));
    double rozrzut = pierwiastekN * karta.odchyl_powtarz;
    double srodek = sredniRozstep(karta);
    // In the normative range pair srednia2 is the repeatability SD and odchyl2 the mean range.
    if (karta.WartNorm.przyjete_r) {
        rozrzut = pierwiastekN * karta.WartNorm.srednia2;
        srodek = karta.WartNorm.odchyl2;
        if (!opcje.rozstepBezwzgl || karta.RozstepProcnaWykr)
            srodek = 0;
    } else if (!opcje.rozstepBezwzgl || karta.JedenPoziomRozstepu) {
        srodek = 0;
    }
    karta.R = rozrzut;
    for (const int w : {2, 3}) {
        if (!poziomWidoczny(karta, w))
            continue;
        const bool ostrzegawcza = w == 2;
        dodajLinie(karta,
                   ostrzegawcza ? QStringLiteral("dolna granica ostrzegawcza")
                                : QStringLiteral("dolna granica dopuszczalna"),
                   srodek - w * rozrzut, w, gDolna);
        dodajLinie(karta,
                   ostrzegawcza ? QStringLiteral("górna granica ostrzegawcza")
                                : QStringLiteral("górna granica dopuszczalna"),
                   srodek + w * rozrzut, w, gGorna);
    }
}

// Limits from the factor tables: of a normative sigma, else of the mean range.
void graniceZCzynnikow(TLomiraV& karta) {
    const int n = karta.ilepowt();
    const TWartNormat& norm = karta.WartNorm;
    // D1 and D2 multiply a sigma, D3 and D4 a mean range, so the factor and its base must be
    // switched together. A normative SD of 0 counts as not given and the normative mean range is
    // used.
    const bool zSigma = norm.przyjete_r && norm.srednia2 > 0;
    const double podstawa = !norm.przyjete_r ? sredniRozstep(karta)
                            : zSigma         ? norm.srednia2
                                             : norm.odchyl2;
    // The lower factors are 0 up to n = 6, so a lower line would only lie on zero.
    if (n > 6)
        dodajLinie(karta, QStringLiteral("LCL"), (zSigma ? D1(n) : D3(n)) * podstawa, 3, gDolna);
    dodajLinie(karta, QStringLiteral("UCL"), (zSigma ? D2(n) : D4(n)) * podstawa, 3, gGorna);
}

} // namespace

double SredniaPowtorzen(const TLomiraV& karta, int i) {
    const T1Pomiar& p = karta.Punkt(i);
    double suma = 0;
    int ile = 0;
    for (int k = 1; k <= karta.ilepowt(); ++k) {
        if (!p.odrzuc_odczyt.at(static_cast<std::size_t>(k))) {
            suma += p.wartosc(k);
            ++ile;
        }
    }
    return ile == 0 ? 0 : suma / ile;
}

// Two repeats may give a signed difference, first minus second: 10.1 and 10.4 give -0.3 when
// absolute ranges are off and the card has one level, otherwise 0.3. With more repeats the result
// is the largest minus the smallest and cannot be negative.
double RozstepAbs(const TLomiraV& karta, int i, const OpcjeKart& opcje) {
    const std::vector<double> v = powtorzenia(karta, i);
    if (v.size() <= 2) {
        const double roznica = karta.Punkt(i).wartosc(1) - karta.Punkt(i).wartosc(2);
        const bool bezwzgledny = opcje.rozstepBezwzgl || !karta.JedenPoziomRozstepu;
        return bezwzgledny ? std::fabs(roznica) : roznica;
    }
    const auto [min, max] = std::minmax_element(v.begin(), v.end());
    return *max - *min;
}

double RozstepProc(const TLomiraV& karta, int i, const OpcjeKart& opcje) {
    const double srednia = SredniaPowtorzen(karta, i);
    // A mean of 0, which is also what a point with all repeats rejected has, gives 0 instead of a
    // division by zero.
    return srednia == 0 ? 0 : RozstepAbs(karta, i, opcje) / srednia * 100;
}

// Averages over the points directly, so it does not depend on Rproc having been computed. A card
// without points gives 0.
double RprocSr(const TLomiraV& karta, const OpcjeKart& opcje) {
    if (karta.ile() == 0)
        return 0;
    double suma = 0;
    for (int i = 1; i <= karta.ile(); ++i)
        suma += RozstepProc(karta, i, opcje);
    return suma / karta.ile();
}

bool Zerowy_srodek_zmienn_rozstepu(const TLomiraV& karta, const OpcjeKart& opcje) {
    return opcje.metodaGranicRozstepu == 0 && (!opcje.rozstepBezwzgl || karta.JedenPoziomRozstepu);
}

Status Oblicz_proby_powt(TLomiraV& karta, const OpcjeKart& opcje) {
    karta.srednia = 0;
    karta.odchyl = 0;
    // Must come before n is read, because the repeat SD divides by n - 1.
    if (karta.ilepowt() < 2)
        karta.Setile_powt(2);
    const int n = karta.ilepowt();
    const int m = karta.ile();
    std::vector<double> srednie;
    for (int i = 1; i <= m; ++i)
        srednie.push_back(SredniaPowtorzen(karta, i));
    // Fails for fewer than two points, so the divisions by m and m - 1 below never meet zero.
    const Result<StatystykaSerii> statystyka = ObliczStatystyke(srednie);
    if (!statystyka)
        return Status::failure(statystyka.error());
    karta.MinY = statystyka->min;
    karta.MaxY = statystyka->max;
    karta.sumakw = 0;
    karta.sumaR = 0;
    double sumaRabs = 0;
    double sumaOdchylenPowtorzen = 0;
    for (int i = 1; i <= m; ++i) {
        const double abs = RozstepAbs(karta, i, opcje);
        const double proc = RozstepProc(karta, i, opcje);
        const double r = karta.RozstepProcnaWykr ? proc : abs;
        karta.sumakw += r * r;
        karta.sumaR += proc;
        sumaRabs += abs;
        sumaOdchylenPowtorzen += odchyleniePowtorzen(karta, i);
    }
    // Percentages get the ordinary SD around their mean: 1 and 3 give sqrt((10 - 16 / 2) / 1),
    // about 1.41. The clamp at 0 keeps a rounding error on equal ranges from reaching the square
    // root.
    if (karta.RozstepProcnaWykr)
        karta.odchyl_powtarz =
            std::sqrt(std::max(0.0, (karta.sumakw - karta.sumaR * karta.sumaR / m) / (m - 1)));
    else
        karta.odchyl_powtarz = std::sqrt(karta.sumakw / (n * m));
    karta.suma = statystyka->suma;
    karta.srednia = statystyka->srednia;
    // With more than two repeats this is the average of the SDs within the points, with two it is
    // the SD of the point means.
    karta.odchyl = n > 2 ? sumaOdchylenPowtorzen / m : statystyka->odchyl;
    karta.wariancja = karta.odchyl * karta.odchyl;
    karta.Rproc = karta.sumaR / m;
    karta.Rbezwzgl = sumaRabs / m;

    const double pierwiastekN = std::sqrt(static_cast<double>(n));
    const double srodek = karta.WartNorm.przyjete ? karta.WartNorm.srednia1 : karta.srednia;
    // A normative SD is one of single readings, so it is divided by the root of n for a mean of n.
    // With an SD of 2 and 4 repeats the limits lie 1, 2 and 3 from the centre.
    const double rozrzut = karta.WartNorm.przyjete ? karta.WartNorm.odchyl1 / pierwiastekN
                                                   : karta.odchyl / (c4(n) * pierwiastekN);
    for (int k = 1; k <= 3; ++k) {
        karta.granice.at(static_cast<std::size_t>(k - 1)) = srodek - k * rozrzut;
        karta.granice.at(static_cast<std::size_t>(k + 2)) = srodek + k * rozrzut;
    }
    karta.przedz_ufn =
        pierwiastekN * TKrytT(karta.Srodowisko().regresja.probabilities.t, m - 1) * karta.odchyl;

    // The line helpers append, so a recomputed card would otherwise collect duplicates. They also
    // read the mean ranges and the repeatability SD set above.
    karta.GraniceRozstepu.clear();
    liniaCentralna(karta, opcje);
    if (opcje.rysujGraniceRozstepu) {
        if (opcje.metodaGranicRozstepu == 0)
            granicePowtarzalnosci(karta, opcje);
        else
            graniceZCzynnikow(karta);
    }
    return success();
}

} // namespace lomira
