/*
 * Turns a control card into chart content: series, limit lines, titles, point dates, axis ranges
 * and an optional value table, with no drawing of its own. The mean, range and r builders run the
 * card's computation first, because the means and limits they read afterwards belong to the card;
 * the CUSUM builder does so for every card except a CUSUM study. A refused card type or a failed
 * computation comes back as the Result's error before any content is built. The helpers share one
 * point order, so values, dates and table cells with the same position describe the same point.
 * The content holds a pointer into the card's own scale records, so the card must outlive it.
 */
#include "charts/study/CardChartContent.h"

#include "cards/BlankCard.h"
#include "cards/CardComputation.h"
#include "cards/CardLimits.h"
#include "cards/ChartFactors.h"
#include "cards/CusumCard.h"
#include "cards/RepeatedSamplesCard.h"
#include "charts/study/StudyChartTexts.h"
#include "model/TLomiraV.h"

#include <algorithm>
#include <cmath>

namespace lomira {

namespace {

// Background colours of the marks of series i (the card itself is series 1).
const QColor& kolorSerii(int i) {
    // Static because the function returns a reference into the array. The index wraps at eight, so
    // series 1 is red and series 9 (9 % 8 = 1) is red again; i must not be negative.
    static const QColor kolory[8] = {Qt::blue,      Qt::red,    Qt::yellow, QColor(0x80, 0, 0),
                                     Qt::darkGreen, Qt::yellow, Qt::black,  Qt::blue};
    return kolory[i % 8];
}

// The card's own options win when it is flagged as having them, otherwise the program-wide ones
// apply. Reading options through this function keeps one chart from mixing the two sets.
const TopcjeWykrShew& opcjeWykresu(const TLomiraV& karta) {
    return karta.nietypowe_opcje_shewh ? karta.Wewn_Opcje_wykr_shewh
                                       : karta.Srodowisko().opcjeWykrShew;
}

// Only an analytical-range card follows the environment's current range. Other cards get zDolny,
// which also picks their slot in karta.Skala.
TZakresy zakresKarty(const TLomiraV& karta) {
    return karta.typ_danych == cKartaZakresu ? karta.Srodowisko().biezacyZakres : zDolny;
}

// The charted values of a card, in the order of the chart's points.
std::vector<double> wartosciKarty(const TLomiraV& karta, const OpcjeKart& opcje) {
    std::vector<double> v;
    const TZakresy zakres = zakresKarty(karta);
    // Rejected points are skipped here: k counts the accepted points of the range and
    // NastepnyNieOdrzuc turns k into the point's number in the card. The other card types below
    // chart all their points.
    if (karta.typ_danych == cKartaZakresu) {
        for (int k = 1; k <= karta.IleNieOdrzuc(zakres); ++k)
            v.push_back(karta.WartZ(zakres, karta.NastepnyNieOdrzuc(k, zakres)));
        return v;
    }
    for (int i = 1; i <= karta.ile(); ++i) {
        switch (karta.typ_danych) {
        // The choice between wart_y and wart_x uses the same test as liniaSrodkowa, so the points
        // and the centre line stay in the same quantity.
        case cKartaProbSlepych:
            v.push_back(KPS_na_wykresie_absorb(karta, opcje) ? karta.Punkt(i).wart_y
                                                             : karta.Punkt(i).wart_x);
            break;
        case cKartaProbPowtorz:
            v.push_back(SredniaPowtorzen(karta, i));
            break;
        case cKartaOdzysku:
            v.push_back(karta.SredniOdzysk(i));
            break;
        default:
            v.push_back(karta.Punkt(i).wart_y);
        }
    }
    return v;
}

// Must walk the points exactly as wartosciKarty does, since position k here supplies the date for
// value k there. If accepted points of a range are 1, 3 and 4, the result is 1, 3, 4 while the
// chart still places them at x = 1, 2, 3.
std::vector<int> numeryPunktow(const TLomiraV& karta) {
    std::vector<int> n;
    const TZakresy zakres = zakresKarty(karta);
    const int ile = karta.typ_danych == cKartaZakresu ? karta.IleNieOdrzuc(zakres) : karta.ile();
    for (int k = 1; k <= ile; ++k)
        n.push_back(karta.typ_danych == cKartaZakresu ? karta.NastepnyNieOdrzuc(k, zakres) : k);
    return n;
}

SeriaWykresu seria(const QString& tytul, const std::vector<double>& wartosci, bool linia,
                   const ZnaczekSerii& znaczek) {
    SeriaWykresu s{tytul, {}, linia, znaczek, 1};
    // The x coordinate is the position in the series, counted from 1, not the point's number in
    // the card; the axis limits in this file start at 1 to match.
    for (std::size_t i = 0; i < wartosci.size(); ++i)
        s.punkty.emplace_back(static_cast<double>(i + 1), wartosci[i]);
    return s;
}

ZnaczekSerii znaczekKarty(int i) {
    return ZnaczekSerii{KsztaltZnaczka::Kolo, kolorSerii(i), Qt::black, 10};
}

// Restored defaults mark the card's own series (a = 0) with squares, the others with circles.
ZnaczekSerii znaczekDomyslnyKarty(int a) {
    return ZnaczekSerii{a == 0 ? KsztaltZnaczka::Kwadrat : KsztaltZnaczka::Kolo, kolorSerii(a),
                        Qt::black, 10};
}

// The heading of a card chart leaves out the date when the options say so.
QStringList tytulKarty(const TLomiraV& karta, QStringList linie) {
    // The placeholder has to go before LinieTytulu processes the lines. The list is taken by
    // value, so the titles stored in the card keep it.
    if (!opcjeWykresu(karta).data_w_naglowku)
        for (QString& linia : linie)
            linia.remove(QStringLiteral("<data>"));
    return LinieTytulu(karta, linie);
}

// Gives one entry per number. An invalid date becomes an empty string instead of being dropped, so
// later dates do not shift to the wrong points.
QStringList datyPunktow(const TLomiraV& karta, const std::vector<int>& numery) {
    QStringList daty;
    for (const int i : numery)
        daty << karta.Punkt(i).data.date().toString(karta.Srodowisko().formatDaty).trimmed();
    return daty;
}

// Rows under a card chart, ten points a block: the point numbers and the values.
TabelaWartosci tabelaKarty(const std::vector<double>& wartosci, QChar sep) {
    TabelaWartosci t;
    t.wBloku = 10;
    QStringList numery;
    QStringList komorki;
    for (std::size_t i = 0; i < wartosci.size(); ++i) {
        numery << QString::number(i + 1);
        komorki << KomorkaTabeli(wartosci[i], sep);
    }
    t.naglowki << QStringLiteral("Nr") << QStringLiteral("Wartość");
    t.wiersze << numery << komorki;
    return t;
}

// A card's scale before the automatic step: the centre ± 3.5 spreads, widened to the data.
void zakresKartyY(SkalowanieOsi& skala, const std::vector<double>& wartosci, double srodek,
                  double odchyl) {
    // With a centre of 10 and a spread of 2 the axis starts as 3 to 17; a value of 18.2 then moves
    // only the upper end, to 18.2.
    skala.minY = srodek - 3.5 * odchyl;
    skala.maxY = srodek + 3.5 * odchyl;
    for (const double v : wartosci) {
        skala.minY = std::min(skala.minY, v);
        skala.maxY = std::max(skala.maxY, v);
    }
    skala.numeryPunktow = true;
    skala.minX = 1;
    // With no values the size is 0, which would put the right end left of minX; the lower bound of
    // 1 prevents that.
    skala.maxX = std::max<double>(1, static_cast<double>(wartosci.size()));
    skala.krokX = KrokNumerowPunktow(static_cast<int>(wartosci.size()));
}

// The order of the tests matters: an accepted norm replaces the computed mean on every card type,
// and only without one does a blank card shown in absorbance use its separate mean.
double liniaSrodkowa(const TLomiraV& karta, const OpcjeKart& opcje) {
    if (karta.WartNorm.przyjete)
        return LiniaCentralna(karta, zakresKarty(karta));
    if (karta.typ_danych == cKartaProbSlepych && KPS_na_wykresie_absorb(karta, opcje))
        return karta.srednia_absorb;
    return karta.srednia;
}

// The centre line and the lower and upper lines of the three levels, as the options show.
std::vector<LiniaWykresu> linieGraniczne(const TLomiraV& karta, double srodek) {
    const TopcjeWykrShew& o = opcjeWykresu(karta);
    std::vector<LiniaWykresu> linie;
    LiniaWykresu srednia;
    srednia.tytul = QStringLiteral("Średnia");
    srednia.wartosc = srodek;
    srednia.kolor = Qt::black;
    srednia.tytulWidoczny = false;
    srednia.widoczna = o.rysuj_srednia;
    srednia.etykieta = o.rysuj_wartosc_sredniej;
    // The centre line must stay first, and hidden lines are still added with their flag off.
    // WykresBadania::OpcjeZWykresu reads visibility back by position: 0 is the centre, 2l - 1 the
    // lower and 2l the upper line of level l, seven lines in all.
    srednia.komaEtykiety = -1;
    linie.push_back(srednia);
    const QColor kolory[3] = {Qt::blue, Qt::darkGreen, Qt::red};
    for (int l = 1; l <= 3; ++l) {
        for (const bool gorna : {false, true}) {
            LiniaWykresu g;
            const QString nazwa = gorna ? o.opis_gorny[l - 1] : o.opis_dolny[l - 1];
            // A level without a name still gets a title such as "-2 SD" to identify the line, but
            // tytulWidoczny below keeps that substitute off the chart.
            g.tytul =
                nazwa.isEmpty() ? QStringLiteral("%1%2 SD").arg(gorna ? '+' : '-').arg(l) : nazwa;
            g.tytulWidoczny = !nazwa.isEmpty();
            // The limits are stored as three lower ones followed by three upper ones: level 2
            // reads index 1 for the lower line and index 4 for the upper.
            g.wartosc = karta.granice.at(static_cast<std::size_t>(gorna ? l + 2 : l - 1));
            g.kolor = kolory[l - 1];
            g.widoczna = o.rysuj_odchyl[l - 1];
            g.polozenie = o.polozenie;
            g.rozmiarTytulu = 9;
            g.rozmiarEtykiety = 8;
            g.etykieta = o.rysuj_wartosci_granic;
            g.komaEtykiety = -1;
            linie.push_back(g);
        }
    }
    return linie;
}

// The range chart and the r card colour the same levels differently: level 2 is blue here and dark
// green in kolorPoziomuKartyR. An unlisted level is gray here, blue there.
QColor kolorPoziomuRozstepu(int poziom) {
    switch (poziom) {
    case 1:
        return Qt::darkGreen;
    case 2:
        return Qt::blue;
    case 3:
        return Qt::red;
    default:
        return Qt::gray;
    }
}

QColor kolorPoziomuKartyR(int poziom) {
    return poziom == 2 ? QColor(Qt::darkGreen) : poziom == 3 ? QColor(Qt::red) : QColor(Qt::blue);
}

// The card's flag decides between per cent and absolute ranges for the whole series, so the two
// are never mixed within one chart.
std::vector<double> rozstepy(const TLomiraV& karta, const OpcjeKart& opcje) {
    std::vector<double> r;
    for (int i = 1; i <= karta.ile(); ++i)
        r.push_back(karta.RozstepProcnaWykr ? RozstepProc(karta, i, opcje)
                                            : RozstepAbs(karta, i, opcje));
    return r;
}

// The card type is checked before the computation, so a card of another type is refused without
// being recomputed.
Status obliczPowtorzone(TLomiraV& karta, const OpcjeKart& opcje) {
    if (karta.typ_danych != cKartaProbPowtorz)
        return Status::failure(QStringLiteral("Wykres rozstępów ma tylko karta prób powtórzonych"));
    return Obliczenie_karty(karta, opcje);
}

QChar separator(const TLomiraV& karta) {
    return karta.Srodowisko().regresja.decimalSeparator;
}

} // namespace

Result<TrescWykresu> TrescKarty(TLomiraV& karta, const OpcjeKart& opcje,
                                const std::vector<const TLomiraV*>& porownywane,
                                bool zWartosciami) {
    // Must precede everything below: the limits, the centre line and the axis range are read from
    // the card after this call.
    if (const Status s = Obliczenie_karty(karta, opcje); !s)
        return Result<TrescWykresu>::failure(s.error());
    TrescWykresu tresc;
    tresc.rodzaj = RodzajWykresu::Karta;
    tresc.plikUstawien = QStringLiteral("wykrshew.ini");
    tresc.edytorDaty = true;
    tresc.edytorGranice = true;
    const std::vector<double> wartosci = wartosciKarty(karta, opcje);
    tresc.serie.push_back(seria(QStringLiteral("Podstawowa"), wartosci, true, znaczekKarty(1)));
    // Only the main card is computed here; compared cards are read as they stand, and their
    // pointers must not be null. They are drawn without a joining line and coloured from series 2
    // on.
    for (std::size_t k = 0; k < porownywane.size(); ++k) {
        const TLomiraV& inna = *porownywane[k];
        tresc.serie.push_back(seria(inna.LiniaInf(false).trimmed(), wartosciKarty(inna, opcje),
                                    false, znaczekKarty(static_cast<int>(k) + 2)));
    }
    // This callback counts series from 0, while znaczekKarty counts the card itself as 1.
    // Restoring defaults therefore gives the card's own series a blue square, where it started as
    // a red circle.
    tresc.znaczekDomyslny = znaczekDomyslnyKarty;
    const double srodek = liniaSrodkowa(karta, opcje);
    tresc.linie = linieGraniczne(karta, srodek);
    tresc.tytul = tytulKarty(karta, karta.TytulWykrP);
    tresc.tytulOsiY = TytulOsiPionowej(karta, karta.Tytul_osi_Y());
    tresc.tytulOsiX = karta.ParseToken(karta.Tytul_osi_X());
    if (karta.typ_danych != cKartaOdzysku) {
        tresc.daty = datyPunktow(karta, numeryPunktow(karta));
        tresc.datyWidoczne = opcjeWykresu(karta).daty_na_osi_x;
    }
    // A pointer, not a copy: WykresBadania applies this record to the axes and may store the
    // edited scale back into it, which is how a change reaches the card.
    tresc.skalaBadania = &karta.Skala.at(static_cast<std::size_t>(zakresKarty(karta)));
    // Index 3 is the upper line of level 1, so its distance from the centre is one spread. A
    // centre of 10 with that line at 10.4 gives 0.4 and an axis of 8.6 to 11.4 before widening.
    zakresKartyY(tresc.skala, wartosci, srodek, karta.granice[3] - srodek);
    if (zWartosciami)
        tresc.tabela = tabelaKarty(wartosci, separator(karta));
    return tresc;
}

Result<TrescWykresu> TrescRozstepu(TLomiraV& karta, const OpcjeKart& opcje, bool zWartosciami) {
    if (const Status s = obliczPowtorzone(karta, opcje); !s)
        return Result<TrescWykresu>::failure(s.error());
    TrescWykresu tresc;
    tresc.rodzaj = RodzajWykresu::Rozstep;
    // For this chart kind WykresBadania loads the settings without the extra lines, so the limit
    // lines set below come from the card and are not replaced by those in the file.
    tresc.plikUstawien = QStringLiteral("rozstepy.ini");
    tresc.edytorDaty = true;
    const std::vector<double> r = rozstepy(karta, opcje);
    tresc.serie.push_back(seria(QStringLiteral("Podstawowa"), r, true, znaczekKarty(1)));
    tresc.znaczekDomyslny = znaczekDomyslnyKarty;
    const bool etykiety = opcjeWykresu(karta).rysuj_wartosci_granic;
    for (const TGraniceRozstepu& g : karta.GraniceRozstepu) {
        LiniaWykresu l;
        l.tytul = g.nazwa;
        l.wartosc = g.wartosc;
        l.kolor = kolorPoziomuRozstepu(g.x_odchyl);
        l.etykieta = etykiety;
        l.komaEtykiety = 2;
        tresc.linie.push_back(l);
    }
    tresc.tytul = tytulKarty(karta, karta.TytulWykr2);
    tresc.tytulOsiY = TytulOsiPionowej(karta, karta.Tytul_osi_Y2());
    tresc.tytulOsiX = karta.ParseToken(karta.Tytul_osi_X2());
    tresc.daty = datyPunktow(karta, numeryPunktow(karta));
    tresc.datyWidoczne = opcjeWykresu(karta).daty_na_osi_x;
    // The second scale record belongs to the ranges, so editing this axis leaves the mean chart's
    // scale alone. TrescKartyR uses the same record.
    tresc.skalaBadania = &karta.Skala[1];
    zakresKartyY(tresc.skala, r, 0, D4(2) * karta.Rproc);
    if (zWartosciami)
        tresc.tabela = tabelaKarty(r, separator(karta));
    return tresc;
}

double KrokNumerowPunktow(int ile) {
    constexpr int kNumerowNaOsi = 25;
    // The first step whose 25 numbers cover the count wins: 25 points give 1, 26 give 2, 60 give
    // 5. Above 1250 points the step stays at 100.
    for (const double krok : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0})
        if (ile <= krok * kNumerowNaOsi)
            return krok;
    return 100;
}

