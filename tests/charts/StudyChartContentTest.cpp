/*
 * Checks the step between a study and its chart: functions that take calibration or control card
 * data and return a TrescWykresu with series, lines, scale, titles and an optional table, or an
 * error text. Two fixtures fill a TLomiraV by hand, and the expected values are worked out from
 * those few points or read back from the study, where the calculation leaves its coefficients and
 * limits. Such fields must therefore be read after the content function has run. Curve sampling,
 * point numbering and the CUSUM scale are tested without a study. Only the test of restored
 * defaults goes on to load the content into a TRGraph.
 */
#include "cards/CardComputation.h"
#include "cards/RepeatedSamplesCard.h"
#include "charts/TRGraph.h"
#include "charts/study/CalibrationChartContent.h"
#include "charts/study/CardChartContent.h"
#include "charts/study/CorridorSettings.h"
#include "charts/study/CurveSampling.h"
#include "charts/study/StudyChartDrawing.h"
#include "model/TLomiraV.h"
#include "stats/StudentT.h"

#include <cmath>
#include <gtest/gtest.h>

namespace lomira {
namespace {

// Five points close to a straight line, so a linear fit succeeds and still leaves residuals. Punkt
// counts from 1 while the arrays count from 0, hence the i - 1. The title has an empty middle line
// and a <korel> token, which exercise the clean-up and the replacement of tokens.
class CalibrationChart : public testing::Test {
protected:
    CalibrationChart() {
        study.typ_danych = cLomira;
        const double x[] = {0, 1, 2, 3, 4};
        const double y[] = {0.01, 0.21, 0.39, 0.61, 0.80};
        study.Setile(5);
        for (int i = 1; i <= 5; ++i) {
            study.Punkt(i).wart_x = x[i - 1];
            study.Punkt(i).wart_y = y[i - 1];
        }
        study.TytulWykrP = {QStringLiteral("Krzywa"), QString(), QStringLiteral("r: <korel>")};
        study.TytulWykr2 = {QStringLiteral("Reszty krzywej")};
    }

