/*
 * Carries a computed TrescWykresu into the chart component and draws it there. WypelnijWykres
 * loads the series, lines and titles, NalozWlasneUstawienia then overrides some of them, and
 * RysujWykres picks one of three drawing paths by chart kind. Each path clears the panel and sets
 * the axis scales before it places a point, and ends in koniecRysunku. Series and extra lines are
 * matched between content and component by index alone, so one chart must pass the same content to
 * these functions.
 */
#include "charts/study/StudyChartDrawing.h"

#include "charts/TRGraph.h"
#include "charts/study/CorridorSettings.h"
#include "charts/study/CurveSampling.h"
#include "charts/study/ValuesTableDrawing.h"

#include <algorithm>
#include <cmath>

namespace lomira {

namespace {

// The drawing space is always 512 units square and the border takes 500 of them. The regression
// path passes kSwiat as its panel size, the cards and the CUSUM pass kRamka.
constexpr double kSwiat = 512;
constexpr double kRamka = 500;

// There is no default label, so a compiler can warn when a new shape is not handled; until then it
// is drawn as a circle.
TMarkShape ksztalt(KsztaltZnaczka k) {
    switch (k) {
    case KsztaltZnaczka::Kwadrat:
        return znKwadrat;
    case KsztaltZnaczka::Trojkat:
        return znTrojkat;
    case KsztaltZnaczka::Plus:
        return znPlus;
    case KsztaltZnaczka::Krzyzyk:
        return znX;
    case KsztaltZnaczka::Kolo:
        break;
    }
    return znKolo;
}

TAlignment wyrownanie(int polozenie) {
    return polozenie == 0 ? taLeftJustify : polozenie == 1 ? taRightJustify : taCenter;
}

// Selects the drawing path and is also handed to the values table. Cusum belongs neither here nor
// to kartowy: RysujWykres reaches it as the remaining case, and so would a new kind added to
// neither.
bool regresyjny(RodzajWykresu r) {
    return r == RodzajWykresu::Krzywa || r == RodzajWykresu::Odzysk || r == RodzajWykresu::Reszty;
}

bool kartowy(RodzajWykresu r) {
    return r == RodzajWykresu::Karta || r == RodzajWykresu::Rozstep || r == RodzajWykresu::KartaR;
}

// Counts the first series only. The minimum checks of the regression and card paths rest on it,
// and the 0 for an empty list keeps rysujRegresje from calling front() on nothing.
std::size_t liczbaPunktow(const TrescWykresu& t) {
    return t.serie.empty() ? 0 : t.serie.front().punkty.size();
}

TRealPointArray naSwiat(const TRGraph& rd, const QPolygonF& linia) {
    TRealPointArray punkty;
    for (const QPointF& p : linia)
        punkty.push_back(TRealPoint{rd.PosX(p.x()), rd.PosYAxis(p.y())});
    return punkty;
}

void rysujLinie(TRGraph& rd, const QPolygonF& linia) {
    if (linia.size() >= 2)
        rd.PolyLine(naSwiat(rd, linia));
}

// The decimals a step below 1 needs to tell its ticks apart.
int miejscaKroku(double krok) {
    // A step of 0.05 gives 1.301, rounded up to 2 decimals. The 1e-9 stops a step such as 0.001
    // from getting 4 decimals when rounding leaves its logarithm just above 3. The step must be
    // positive.
    return static_cast<int>(std::ceil(-std::log10(krok) - 1e-9));
}

// The axis spans at least one unit, so a single point 1 gives 1 to 2. A step already stored in the
// axis is kept; only a zero one is filled in.
void osNumerowPunktow(TRAxis& x, const SkalowanieOsi& s) {
    x.AutoMin = s.minX;
    x.AutoMax = std::max(s.maxX, s.minX + 1);
    x.AutoIncrement = s.krokX;
    if (x.Increment == 0)
        x.Increment = s.krokX;
    x.MinorCount = 0;
    x.Normalize();
}

void skalaRegresji(TRGraph& rd, const SkalowanieOsi& s) {
    rd.Axis[axBottom].ApplyAutoScale(s.minX, s.maxX);
    rd.Axis[axLeft].ApplyAutoScale(s.minY, s.maxY);
}

void skalaKarty(TRGraph& rd, const SkalowanieOsi& s) {
    TRAxis& y = rd.Axis[axLeft];
    y.ApplyAutoScale(s.minY, s.maxY);
    // Without an automatic step the range is cut into ten: 0 to 5 gives 0.5.
    if (y.AutoIncrement == 0)
        y.AutoIncrement = (y.AutoMax - y.AutoMin) / 10;
    if (y.Increment == 0)
        y.Increment = y.AutoIncrement;
    const double krok = y.Step();
    // Decimals are only ever raised: a step of 0.05 turns -1 into 2 but leaves 4 as it is.
    if (krok > 0 && krok < 1)
        y.Labels.koma = std::max(y.Labels.koma, miejscaKroku(krok));
    // The fewer main steps fit, the more minor ticks: a range of 1 with step 0.4 holds 2.5 steps
    // and gets 9, 3.5 steps get 4, and 5 steps get 1.
    if (y.AutIncr && krok > 0) {
        const double miesci = y.Range() / krok;
        y.MinorCount = miesci < 3 ? 9 : miesci < 4 ? 4 : 1;
    }
    osNumerowPunktow(rd.Axis[axBottom], s);
    rd.Axis[axBottom].Labels.koma = -1;
}

// The limits come ready from the content, so ApplyAutoScale is not used. Increment is filled only
// when zero and MinorCount only when negative, which keeps values set earlier.
void skalaCusum(TRGraph& rd, const SkalowanieOsi& s) {
    TRAxis& y = rd.Axis[axLeft];
    y.AutoMin = s.startY;
    y.AutoMax = s.stopY;
    y.AutoIncrement = s.krokY;
    if (y.Increment == 0)
        y.Increment = s.krokY;
    y.Labels.koma = -1;
    if (y.MinorCount < 0)
        y.MinorCount = s.drugorzedneY;
    y.Normalize();
    osNumerowPunktow(rd.Axis[axBottom], s);
    rd.Axis[axBottom].Labels.koma = 0;
}

void poczatekRysunku(TRGraph& rd, double panel) {
    rd.Clear_Uni(true);
    rd.SetSize(panel, panel);
    rd.setMinX(0);
    rd.setMaxX(kSwiat);
    rd.setMinY(0);
    rd.setMaxY(kSwiat);
    rd.Border.Rect = TRealRect{0, kRamka, kRamka, 0};
    rd.SetPen(clBlack, 1, psSolid, pmCopy);
    rd.SetFontColor(clBlack);
}

void tlo(TRGraph& rd) {
    if (rd.BackColor == clWhite)
        return;
    rd.SetBrushStyle(bsSolid);
    rd.SetBrushColor(rd.BackColor);
    rd.FillRect(0, 0, kRamka, kRamka);
}

// Only here is the chart declared ready, so a path that returns early, for want of points, never
// gets that far.
void koniecRysunku(TRGraph& rd, const TrescWykresu& t) {
    rd.DrawExtraLines();
    rd.SetGrid();
    rd.GridRect.edgeLines = false;
    rd.SetPenWidth(1);
    if (t.tabela)
        RysujTabeleWartosci(rd, *t.tabela, regresyjny(t.rodzaj));
    rd.setReady(true);
}

// Valid only after the axes have been scaled for this repaint.
ObszarKrzywej obszarOsi(const TRGraph& rd) {
    return {rd.Axis[axBottom].Min(), rd.Axis[axBottom].Max(), rd.Axis[axLeft].Min(),
            rd.Axis[axLeft].Max()};
}

// Needs at least one point; rysujRegresje has checked for two before it calls.
ObszarKrzywej obszarPunktow(const std::vector<QPointF>& punkty) {
    ObszarKrzywej o{punkty.front().x(), punkty.front().x(), punkty.front().y(), punkty.front().y()};
    for (const QPointF& p : punkty) {
        o.xOd = std::min(o.xOd, p.x());
        o.xDo = std::max(o.xDo, p.x());
        o.yOd = std::min(o.yOd, p.y());
        o.yDo = std::max(o.yDo, p.y());
    }
    return o;
}

void rysujRegresje(TRGraph& rd, const TrescWykresu& t, bool korytarz) {
    poczatekRysunku(rd, kSwiat);
    skalaRegresji(rd, t.skala);
    if (liczbaPunktow(t) < 2)
        return;
    tlo(rd);
    rd.DrawAxis();
    rd.SetPenWidth(1);
    rd.DrawAxisName();
    rd.DrawTitle();
    rd.DrawRegrInfo();
    const std::vector<QPointF>& punkty = t.serie.front().punkty;
    // The curve follows the line visibility of series 0, so hiding that line hides the curve. The
    // points themselves are never joined on this path.
    if (t.krzywa && rd.Series.valid(0) && rd.Series.Serie(0).Linevisible) {
        rd.SetLineProp(rd.Series.Serie(0).seriesline);
        // With points from 2 to 8 on an axis from 0 to 10, the curve is sampled over 0 to 10 when
        // dociagajLinie is set, otherwise over 2 to 8.
        const ObszarKrzywej obszar = t.dociagajLinie ? obszarOsi(rd) : obszarPunktow(punkty);
        for (const QPolygonF& linia : ProbkiKrzywej(t.krzywa, t.wzor, obszar, rd.ZakresOsiX()))
            rysujLinie(rd, linia);
    }
    for (const QPointF& p : punkty)
        rd.DrawMark(0, p.x(), p.y());
    if (korytarz && t.korytarzMozliwy) {
        for (const ParaKorytarza& para : t.paryKorytarza) {
            rd.SetPen(KolorBgr(para.kolor), 1, psDot, pmCopy);
            const auto [dolna, gorna] = LinieKorytarza(t.korytarz, para.m, obszarOsi(rd));
            rysujLinie(rd, dolna);
            rysujLinie(rd, gorna);
        }
        // Otherwise the dotted style would still be set when koniecRysunku starts, as that resets
        // only the pen width.
        rd.SetPenStyle(psSolid);
    }
    koniecRysunku(rd, t);
}

// Series number and index in t.serie agree because WypelnijWykres clears the component's series
// and adds them in order. Marks come after the line and so lie over it.
void rysujSerie(TRGraph& rd, const TrescWykresu& t) {
    for (std::size_t s = 0; s < t.serie.size(); ++s) {
        const int nr = static_cast<int>(s);
        if (!rd.Series.valid(nr))
            continue;
        QPolygonF linia;
        for (const QPointF& p : t.serie[s].punkty)
            linia << p;
        if (rd.Series.Serie(nr).Linevisible) {
            rd.SetLineProp(rd.Series.Serie(nr).seriesline);
            rysujLinie(rd, linia);
        }
        for (const QPointF& p : t.serie[s].punkty)
            rd.DrawMark(nr, p.x(), p.y());
    }
}

// Dates written downwards under the ticks, starting a little below the axis.
void rysujDaty(TRGraph& rd, const QStringList& daty) {
    rd.SetFont(rd.fontNames().serif, 7, clBlack, 0);
    const double y = rd.GBottom() - 1.2 * rd.TickLen(axBottom);
    // Point numbers start at 1, so daty[0] stands under x = 1.
    for (int i = 0; i < daty.size(); ++i)
        rd.AngleTextOut(rd.PosX(i + 1) + 3.5, y, -90, daty[i]);
}

void rysujKarte(TRGraph& rd, const TrescWykresu& t) {
    poczatekRysunku(rd, kRamka);
    skalaKarty(rd, t.skala);
    if (liczbaPunktow(t) <= 1)
        return;
    tlo(rd);
    // Asks the axis flag rather than datyWidoczne, so a switch made in the component after loading
    // counts at the next repaint.
    if (rd.Axis[axBottom].Daty)
        rysujDaty(rd, t.daty);
    rd.DrawAxis();
    rd.SetPenWidth(1);
    rd.DrawAxisName();
    rd.DrawTitle();
    rysujSerie(rd, t);
    koniecRysunku(rd, t);
}

// Has no minimum of points, unlike the other two paths: even an empty CUSUM gets its axes and
// title and becomes ready.
void rysujCusum(TRGraph& rd, const TrescWykresu& t) {
    poczatekRysunku(rd, kRamka);
    skalaCusum(rd, t.skala);
    tlo(rd);
    rd.DrawAxis();
    rd.DrawTitle();
    rd.SetPenWidth(1);
    rysujSerie(rd, t);
    koniecRysunku(rd, t);
}

void nalozZnaczek(TMarks& marks, const ZnaczekSerii& z) {
    marks.shape = ksztalt(z.ksztalt);
    marks.backgcolor = KolorBgr(z.tlo);
    marks.Line.color = KolorBgr(z.obrys);
    marks.width = z.wielkosc;
    marks.transparent = false;
    marks.labels.visible = false;
}

// The r card is a figure of a report: thick lines, large labels and no title.
void wygladKartyR(TRGraph& rd) {
    rd.LeftMargC = 10;
    rd.TopMargC = 2;
    rd.BottomMargC = 10;
    rd.RightMargC = 1;
    for (const int os : {axLeft, axBottom}) {
        rd.Axis[os].Title.dist = 0;
        rd.Axis[os].Labels.font.size = 10;
        rd.Axis[os].Line.width = 2;
    }
    rd.Axis[axRight].visible = false;
    rd.Axis[axTop].visible = false;
    rd.Title.Text.clear();
}

} // namespace

void WypelnijWykres(TRGraph& rd, const TrescWykresu& t) {
    rd.Series.Clear();
    for (const SeriaWykresu& s : t.serie) {
        const int nr = rd.Series.Add(s.tytul);
        Tserie& seria = rd.Series.Serie(nr);
        seria.Linevisible = s.liniaWidoczna;
        seria.seriesline.width = s.gruboscLinii;
        if (s.znaczek)
            nalozZnaczek(seria.Marks, *s.znaczek);
    }
    // The component serves every chart of the window: each chart sets its own defaults.
    rd.Series.FOnGetDefMark = nullptr;
    // The function is captured by copy because the component keeps the callback after this call,
    // and may outlive the content.
    if (t.znaczekDomyslny)
        rd.Series.FOnGetDefMark = [domyslny = t.znaczekDomyslny](int a, TMarks& marks) {
            nalozZnaczek(marks, domyslny(a));
        };
    rd.Extralines.Clear();
    for (const LiniaWykresu& l : t.linie) {
        TExtraLine el = rd.Extralines.DefaultLine();
        el.value = l.wartosc;
        el.Line = TLineProp{KolorBgr(l.kolor), static_cast<double>(l.grubosc), psSolid};
        el.visible = l.widoczna;
        el.TitleVisible = l.tytulWidoczny;
        el.align = wyrownanie(l.polozenie);
        el.font.size = l.rozmiarTytulu;
        el.Labels.visible = l.etykieta;
        el.Labels.font.size = l.rozmiarEtykiety;
        el.Labels.koma = l.komaEtykiety;
        rd.Extralines.Add(l.tytul, el);
    }
    rd.Title.Text = t.tytul;
    rd.Axis[axLeft].Title.Text = t.tytulOsiY;
    rd.Axis[axBottom].Title.Text = t.tytulOsiX;
    rd.RegrInfo.Text = t.informacje;
    rd.Axis[axBottom].Daty = t.datyWidoczne && !t.daty.isEmpty();
}

// The dates flag is set for every kind, the fixed look for the r card; the line options and
// automatic decimals below apply to the mean card alone.
void NalozWlasneUstawienia(TRGraph& rd, const TrescWykresu& t) {
    rd.Axis[axBottom].Daty = t.datyWidoczne && !t.daty.isEmpty();
    if (t.rodzaj == RodzajWykresu::KartaR)
        wygladKartyR(rd);
    if (t.rodzaj != RodzajWykresu::Karta)
        return;
    // Bounded by both counts, since the component may hold a different number of extra lines than
    // the content.
    for (int i = 0; i < rd.Extralines.Count() && i < static_cast<int>(t.linie.size()); ++i) {
        const LiniaWykresu& l = t.linie[static_cast<std::size_t>(i)];
        TExtraLine& el = rd.Extralines.ELine(i);
        el.visible = l.widoczna;
        el.Labels.visible = l.etykieta;
        el.Labels.koma = -1;
        // The first line keeps the alignment it already has.
        if (i > 0)
            el.align = wyrownanie(l.polozenie);
    }
    // skalaKarty runs later and may raise the left axis again when its step is below 1.
    for (auto& os : rd.Axis)
        os.Labels.koma = -1;
}

// The drawing functions return nothing; the component gathers the outcome while recording and it
// is read once at the end.
Status RysujWykres(TRGraph& rd, const TrescWykresu& t, bool korytarz) {
    if (regresyjny(t.rodzaj))
        rysujRegresje(rd, t, korytarz);
    else if (kartowy(t.rodzaj))
        rysujKarte(rd, t);
    else
        rysujCusum(rd, t);
    return rd.RecordingStatus();
}

} // namespace lomira