SkalowanieOsi SkalaCusum(double smin, double smax) {
    // Zero is always brought inside the range so that the centre line of the sums is on the axis,
    // even when all sums lie on one side of it.
    smin = std::min(0.0, smin);
    smax = std::max(0.0, smax);
    const double r = smax - smin;
    const double krok = r < 10 ? 1 : r < 50 ? 5 : r < 100 ? 10 : 50;
    SkalowanieOsi s;
    s.stalaY = true;
    s.krokY = krok;
    // Rounding to the nearest step may land inside the one-step margin, and the loops then move
    // the end outwards. For sums from -3 to 12 the step is 5: the start is -10, while the stop
    // rounds from 17 to 15 and is pushed to 20.
    s.startY = std::round((smin - krok) / krok) * krok;
    while (smin - krok < s.startY)
        s.startY -= krok;
    s.stopY = std::round((smax + krok) / krok) * krok;
    while (s.stopY < smax + krok)
        s.stopY += krok;
    const double krokow = (s.stopY - s.startY) / krok;
    // Fewer divisions between main steps as the axis gets more of them. The -10 to 20 axis with
    // step 5 has 6 steps and takes 1; all-zero sums give -1 to 1, 2 steps, and take 5.
    s.drugorzedneY = (krokow > 4 && krokow < 10) ? 1 : krokow >= 10 ? 0 : 5;
    s.minY = s.startY;
    s.maxY = s.stopY;
    return s;
}