    StudyEnvironment env;
    TLomiraV study{env};
    // The first number of a pair is passed to the corridor as m, the number of sample readings;
    // the corridor test uses the same 0 and 3.
    const std::vector<ParaKorytarza> pary{{0, Qt::gray}, {3, Qt::blue}};
};

TEST_F(CalibrationChart, PointsCurveTitlesAndInformation) {
    const Result<TrescWykresu> t = TrescKrzywej(study, kLiniowa, pary, false);
    ASSERT_TRUE(t) << t.error().toStdString();
    ASSERT_EQ(t->serie.size(), 1u);
    EXPECT_EQ(t->serie[0].tytul, QStringLiteral("Podstawowa"));
    ASSERT_EQ(t->serie[0].punkty.size(), 5u);
    EXPECT_EQ(t->serie[0].punkty[3], QPointF(3, 0.61));
    EXPECT_DOUBLE_EQ(t->skala.minX, 0);
    EXPECT_DOUBLE_EQ(t->skala.maxY, 0.80);
    // The empty title line is left out, the tokens are replaced.
    ASSERT_EQ(t->tytul.size(), 2);
    EXPECT_TRUE(t->tytul[1].startsWith(QStringLiteral("r: r = 0,99"))) << t->tytul[1].toStdString();
    ASSERT_EQ(t->informacje.size(), 5);
    EXPECT_EQ(t->informacje[3].trimmed(), study.zapis_wzoru_ind().trimmed());
    EXPECT_FALSE(t->informacje[3].endsWith(QLatin1Char(' ')));
    EXPECT_TRUE(t->informacje[4].isEmpty());
    EXPECT_EQ(t->plikUstawien, QStringLiteral("WYKR_KRZ.INI"));
    EXPECT_EQ(t->skalaBadania, &study.Skala[0]);
    ASSERT_TRUE(t->krzywa);
    // AX and BX are filled in by the fit inside TrescKrzywej, so the comparison only makes sense
    // after that call.
    EXPECT_NEAR(*t->krzywa(2), study.AX + 2 * study.BX, 1e-12);
}

TEST_F(CalibrationChart, RecoveryChartIsTheStraightLineOfPointsWithAValidReading) {
    study.typ_danych = cKartaOdzysku;
    // A curved default formula is set on purpose: the recovery chart must ignore it and fit a
    // straight line.
    study.domyslny_wzor = kOdwrotn;
    study.Setile_powt(1);
    study.Setile(4);
    // Sample 1, added 1..4, found 1.0, (rejected), 2.8, 3.7: the line 0.1 + 0.9 · added.
    const double dodane[] = {1, 2, 3, 4};
    const double odczyty[] = {2.0, 50, 3.8, 4.7};
    for (int i = 1; i <= 4; ++i) {
        study.Punkt(i).wart_x = 1;
        study.Punkt(i).wart_y = dodane[i - 1];
        study.Punkt(i).odczyty[1] = odczyty[i - 1];
    }
    // Rejecting the only reading of point 2 drops the point from the series, so index 1 below is
    // the point with 3 added. Its found amount is the reading less the sample, 3.8 - 1 = 2.8.
    study.Punkt(2).odrzuc_odczyt[1] = true;
    const Result<TrescWykresu> t = TrescOdzysku(study, true);
    ASSERT_TRUE(t) << t.error().toStdString();
    EXPECT_EQ(t->wzor, kLiniowa);
    ASSERT_EQ(t->serie.size(), 1u);
    ASSERT_EQ(t->serie[0].punkty.size(), 3u);
    EXPECT_EQ(t->serie[0].punkty[1].x(), 3);
    EXPECT_NEAR(t->serie[0].punkty[1].y(), 2.8, 1e-12);
    ASSERT_TRUE(t->krzywa);
    EXPECT_NEAR(*t->krzywa(2), 0.1 + 0.9 * 2, 1e-9);
    // The table under the chart still lists every point of the study.
    ASSERT_TRUE(t->tabela);
    EXPECT_EQ(t->tabela->wiersze.value(0).size(), 4);
}

// A second degree polynomial still gives a chart, but without a corridor function, so callers have
// to check korytarz before using it.
TEST_F(CalibrationChart, CorridorOnlyForStraightLines) {
    const Result<TrescWykresu> prosta = TrescKrzywej(study, kLiniowa, pary, false);
    ASSERT_TRUE(prosta);
    EXPECT_TRUE(prosta->korytarzMozliwy);
    ASSERT_EQ(prosta->paryKorytarza.size(), 2u);
    const Result<TrescWykresu> kwadratowa = TrescKrzywej(study, kWielomian2st, pary, false);
    ASSERT_TRUE(kwadratowa);
    EXPECT_FALSE(kwadratowa->korytarzMozliwy);
    EXPECT_FALSE(kwadratowa->korytarz);
}

TEST_F(CalibrationChart, CorridorIsTTimesTheUncertaintyAroundTheReadConcentration) {
    const Result<TrescWykresu> t = TrescKrzywej(study, kLiniowa, pary, false);
    ASSERT_TRUE(t);
    const double y = 0.5;
    // Five points less the two fitted coefficients leave 3 degrees of freedom.
    const double tKryt = TKrytT(Tprawd_testu::p95, 3);
    for (const int m : {0, 3}) {
        const std::optional<PunktKorytarza> p = t->korytarz(y, m);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x, (y - study.AX) / study.BX, 1e-12);
        EXPECT_NEAR(p->polowa, tKryt * study.Delta(y, m).ustd, 1e-12);
    }
    // m = 0 leaves the sample's own spread out: the narrowest pair.
    EXPECT_LT(t->korytarz(y, 0)->polowa, t->korytarz(y, 3)->polowa);

