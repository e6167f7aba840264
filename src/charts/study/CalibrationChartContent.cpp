/*
 * Builds the content of three charts from one study: the regression curve, the recovery line and
 * the percentage residuals. Each builder first has the study compute its regression and returns a
 * failure if that does not succeed, then fills in the points, axis range, titles and, where asked,
 * the table of values. The curve and corridor functions placed in the content hold a reference to
 * the study and question it when called, so the study must outlive the content and keep the same
 * fit while the chart is in use.
 */
#include "charts/study/CalibrationChartContent.h"

#include "calc/TRegresja.h"
#include "charts/study/StudyChartTexts.h"
#include "model/TLomiraV.h"
#include "stats/StudentT.h"

#include <cmath>

namespace lomira {

namespace {

// In percent. TrescReszt uses it only to decide whether there is anything to show; the plotted
// residuals are not rounded to it.
constexpr double kBrakOdchylenia = 1e-9;

QString plikKrzywej() {
    return QStringLiteral("WYKR_KRZ.INI");
}

// x of point i as the curve was fitted: log10 of the concentration for a logarithmic
// dependence.
double xPunktu(const TLomiraV& badanie, int i) {
    // For a logarithmic dependence the concentration must be above 0; 100 becomes 2.
    const double x = badanie.wartX(i);
    return badanie.ZaleznoscLog ? std::log10(x) : x;
}

// A result that is NaN or infinite comes back as no value, so the caller can tell a gap in the
// curve from a point.
std::function<std::optional<double>(double)> krzywaBadania(const TLomiraV& badanie) {
    return [&badanie](double x) -> std::optional<double> {
        const double y = badanie.oblicz_Y(x);
        return std::isfinite(y) ? std::optional<double>(y) : std::nullopt;
    };
}

// The concentration read from the curve stays in the curve's own x (log10 for a logarithmic
// dependence), the scale the chart's bottom axis shows.
std::function<std::optional<PunktKorytarza>(double, int)> korytarzBadania(TLomiraV& badanie) {
    // Taken once, from the degrees of freedom at the time of building, while the readings below
    // question the study at each call.
    const double t = TKrytT(Tprawd_testu::p95, badanie.nF());
    return [&badanie, t](double y, int m) -> std::optional<PunktKorytarza> {
        // Emptied first, because a message left by an earlier calculation would otherwise look
        // like a failure of this reading. This is why the study cannot be const here.
        badanie.errorstr.clear();
        const double x = badanie.TRegresja::oblicz_X(y);
        if (!badanie.errorstr.isEmpty() || !std::isfinite(x))
            return std::nullopt;
        // The t value times the standard uncertainty for m readings: t = 2 and ustd = 0.05 give
        // 0.1, in the same x scale as the point.
        const double polowa = t * badanie.TRegresja::Delta(y, m, false).ustd;
        if (!std::isfinite(polowa))
            return std::nullopt;
        return PunktKorytarza{x, polowa};
    };
}

// The first point replaces the limits already in skala, so its starting values do not widen the
// range. Points (1, 5) and (3, 2) give x 1..3 and y 2..5; with no points skala is left as it was.
void dopiszZakres(SkalowanieOsi& skala, const std::vector<QPointF>& punkty) {
    bool pierwszy = true;
    for (const QPointF& p : punkty) {
        if (pierwszy) {
            skala.minX = skala.maxX = p.x();
            skala.minY = skala.maxY = p.y();
            pierwszy = false;
            continue;
        }
        skala.minX = std::min(skala.minX, p.x());
        skala.maxX = std::max(skala.maxX, p.x());
        skala.minY = std::min(skala.minY, p.y());
        skala.maxY = std::max(skala.maxY, p.y());
    }
}

QStringList informacje(const TLomiraV& badanie) {
    QString wzor = badanie.zapis_wzoru_ind();
    while (wzor.endsWith(QLatin1Char(' ')))
        wzor.chop(1);
    return {badanie.Okres_badan(), badanie.Substancja(), badanie.nazwisko(), wzor, QString()};
}

// Rows of the table under a regression chart, nine points a block: the numbers, the x values
// and the y values, or one row a reading when the points carry several.
TabelaWartosci tabelaRegresji(const TLomiraV& badanie, const QString& tytulX, const QString& tytulY,
                              const std::function<double(int)>& x,
                              const std::function<double(int, int)>& odczyt) {
    // Headings and rows are parallel lists and must grow together. A study with three readings a
    // point gets five rows: numbers, x values, and readings headed 1, 2 and 3.
    const QChar sep = badanie.Srodowisko().regresja.decimalSeparator;
    TabelaWartosci tabela;
    tabela.wBloku = 9;
    QStringList numery;
    QStringList iksy;
    for (int i = 1; i <= badanie.ile(); ++i) {
        numery << QString::number(i);
        iksy << KomorkaTabeli(x(i), sep);
    }
    tabela.naglowki << QStringLiteral("Parametr / Nr") << tytulX;
    tabela.wiersze << numery << iksy;
    const int powtorzen = badanie.ilepowt();
    // k is the reading number counted from 1; 0 asks for the single value of a point without
    // repeats.
    const auto wiersz = [&](const QString& naglowek, int k) {
        QStringList komorki;
        for (int i = 1; i <= badanie.ile(); ++i)
            komorki << KomorkaTabeli(odczyt(i, k), sep);
        tabela.naglowki << naglowek;
        tabela.wiersze << komorki;
    };
    if (powtorzen <= 1)
        wiersz(tytulY, 0);
    for (int k = 1; powtorzen > 1 && k <= powtorzen; ++k)
        wiersz(QString::number(k), k);
    return tabela;
}

// The general calculation error is swapped for the message about bad regression data, which
// TytulBleduWykresu recognises; other messages pass through unchanged.
Result<TrescWykresu> nieobliczona(const TLomiraV& badanie) {
    return Result<TrescWykresu>::failure(
        badanie.errorstr == BladObliczenRegresji() ? BladDanychRegresji() : badanie.errorstr);
}

// Settings common to the three charts; the builders override what differs, as TrescOdzysku does
// with edytorKorytarz.
TrescWykresu trescRegresji(RodzajWykresu rodzaj, const TLomiraV& badanie) {
    TrescWykresu tresc;
    tresc.rodzaj = rodzaj;
    tresc.polaSkali = rodzaj != RodzajWykresu::Reszty;
    tresc.edytorGranice = true;
    tresc.edytorKorytarz = true;
    tresc.informacje = informacje(badanie);
    return tresc;
}

} // namespace

QString TytulBleduKrzywej(RodzajWykresu rodzaj) {
    return rodzaj == RodzajWykresu::Reszty ? QStringLiteral("Nie można sporządzić wykresu reszt")
                                           : QStringLiteral("Nie można wykonać obliczeń");
}

// The title is chosen by comparing the whole text, so blad has to arrive exactly as the builder
// returned it.
QString TytulBleduWykresu(const QString& tytul, const QString& blad) {
    return blad == BladDanychRegresji() ? QStringLiteral("Błąd") : tytul;
}

Result<TrescWykresu> TrescKrzywej(TLomiraV& badanie, TWariantWzoru wariant,
                                  const std::vector<ParaKorytarza>& paryKorytarza,
                                  bool zWartosciami) {
    if (!badanie.Obliczenie_krzywej(wariant))
        return nieobliczona(badanie);
    TrescWykresu tresc = trescRegresji(RodzajWykresu::Krzywa, badanie);
    tresc.plikUstawien = plikKrzywej();
    SeriaWykresu seria{QStringLiteral("Podstawowa"), {}, true, std::nullopt, 1};
    for (int i = 1; i <= badanie.ile(); ++i)
        seria.punkty.emplace_back(xPunktu(badanie, i), badanie.SredniY(i));
    dopiszZakres(tresc.skala, seria.punkty);
    tresc.serie.push_back(seria);
    tresc.wzor = wariant;
    tresc.krzywa = krzywaBadania(badanie);
    // The corridor is offered for straight-line formulas only; for others both the pairs and the
    // function stay unset.
    tresc.korytarzMozliwy = IsStraightLine(wariant);
    if (tresc.korytarzMozliwy) {
        tresc.paryKorytarza = paryKorytarza;
        tresc.korytarz = korytarzBadania(badanie);
    }
    tresc.tytul = LinieTytulu(badanie, badanie.TytulWykrP);
    tresc.tytulOsiY = TytulOsiPionowej(badanie, badanie.Tytul_osi_Y());
    tresc.tytulOsiX = badanie.ParseToken(badanie.Tytul_osi_X());
    if (badanie.ZaleznoscLog)
        tresc.tytulOsiX = QStringLiteral("log(") + tresc.tytulOsiX + QLatin1Char(')');
    // Points into the study rather than copying, another reason the study must outlive the
    // content.
    tresc.skalaBadania = &badanie.Skala[0];
    tresc.skalaZawszeZapisywana = true;
    if (zWartosciami)
        tresc.tabela = tabelaRegresji(
            badanie, tresc.tytulOsiX, tresc.tytulOsiY,
            [&badanie](int i) { return badanie.wartX(i); },
            [&badanie](int i, int k) {
                // Readings are addressed from 1, as k runs, so slot 0 of odczyty is not used by
                // the table.
                return k == 0 ? badanie.Punkt(i).wart_y
                              : badanie.Punkt(i).odczyty.at(static_cast<std::size_t>(k));
            });
    return tresc;
}

// Takes its points from the regression's own nn pairs, not from the study's means as TrescKrzywej
// does, and offers no corridor.
Result<TrescWykresu> TrescOdzysku(TLomiraV& badanie, bool zWartosciami) {
    // Found against added is a straight line whatever formula the study keeps.
    if (!badanie.Obliczenie_krzywej(kLiniowa))
        return nieobliczona(badanie);
    TrescWykresu tresc = trescRegresji(RodzajWykresu::Odzysk, badanie);
    tresc.plikUstawien = plikKrzywej();
    tresc.edytorKorytarz = false;
    SeriaWykresu seria{QStringLiteral("Podstawowa"), {}, true, std::nullopt, 1};
    for (int j = 1; j <= badanie.nn; ++j)
        seria.punkty.emplace_back(badanie.GetX(j), badanie.GetY(j));
    dopiszZakres(tresc.skala, seria.punkty);
    tresc.serie.push_back(seria);
    tresc.wzor = kLiniowa;
    tresc.krzywa = krzywaBadania(badanie);
    tresc.tytul = LinieTytulu(badanie, badanie.TytulWykr2);
    tresc.tytulOsiY = TytulOsiPionowej(badanie, badanie.Tytul_osi_Y2());
    tresc.tytulOsiX = badanie.ParseToken(badanie.Tytul_osi_X2());
    tresc.skalaBadania = &badanie.Skala[1];
    tresc.skalaZawszeZapisywana = true;
    if (zWartosciami)
        tresc.tabela = tabelaRegresji(
            badanie, tresc.tytulOsiX, tresc.tytulOsiY,
            [&badanie](int i) { return badanie.dodatekOdzysku(i); },
            [&badanie](int i, int) { return badanie.Stez_odzyskane(i); });
    return tresc;
}

Result<TrescWykresu> TrescReszt(TLomiraV& badanie) {
    const QString brakOdchylen =
        QStringLiteral("brak ochyleń wartości rzeczywistych od krzywej regresji");
    if (!badanie.Obliczenie_krzywej(badanie.domyslny_wzor))
        return Result<TrescWykresu>::failure(badanie.errorstr);
    TrescWykresu tresc = trescRegresji(RodzajWykresu::Reszty, badanie);
    tresc.plikUstawien = QStringLiteral("Wykreszt.ini");
    tresc.informacje.clear();
    tresc.edytorKorytarz = true;
    SeriaWykresu seria{QStringLiteral("Podstawowa"),
                       {},
                       false,
                       ZnaczekSerii{KsztaltZnaczka::Kwadrat, Qt::blue, Qt::blue, 10},
                       1};
    bool odchylenie = false;
    for (int i = 1; i <= badanie.ile(); ++i) {
        const double y = badanie.SredniY(i);
        // A point whose mean is exactly 0 is left out of the chart altogether.
        if (y == 0)
            continue;
        const double x = xPunktu(badanie, i);
        const double yt = badanie.oblicz_Y(x);
        // Departure from the curve as a percentage of the curve's value: a mean of 10.5 against 10
        // gives 5, which lies on the upper red line. Where the curve gives 0 or no finite number,
        // the residual is set to 0 to avoid a meaningless division.
        const double reszta = (yt == 0 || !std::isfinite(yt)) ? 0 : (y - yt) / yt * 100;
        // Rounding leaves a perfect line some 1e-14 % off: that is no departure.
        odchylenie = odchylenie || std::fabs(reszta) > kBrakOdchylenia;
        seria.punkty.emplace_back(x, reszta);
    }
    // Also reached when every point was skipped, so an empty series never gets as far as the range
    // calculation.
    if (!odchylenie)
        return Result<TrescWykresu>::failure(brakOdchylen);
    dopiszZakres(tresc.skala, seria.punkty);
    tresc.serie.push_back(seria);
    const auto linia = [](double wartosc, const QColor& kolor) {
        LiniaWykresu l;
        l.tytul = QString::number(wartosc);
        l.wartosc = wartosc;
        l.kolor = kolor;
        l.tytulWidoczny = false;
        return l;
    };
    // The zero line in green, with red lines marking 5 % on either side. Their titles are filled
    // in but hidden.
    tresc.linie = {linia(0, Qt::darkGreen), linia(-5, Qt::red), linia(5, Qt::red)};
    tresc.tytul = LinieTytulu(badanie, badanie.TytulWykr2);
    tresc.tytulOsiY = TytulOsiPionowej(badanie, badanie.Tytul_osi_Y2());
    tresc.tytulOsiX = badanie.ParseToken(badanie.Tytul_osi_X2());
    return tresc;
}

} // namespace lomira