Result<TrescWykresu> TrescCusum(TLomiraV& karta, const OpcjeKart& opcje, TZakresy zakres,
                                bool zWartosciami) {
    if (!MaCusum(karta.typ_danych))
        return Result<TrescWykresu>::failure(QStringLiteral("Ta karta nie ma wykresu CUSUM"));
    if (karta.ile() <= 2)
        return Result<TrescWykresu>::failure(
            QStringLiteral("Wykres CUSUM wymaga więcej niż dwóch pomiarów"));
    // The range is set before the computation because the range helpers read it from the
    // environment. It stays at zakres after the call, so later charts of the card follow it. A
    // CUSUM study skips both steps.
    if (karta.typ_danych != cCusum) {
        karta.Srodowisko().biezacyZakres = zakres;
        if (const Status s = Obliczenie_karty(karta, opcje); !s)
            return Result<TrescWykresu>::failure(s.error());
    }
    const std::vector<double> sumy = SumyCusum(karta, zakres, opcje);
    TrescWykresu tresc;
    tresc.rodzaj = RodzajWykresu::Cusum;
    tresc.plikUstawien = QStringLiteral("wykr_cus.ini");
    tresc.edytorKorytarz = true;
    tresc.serie.push_back(seria(QStringLiteral("Podstawowa"), sumy, true,
                                ZnaczekSerii{KsztaltZnaczka::Kwadrat, Qt::blue, Qt::blue, 10}));
    LiniaWykresu zero;
    zero.tytul = QStringLiteral("Średnia");
    zero.kolor = Qt::darkGreen;
    zero.tytulWidoczny = false;
    tresc.linie.push_back(zero);
    // A CUSUM study's own chart takes the first title page, any other card's CUSUM the second.
    const bool wlasny = karta.typ_danych == cCusum;
    tresc.tytul = LinieTytulu(karta, wlasny ? karta.TytulWykrP : karta.TytulWykr2);
    tresc.tytulOsiY = TytulOsiPionowej(karta, wlasny ? karta.Tytul_osi_Y() : karta.Tytul_osi_Y2());
    tresc.tytulOsiX = karta.ParseToken(wlasny ? karta.Tytul_osi_X() : karta.Tytul_osi_X2());
    // Both iterators are dereferenced at once, so SumyCusum must have returned at least one sum.
    const auto [mn, mx] = std::minmax_element(sumy.begin(), sumy.end());
    tresc.skala = SkalaCusum(*mn, *mx);
    tresc.skala.numeryPunktow = true;
    tresc.skala.minX = 1;
    tresc.skala.maxX = static_cast<double>(sumy.size());
    tresc.skala.krokX = KrokNumerowPunktow(static_cast<int>(sumy.size()));
    // CUSUM scales have their own records, one per range, apart from those of the mean chart. A
    // CUSUM study uses the zDolny record whatever zakres was passed.
    tresc.skalaBadania = &karta.Skala_Cusum_kart.at(
        static_cast<std::size_t>(karta.typ_danych == cCusum ? zDolny : zakres));
    if (zWartosciami)
        tresc.tabela = tabelaKarty(sumy, separator(karta));
    return tresc;
}