    // Over the axis ranges: 101 readings, points outside the bottom axis dropped.
    const ObszarKrzywej obszar{-0.5, 4.5, 0, 1};
    const auto [dolna, gorna] = LinieKorytarza(t->korytarz, 0, obszar);
    ASSERT_FALSE(dolna.isEmpty());
    ASSERT_FALSE(gorna.isEmpty());
    EXPECT_LE(dolna.size(), 101);
    for (const QPointF& p : dolna) {
        EXPECT_GE(p.x(), -0.5);
        // Recomputing the corridor from the point's own y shows that the lower line lies half a
        // width to the left of the concentration read from the curve.
        const std::optional<PunktKorytarza> k = t->korytarz(p.y(), 0);
        EXPECT_NEAR(p.x(), k->x - k->polowa, 1e-12);
    }
    for (const QPointF& p : gorna)
        EXPECT_LE(p.x(), 4.5);
    // Sampling starts at the bottom of the y range, and the first reading of this line lies inside
    // the axis, so it is kept.
    EXPECT_DOUBLE_EQ(gorna.front().y(), 0);
}

TEST_F(CalibrationChart, FailedFitGivesTheStudysText) {
    // A single point cannot define a line, so the fit itself refuses. The window title stays the
    // one for a failed fit, unlike for the arithmetic fault tested next.
    study.Setile(1);
    const Result<TrescWykresu> t = TrescKrzywej(study, kLiniowa, pary, false);
    ASSERT_FALSE(t);
    EXPECT_FALSE(t.error().isEmpty());
    EXPECT_EQ(TytulBleduKrzywej(RodzajWykresu::Krzywa),
              QStringLiteral("Nie można wykonać obliczeń"));
    EXPECT_EQ(TytulBleduWykresu(TytulBleduKrzywej(RodzajWykresu::Krzywa), t.error()),
              QStringLiteral("Nie można wykonać obliczeń"));
}

// Readings so large that the sums of the fit overflow: the data are at fault, which the user
// reads under "Błąd" rather than as the fit's own reason.
TEST_F(CalibrationChart, AnArithmeticFaultOfTheFitAsksToCheckTheData) {
    // The values still fit in a double but their squares do not: 1e200 squared is 1e400, beyond
    // the limit of about 1.8e308.
    for (int i = 1; i <= 5; ++i)
        study.Punkt(i).wart_y = i * 1e200;
    const Result<TrescWykresu> krzywa = TrescKrzywej(study, kLiniowa, pary, false);
    ASSERT_FALSE(krzywa);
    EXPECT_EQ(krzywa.error(),
              QStringLiteral("wystąpił błąd podczas obliczeń - proszę sprawdzić dane"));
    EXPECT_EQ(TytulBleduWykresu(TytulBleduKrzywej(RodzajWykresu::Krzywa), krzywa.error()),
              QStringLiteral("Błąd"));

    study.typ_danych = cKartaOdzysku;
    study.Setile_powt(1);
    study.Setile(4);
    for (int i = 1; i <= 4; ++i) {
        study.Punkt(i).wart_x = 1;
        study.Punkt(i).wart_y = i;
        // Alternating signs keep the plain sum near zero, so the overflow comes from the squares.
        // The recovery chart must report the same text as the calibration curve.
        study.Punkt(i).odczyty[1] = i % 2 == 0 ? 1e200 : -1e200;
    }
    const Result<TrescWykresu> odzysk = TrescOdzysku(study, false);
    ASSERT_FALSE(odzysk);
    EXPECT_EQ(odzysk.error(), krzywa.error());
    EXPECT_EQ(TytulBleduWykresu(TytulBleduKrzywej(RodzajWykresu::Odzysk), odzysk.error()),
              QStringLiteral("Błąd"));
}

TEST_F(CalibrationChart, ValuesTableOfSingleReadingsAndOfReplicates) {
    Result<TrescWykresu> t = TrescKrzywej(study, kLiniowa, pary, true);
    ASSERT_TRUE(t && t->tabela);
    EXPECT_EQ(t->tabela->naglowki.size(), 3);
    EXPECT_EQ(t->tabela->naglowki[0], QStringLiteral("Parametr / Nr"));
    // The first index of wiersze picks the heading and the second the point, so [2][1] is the y
    // value of the second point.
    EXPECT_EQ(t->tabela->wiersze[2][1], QStringLiteral("0,21"));

    study.Setile_powt(2);
    for (int i = 1; i <= 5; ++i) {
        study.Punkt(i).odczyty[1] = study.Punkt(i).wart_y;
        study.Punkt(i).odczyty[2] = study.Punkt(i).wart_y + 0.01;
    }
    t = TrescKrzywej(study, kLiniowa, pary, true);
    ASSERT_TRUE(t && t->tabela);
    EXPECT_EQ(t->tabela->naglowki, (QStringList{QStringLiteral("Parametr / Nr"), t->tytulOsiX,
                                                QStringLiteral("1"), QStringLiteral("2")}));
    // With replicates each reading has its own heading, so index 3 is the second reading; for
    // point 2 that is 0.21 + 0.01.
    EXPECT_EQ(t->tabela->wiersze[3][1], QStringLiteral("0,22"));
}

TEST_F(CalibrationChart, ResidualsInPerCentOfTheCurveWithTheirOwnTitles) {
    const Result<TrescWykresu> t = TrescReszt(study);
    ASSERT_TRUE(t) << t.error().toStdString();
    EXPECT_EQ(t->tytul, QStringList{QStringLiteral("Reszty krzywej")});
    EXPECT_EQ(t->plikUstawien, QStringLiteral("Wykreszt.ini"));
    ASSERT_EQ(t->serie[0].punkty.size(), 5u);
    const double yt = study.AX + 3 * study.BX;
    // A residual is taken relative to the curve, not to the measured value. Ordinary least squares
    // on these points gives 0.008 + 0.198 x, so at x = 3 the curve is at 0.602 and the residual is
    // 0.008 / 0.602, about 1.33 %.
    EXPECT_NEAR(t->serie[0].punkty[3].y(), (0.61 - yt) / yt * 100, 1e-9);
    ASSERT_EQ(t->linie.size(), 3u);
    EXPECT_EQ(t->linie[0].wartosc, 0);
    EXPECT_EQ(t->linie[1].wartosc, -5);
    EXPECT_EQ(t->linie[2].wartosc, 5);
    EXPECT_EQ(t->serie[0].znaczek->ksztalt, KsztaltZnaczka::Kwadrat);
}

TEST_F(CalibrationChart, NoResidualsChartForAPerfectLine) {
    for (int i = 1; i <= 5; ++i)
        study.Punkt(i).wart_y = 0.2 * i;
    const Result<TrescWykresu> t = TrescReszt(study);
    ASSERT_FALSE(t);
    EXPECT_EQ(t.error(), QStringLiteral("brak ochyleń wartości rzeczywistych od krzywej regresji"));
    EXPECT_EQ(TytulBleduKrzywej(RodzajWykresu::Reszty),
              QStringLiteral("Nie można sporządzić wykresu reszt"));
}

TEST(CurveSampling, StraightLineLeavingThroughTheTopEndsAtTheLastSampleInside) {
    const auto prosta = [](double x) -> std::optional<double> { return 2 * x; };
    // The step is a hundredth of the axis width, here 0.1. At x = 4.9 the line reaches 9.8, and at
    // 5.0 it would reach 10, above the limit of 9.9. A straight line is reduced to its two end
    // points.
    const std::vector<QPolygonF> linie = ProbkiKrzywej(prosta, kLiniowa, {0, 10, 0, 9.9}, 10);
    ASSERT_EQ(linie.size(), 1u);
    ASSERT_EQ(linie[0].size(), 2);
    EXPECT_EQ(linie[0][0], QPointF(0, 0));
    EXPECT_NEAR(linie[0][1].x(), 4.9, 1e-12);
}

TEST(CurveSampling, HyperbolaIsNotJoinedAcrossZero) {
    const auto hiperbola = [](double x) -> std::optional<double> { return 1 + 1 / x; };
    // With a step of 0.02 the samples next to zero give -49 and 51, both inside the y range. The
    // break must therefore come from the change of sign of x, not from clipping.
    const std::vector<QPolygonF> linie = ProbkiKrzywej(hiperbola, kOdwrotn, {-1, 1, -100, 100}, 2);
    ASSERT_EQ(linie.size(), 2u);
    for (const QPolygonF& l : linie) {
        const bool ujemne = l.front().x() < 0;
        for (const QPointF& p : l)
            EXPECT_EQ(p.x() < 0, ujemne);
    }
    EXPECT_NEAR(linie[0].back().x(), -0.02, 1e-12);
    EXPECT_NEAR(linie[1].front().x(), 0.02, 1e-12);
}

TEST(CurveSampling, CurvedFormulaSkipsSamplesItCannotCompute) {
    const auto pierwiastek = [](double x) -> std::optional<double> {
        if (x < 0)
            return std::nullopt;
        return std::sqrt(x);
    };
    // Samples below zero return no value and must be skipped without ending the curve or leaving
    // an empty piece in the result.
    const std::vector<QPolygonF> linie = ProbkiKrzywej(pierwiastek, kXdoPot, {-1, 1, 0, 2}, 2);
    ASSERT_EQ(linie.size(), 1u);
    EXPECT_GE(linie[0].front().x(), 0);
    // Curved formulas sample one step beyond the upper limit.
    EXPECT_NEAR(linie[0].back().x(), 1.02, 1e-12);
}

class CardChart : public testing::Test {
protected:
    // Writes the same number to x and y and gives the points consecutive days from 1 March at
    // 8:00. Tests that need other x values, readings or rejections set them after this call, since
    // it overwrites both values.
    void fill(Ttyp_danych typ, const std::vector<double>& y) {
        card.typ_danych = typ;
        card.Setile(static_cast<int>(y.size()));
        for (int i = 1; i <= card.ile(); ++i) {
            card.Punkt(i).wart_y = y[static_cast<std::size_t>(i - 1)];
            card.Punkt(i).wart_x = y[static_cast<std::size_t>(i - 1)];
            card.Punkt(i).data = QDateTime(QDate(2026, 3, i), QTime(8, 0));
        }
    }

    // The card is built on env, and changes made to env later still take effect, so tests switch
    // chart options here after filling the card.
    StudyEnvironment env;
    TLomiraV card{env};
    OpcjeKart opcje;
};

TEST_F(CardChart, MeanCardLinesAtTheCardsLimits) {
    fill(cShewhart, {10, 12, 11, 13, 14});
    env.opcjeWykrShew.opis_dolny[1] = QStringLiteral("dolna granica ostrzegawcza");
    env.opcjeWykrShew.opis_gorny[1] = QStringLiteral("górna granica ostrzegawcza");
    // Index 0 stands for the 1 SD pair, index 1 for 2 SD and index 2 for 3 SD. Switching a pair
    // off keeps its lines in the content and marks them as not visible, so the count stays at
    // seven.
    env.opcjeWykrShew.rysuj_odchyl[0] = false;
    const Result<TrescWykresu> t = TrescKarty(card, opcje, {}, false);
    ASSERT_TRUE(t) << t.error().toStdString();
    ASSERT_EQ(t->linie.size(), 7u);
    EXPECT_EQ(t->linie[0].tytul, QStringLiteral("Średnia"));
    EXPECT_FALSE(t->linie[0].tytulWidoczny);
    EXPECT_DOUBLE_EQ(t->linie[0].wartosc, 12);
    // The mean is 60 / 5 = 12 and the squared deviations add up to 10; divided by n - 1 = 4 that
    // gives a variance of 2.5.
    const double sd = std::sqrt(2.5);
    struct Oczekiwana {
        const char* tytul;
        double wartosc;
        QColor kolor;
        bool tytulWidoczny;
        bool widoczna;
    };
    // The order is fixed: after the centre line each pair comes with its lower limit first, from 1
    // SD out to 3 SD. A pair without a description gets a title such as "-3 SD", which is not
    // shown on the chart.
    const Oczekiwana oczekiwane[] = {
        {"-1 SD", 12 - sd, Qt::blue, false, false},
        {"+1 SD", 12 + sd, Qt::blue, false, false},
        {"dolna granica ostrzegawcza", 12 - 2 * sd, Qt::darkGreen, true, true},
        {"górna granica ostrzegawcza", 12 + 2 * sd, Qt::darkGreen, true, true},
        {"-3 SD", 12 - 3 * sd, Qt::red, false, true},
        {"+3 SD", 12 + 3 * sd, Qt::red, false, true},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        const LiniaWykresu& l = t->linie[i + 1];
        SCOPED_TRACE(oczekiwane[i].tytul);
        EXPECT_EQ(l.tytul, QString::fromUtf8(oczekiwane[i].tytul));
        EXPECT_NEAR(l.wartosc, oczekiwane[i].wartosc, 1e-12);
        EXPECT_EQ(l.kolor, oczekiwane[i].kolor);
        EXPECT_EQ(l.tytulWidoczny, oczekiwane[i].tytulWidoczny);
        EXPECT_EQ(l.widoczna, oczekiwane[i].widoczna);
    }
    // The scale spans the centre ± 3.5 SD, the bottom axis the point numbers.
    EXPECT_NEAR(t->skala.minY, 12 - 3.5 * sd, 1e-12);
    EXPECT_NEAR(t->skala.maxY, 12 + 3.5 * sd, 1e-12);
    EXPECT_TRUE(t->skala.numeryPunktow);
    EXPECT_EQ(t->serie[0].punkty[4], QPointF(5, 14));
    EXPECT_EQ(t->serie[0].znaczek->tlo, QColor(Qt::red));
}

TEST_F(CardChart, NormativeCentreAndComparedCards) {
    fill(cShewhart, {10, 12, 11, 13, 14});
    // The normative centre 11 and deviation 1 replace the computed 12 and 1.58, so the last line,
    // +3 SD, lies at 11 + 3 * 1 = 14.
    card.WartNorm = {true, false, 11, 0, 1, 0};
    TLomiraV previous{env};
    previous.typ_danych = cShewhart;
    previous.symbol = QStringLiteral("K1");
    previous.Setile(2);
    previous.Punkt(1).wart_y = 9;
    previous.Punkt(2).wart_y = 10;
    const Result<TrescWykresu> t = TrescKarty(card, opcje, {&previous}, false);
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(t->linie[0].wartosc, 11);
    EXPECT_DOUBLE_EQ(t->linie[6].wartosc, 14);
    ASSERT_EQ(t->serie.size(), 2u);
    // Compared cards appear as separate marks with no joining line, and their points are numbered
    // from 1 like the card's own.
    EXPECT_FALSE(t->serie[1].liniaWidoczna);
    EXPECT_TRUE(t->serie[1].tytul.startsWith(QStringLiteral("K1")));
    EXPECT_EQ(t->serie[1].punkty[1], QPointF(2, 10));
}

TEST_F(CardChart, DatesUnderPointsButNotOnARecoveryCard) {
    fill(cShewhart, {10, 12, 11});
    Result<TrescWykresu> t = TrescKarty(card, opcje, {}, false);
    ASSERT_TRUE(t);
    // Kept for the chart editor's "Daty", but not shown while the option is off.
    EXPECT_FALSE(t->datyWidoczne);
    EXPECT_EQ(t->daty.size(), 3);
    env.opcjeWykrShew.daty_na_osi_x = true;
    t = TrescKarty(card, opcje, {}, false);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->datyWidoczne);
    EXPECT_EQ(t->daty, (QStringList{QStringLiteral("01.03.2026"), QStringLiteral("02.03.2026"),
                                    QStringLiteral("03.03.2026")}));