Result<TrescWykresu> TrescKartyR(TLomiraV& karta, const OpcjeKart& opcje) {
    if (const Status s = obliczPowtorzone(karta, opcje); !s)
        return Result<TrescWykresu>::failure(s.error());
    TrescWykresu tresc;
    tresc.rodzaj = RodzajWykresu::KartaR;
    tresc.plikUstawien = QStringLiteral("rozstepy.ini");
    const std::vector<double> r = rozstepy(karta, opcje);
    SeriaWykresu s = seria(QStringLiteral("Podstawowa"), r, true, znaczekKarty(1));
    s.gruboscLinii = 3;
    tresc.serie.push_back(s);
    tresc.znaczekDomyslny = znaczekDomyslnyKarty;
    const auto linia = [](const QString& nazwa, double wartosc, int poziom) {
        LiniaWykresu l;
        l.tytul = nazwa;
        l.wartosc = wartosc;
        l.kolor = kolorPoziomuKartyR(poziom);
        l.grubosc = 3;
        return l;
    };
    for (const TGraniceRozstepu& g : karta.GraniceRozstepu)
        tresc.linie.push_back(linia(g.nazwa, g.wartosc, g.x_odchyl));
    // Added after the card's own limits, as level 2, which draws it in dark green like any other
    // level 2 line of this card.
    tresc.linie.push_back(linia(QStringLiteral("linia ostrzegawcza"),
                                MnoznikOstrzegawczyKartyR() * RprocSr(karta, opcje), 2));
    tresc.tytulOsiX = karta.ParseToken(karta.Tytul_osi_X());
    tresc.tytulOsiY = TytulOsiPionowej(karta, karta.Tytul_osi_Y2());
    tresc.daty = datyPunktow(karta, numeryPunktow(karta));
    tresc.datyWidoczne = opcjeWykresu(karta).daty_na_osi_x;
    tresc.skalaBadania = &karta.Skala[1];
    // Set directly instead of through zakresKartyY, which would place the bottom of the axis below
    // zero.
    tresc.skala.minY = 0;
    tresc.skala.maxY = D4(2) * karta.Rproc;
    tresc.skala.numeryPunktow = true;
    tresc.skala.minX = 1;
    tresc.skala.maxX = static_cast<double>(r.size());
    // The step is at least 2 here: 20 points are numbered by 2 although KrokNumerowPunktow gives
    // 1, while 60 points keep its 5.
    tresc.skala.krokX = std::max(2.0, KrokNumerowPunktow(static_cast<int>(r.size())));
    return tresc;
}

} // namespace lomira