    // The date option is still on from the step above, so the empty list follows from the type of
    // card alone.
    card.typ_danych = cKartaOdzysku;
    card.Setile_powt(1);
    for (int i = 1; i <= 3; ++i) {
        card.Punkt(i).wart_x = 1;
        card.Punkt(i).wart_y = 2;
        card.Punkt(i).odczyty[1] = 2.9 + 0.1 * i;
    }
    t = TrescKarty(card, opcje, {}, false);
    ASSERT_TRUE(t) << t.error().toStdString();
    EXPECT_TRUE(t->daty.isEmpty());
}

// "Data w nagłówku" off leaves the date out of the heading of the mean and the range chart;
// a line that held nothing else goes with it.
TEST_F(CardChart, DateInTheHeadingFollowsItsOption) {
    fill(cKartaProbPowtorz, {10, 12, 11});
    card.Setile_powt(2);
    card.TytulWykrP = {QStringLiteral("Karta"), QStringLiteral("<data>")};
    card.TytulWykr2 = {QStringLiteral("Rozstępy z <data>")};
    card.data_pocz = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
    card.data_kon = QDateTime(QDate(2026, 3, 3), QTime(8, 0));
    // The text expected in place of <data> is taken from the card itself, and it must not be
    // blank, or the contains() check below would pass for nothing.
    const QString okres = card.Okres_badan();
    ASSERT_FALSE(okres.trimmed().isEmpty());
    for (const bool zData : {true, false}) {
        SCOPED_TRACE(zData);
        env.opcjeWykrShew.data_w_naglowku = zData;
        const Result<TrescWykresu> srednia = TrescKarty(card, opcje, {}, false);
        const Result<TrescWykresu> rozstep = TrescRozstepu(card, opcje, false);
        ASSERT_TRUE(srednia && rozstep) << srednia.error().toStdString();
        // The second heading line holds only the date, so it disappears with it. The range heading
        // has other words and stays, merely without the period.
        EXPECT_EQ(srednia->tytul, zData ? QStringList({QStringLiteral("Karta"), okres})
                                        : QStringList({QStringLiteral("Karta")}));
        EXPECT_EQ(rozstep->tytul.value(0).contains(okres), zData);
    }
    // A card with options of its own follows its own.
    card.nietypowe_opcje_shewh = true;
    card.Wewn_Opcje_wykr_shewh.data_w_naglowku = true;
    const Result<TrescWykresu> wlasne = TrescKarty(card, opcje, {}, false);
    ASSERT_TRUE(wlasne);
    EXPECT_EQ(wlasne->tytul.size(), 2);
}

// Restoring a card chart's defaults marks its own series with squares and compared cards
// with circles, each in its colour; other charts keep the component's defaults.
TEST_F(CardChart, RestoredDefaultsGiveTheCardsMarks) {
    fill(cShewhart, {10, 12, 11});
    TLomiraV previous{env};
    previous.typ_danych = cShewhart;
    previous.Setile(2);
    const Result<TrescWykresu> t = TrescKarty(card, opcje, {&previous}, false);
    ASSERT_TRUE(t);
    TRGraph rd;
    WypelnijWykres(rd, *t);
    // A width that differs from every default, so the check for 10 fails if RestoreDefaults leaves
    // the marks alone.
    rd.Series.Marks(0).width = 30;
    rd.RestoreDefaults();
    EXPECT_EQ(rd.Series.Marks(0).shape, znKwadrat);
    EXPECT_EQ(rd.Series.Marks(0).backgcolor, KolorBgr(Qt::blue));
    EXPECT_EQ(rd.Series.Marks(0).width, 10);
    EXPECT_EQ(rd.Series.Marks(1).shape, znKolo);
    EXPECT_EQ(rd.Series.Marks(1).backgcolor, KolorBgr(Qt::red));
    EXPECT_EQ(rd.Series.Marks(1).Line.color, KolorBgr(Qt::black));

    card.typ_danych = cCusum;
    const Result<TrescWykresu> cusum = TrescCusum(card, opcje, zDolny, false);
    ASSERT_TRUE(cusum) << cusum.error().toStdString();
    // The same graph is filled again, so this also checks that the card's marks do not linger: a
    // CUSUM chart goes back to the component's width of 14, not the card's 10.
    WypelnijWykres(rd, *cusum);
    rd.RestoreDefaults();
    EXPECT_EQ(rd.Series.Marks(0).width, 14) << "the component's own defaults";
}

TEST_F(CardChart, AnalyticalRangeCardChartsTheCurrentRangeWithoutRejected) {
    fill(cKartaZakresu, {9, 9.5, 10, 10.5});
    for (int i = 1; i <= 4; ++i)
        card.Punkt(i).wart_x = i;
    // odrzuc_odczyt is indexed from 1 like the readings, so the range number is shifted by one.
    card.Punkt(2).odrzuc_odczyt[zGorny + 1] = true;
    env.biezacyZakres = zGorny;
    const Result<TrescWykresu> t = TrescKarty(card, opcje, {}, false);
    ASSERT_TRUE(t) << t.error().toStdString();
    ASSERT_EQ(t->serie[0].punkty.size(), 3u);
    // Point numbers close up after a rejection: the third point of the card, with value 10,
    // becomes number 2 on the chart.
    EXPECT_EQ(t->serie[0].punkty[1], QPointF(2, 10));
    EXPECT_EQ(t->skalaBadania, &card.Skala[1]);
}

TEST_F(CardChart, RangeCardLinesByLevel) {
    card.typ_danych = cKartaProbPowtorz;
    card.Setile(4);
    const double a[] = {10, 20, 15, 12};
    const double b[] = {10.4, 19.0, 15.3, 12.6};
    for (int i = 1; i <= 4; ++i) {
        card.Punkt(i).wart_x = a[i - 1];
        card.Punkt(i).wart_y = b[i - 1];
    }
    const Result<TrescWykresu> t = TrescRozstepu(card, opcje, false);
    ASSERT_TRUE(t) << t.error().toStdString();
    ASSERT_EQ(t->linie.size(), card.GraniceRozstepu.size());
    for (std::size_t i = 0; i < t->linie.size(); ++i) {
        // TrescRozstepu fills the card's limits while it builds the content, so lines and limits
        // can be compared index by index. The colour follows x_odchyl, which picks an entry from 0
        // to 3 in the table below.
        const TGraniceRozstepu& g = card.GraniceRozstepu[i];
        EXPECT_EQ(t->linie[i].tytul, g.nazwa);
        EXPECT_DOUBLE_EQ(t->linie[i].wartosc, g.wartosc);
        const QColor kolory[] = {Qt::gray, Qt::darkGreen, Qt::blue, Qt::red};
        EXPECT_EQ(t->linie[i].kolor, kolory[g.x_odchyl]);
    }
    // The range is a percentage of the pair's mean: 10 and 10.4 differ by 0.4 around 10.2, about
    // 3.92 %.
    EXPECT_NEAR(t->serie[0].punkty[0].y(), 0.4 / 10.2 * 100, 1e-9);
    // A range cannot be negative, yet the scale starts below zero, which keeps points at zero off
    // the edge of the chart.
    EXPECT_LT(t->skala.minY, 0);

    const Result<TrescWykresu> r = TrescKartyR(card, opcje);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->linie.back().tytul, QStringLiteral("linia ostrzegawcza"));
    // The factor comes to about 2.507 times the mean relative range, and the warning line is
    // expected last in the list.
    EXPECT_NEAR(r->linie.back().wartosc, 2 * std::sqrt(2.0) / 1.128 * RprocSr(card, opcje), 1e-12);
    EXPECT_EQ(r->linie.back().kolor, QColor(Qt::darkGreen));
    EXPECT_EQ(r->skala.krokX, 2);
}

TEST_F(CardChart, RangeChartsRefuseOtherCards) {
    // Neither range chart can be made from a mean card, so both must return an error rather than
    // an empty chart.
    fill(cShewhart, {1, 2, 3});
    EXPECT_FALSE(TrescRozstepu(card, opcje, false));
    EXPECT_FALSE(TrescKartyR(card, opcje));
}

TEST(CardPointNumbers, LongCardsNumberTheirPointsInRoundSteps) {
    // The cases sit on both sides of each change of step. Steps of 1, 2 and 5 each serve up to 25
    // labels: 25 points by 1, 50 by 2 and 125 by 5; the next point moves on to the larger step.
    const std::pair<int, double> cases[] = {{3, 1},  {25, 1},  {26, 2},   {50, 2},
                                            {51, 5}, {125, 5}, {126, 10}, {200, 10}};
    for (const auto& [ile, krok] : cases)
        EXPECT_EQ(KrokNumerowPunktow(ile), krok) << ile;
}

TEST_F(CardChart, ALongCardLabelsEveryTenthPoint) {
    std::vector<double> y;
    for (int i = 0; i < 200; ++i)
        y.push_back(10 + (i % 7) * 0.1);
    fill(cShewhart, y);
    const Result<TrescWykresu> t = TrescKarty(card, opcje, {}, false);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->skala.krokX, 10);
    EXPECT_EQ(t->skala.maxX, 200);
    const Result<TrescWykresu> cusum = TrescCusum(card, opcje, zDolny, false);
    ASSERT_TRUE(cusum);
    EXPECT_EQ(cusum->skala.krokX, 10);
}

TEST(CusumScale, StepsAndEnds) {
    struct Przypadek {
        double smin, smax, krok, start, stop;
    };
    // Each end is rounded outwards to a whole step and then moved one step further. For -3.2 to
    // 2.5 with step 1 the ends round to -4 and 3 and become -5 and 4; for -150 to 10 with step 50
    // they round to -150 and 50 and become -200 and 100.
    const Przypadek przypadki[] = {
        {0, 7, 1, -1, 8},          // within 0 … 7
        {-3.2, 2.5, 1, -5, 4},     // rounding lowers the start, raises the stop
        {-20, 15, 5, -25, 20},     // 10 ≤ r < 50
        {0, 80, 10, -10, 90},      // 50 ≤ r < 100
        {-150, 10, 50, -200, 100}, // r ≥ 100
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.smax);
        const SkalowanieOsi s = SkalaCusum(p.smin, p.smax);
        EXPECT_TRUE(s.stalaY);
        EXPECT_DOUBLE_EQ(s.krokY, p.krok);
        EXPECT_DOUBLE_EQ(s.startY, p.start);
        EXPECT_DOUBLE_EQ(s.stopY, p.stop);
    }
    // The fewer main steps the axis has, the larger the secondary value. The steps include the
    // extra one at each end: 0 to 0.5 becomes -1 to 2, which is 3 steps.
    EXPECT_EQ(SkalaCusum(0, 7).drugorzedneY, 1);   // 9 steps
    EXPECT_EQ(SkalaCusum(0, 0.5).drugorzedneY, 5); // 3 steps
    EXPECT_EQ(SkalaCusum(0, 9.5).drugorzedneY, 0); // 12 steps
}

TEST_F(CardChart, CusumOfAStudyOfReferences) {
    card.typ_danych = cCusum;
    card.Setile(4);
    const double ref[] = {100, 100, 100, 100};
    const double res[] = {101, 99, 103, 102};
    for (int i = 1; i <= 4; ++i) {
        card.Punkt(i).wart_x = ref[i - 1];
        card.Punkt(i).wart_y = res[i - 1];
    }
    const Result<TrescWykresu> t = TrescCusum(card, opcje, zDolny, true);
    ASSERT_TRUE(t) << t.error().toStdString();
    // Running totals of result minus reference: the differences 1, -1, 3 and 2 add up to 1, 0, 3
    // and 5.
    const std::vector<double> sumy = {1, 0, 3, 5};
    ASSERT_EQ(t->serie[0].punkty.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(t->serie[0].punkty[i].y(), sumy[i], 1e-9);
    ASSERT_EQ(t->linie.size(), 1u);
    EXPECT_EQ(t->linie[0].wartosc, 0);
    EXPECT_EQ(t->linie[0].kolor, QColor(Qt::darkGreen));
    // The totals run from 0 to 5, so with a step of 1 the axis is widened to -1 and 6.
    EXPECT_DOUBLE_EQ(t->skala.startY, -1);
    EXPECT_DOUBLE_EQ(t->skala.stopY, 6);
    EXPECT_EQ(t->skalaBadania, &card.Skala_Cusum_kart[0]);
    ASSERT_TRUE(t->tabela);
    // Heading 1 holds the cumulative sum, so this cell is the total at the fourth point.
    EXPECT_EQ(t->tabela->wiersze[1][3], QStringLiteral("5"));

    // Two points are too few for a CUSUM chart, even though the same card was charted a moment
    // ago.
    card.Setile(2);
    EXPECT_FALSE(TrescCusum(card, opcje, zDolny, false));
}

} // namespace
} // namespace lomira
