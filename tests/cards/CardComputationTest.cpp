/*
 * Checks the figures that Obliczenie_karty leaves in a card: mean, SD, control limits and, for
 * repeated samples, the range statistics and range lines. A test fills the card, sets what steers
 * the calculation in the card, in the options or in the shared environment, runs the calculation
 * and reads the results back from the same card object. The expected numbers are given apart from
 * the program's own code. Two further tests cover the comparison of a mean with a reference value
 * and the text report, which calls the calculation through a function passed to it.
 */
#include "cards/CardComputation.h"

#include "CardTestSupport.h"
#include "cards/CardLimits.h"
#include "cards/MeanCard.h"
#include "cards/RangeCard.h"
#include "cards/RepeatedSamplesCard.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::FillCard;

namespace {

// Limits lower 1..3 s, then upper 1..3 s, of a centre and a spread.
std::array<double, 6> Limits(double c, double s) {
    // Index k below 3 is the lower limit at k + 1 spreads, index k + 3 the matching upper one:
    // Limits(100, 1) is 99, 98, 97, 101, 102, 103.
    return {c - s, c - 2 * s, c - 3 * s, c + s, c + 2 * s, c + 3 * s};
}

// The tolerance is absolute, which suits centres near 10. Tests on much smaller values compare the
// limits in their own loop with a tighter one.
void ExpectLimits(const TLomiraV& card, double c, double s) {
    const auto expected = Limits(c, s);
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_NEAR(card.granice[k], expected[k], 1e-12) << "limit " << k;
}

class Cards : public ::testing::Test {
protected:
    // Declared ahead of the card because the card is built on it and members are initialised in
    // this order. GoogleTest makes a new fixture for each test, but inside a test the loops reuse
    // one card.
    StudyEnvironment env;
    TLomiraV card{env};
    OpcjeKart opcje;
};

} // namespace

// Normative values move the centre line and the limits, not the card's own statistics: srednia
// stays 12 and odchyl stays s in all three cases.
TEST_F(Cards, MeanCardFromItsOwnValuesAndFromNormativeValues) {
    struct Case {
        const char* name;
        TWartNormat norm;
        double centre;
        double spread;
    };
    // Values 10, 12, 11, 13, 14: mean 12, s = sqrt(2.5).
    const double s = 1.5811388300841898;
    // The first flag decides whether the normative values count at all, so 11.5 without it has no
    // effect. With it, an SD of 0 means none was given and the card's own s is used around the
    // normative mean.
    const Case cases[] = {
        {"own values; the reference value alone changes nothing",
         {false, false, 11.5, 0, 0, 0},
         12,
         s},
        {"normative mean and SD", {true, false, 11.5, 0, 0.8, 0}, 11.5, 0.8},
        {"normative SD of 0 keeps the card's own", {true, false, 11.5, 0, 0, 0}, 11.5, s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillCard(card, cShewhart, {10, 12, 11, 13, 14});
        card.WartNorm = c.norm;
        ASSERT_TRUE(Obliczenie_karty(card, opcje));
        EXPECT_DOUBLE_EQ(card.srednia, 12);
        EXPECT_NEAR(card.odchyl, s, 1e-14);
        EXPECT_DOUBLE_EQ(card.suma, 60);
        // The sum of squared deviations, 4 + 0 + 1 + 1 + 4, which over 4 degrees of freedom gives
        // the variance 2.5.
        EXPECT_DOUBLE_EQ(card.suma_odchyl, 10);
        EXPECT_DOUBLE_EQ(card.MinY, 10);
        EXPECT_DOUBLE_EQ(card.MaxY, 14);
        EXPECT_DOUBLE_EQ(LiniaCentralna(card, zDolny), c.centre);
        ExpectLimits(card, c.centre, c.spread);
    }
}

// The largest reading is -1, yet the chart maximum is 0, while the minimum follows the readings
// down to -3.
TEST_F(Cards, NegativeValuesLeaveTheChartMaximumAt0) {
    FillCard(card, cShewhart, {-3, -1, -2});
    ASSERT_TRUE(Obliczenie_karty(card, opcje));
    EXPECT_DOUBLE_EQ(card.MinY, -3);
    EXPECT_DOUBLE_EQ(card.MaxY, 0);
}

// A refused calculation returns a failed status with a message. The CUSUM case has two values and
// fails for another reason: that card type has no limits.
TEST_F(Cards, TooFewValuesGiveNoLimitsAndSayWhy) {
    struct Case {
        Ttyp_danych typ;
        std::vector<double> y;
        const char* message;
    };
    const Case cases[] = {
        {cShewhart, {}, "Karta nie ma wyników"},
        {cShewhart, {5}, "co najmniej 2 wyniki"},
        {cKartaProbSlepych, {0.02}, "co najmniej 2 wyniki"},
        {cKartaZakresu, {9}, "co najmniej 2 wyniki"},
        {cKartaProbPowtorz, {10}, "co najmniej 2 wyniki"},
        {cCusum, {1, 2}, "nie ma granic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.typ));
        FillCard(card, c.typ, c.y);
        // Leftovers of an earlier calculation are planted first, so the refusal is tried on a card
        // that is not fresh.
        card.granice = Limits(100, 1);
        card.srednia = 7;
        const Status status = Obliczenie_karty(card, opcje);
        ASSERT_FALSE(status);
        EXPECT_TRUE(status.error().contains(QString::fromUtf8(c.message)))
            << status.error().toStdString();
        // A mean of no values or an SD with n - 1 = 0 would be 0 / 0. The fields must hold finite
        // numbers even after a refusal.
        EXPECT_TRUE(std::isfinite(card.srednia) && std::isfinite(card.odchyl));
    }
    EXPECT_EQ(TytulBleduKarty(cShewhart), QStringLiteral("Błąd przy obliczeniu karty Shewharta"));
    EXPECT_EQ(TytulBleduKarty(cKartaZakresu),
              QStringLiteral("Błąd przy obliczeniu karty kontroli zakresu"));
}

// The same blank readings can be charted as concentrations or as signals. Whichever is chosen goes
// to srednia, odchyl and the limits, while the fields for both kinds are filled in either case.
TEST_F(Cards, BlankCardFromSignalsAndFromDirectEntry) {
    // Absorbances 0.021 .. 0.022 through a = 0.01, b = 0.5 give these concentrations.
    const std::vector<double> y{0.021, 0.025, 0.019, 0.030, 0.022};
    std::vector<double> x;
    for (const double a : y)
        x.push_back((a - 0.01) / 0.5);
    // The two sets are tied by the calibration line: (0.0234 - 0.01) / 0.5 = 0.0268 for the mean,
    // and 0.004278 / 0.5 = 0.008556 for the SD, where the intercept drops out.
    const double meanX = 0.0268, sdX = 0.008555699854482974;
    const double meanY = 0.0234, sdY = 0.004277849927241487;
    struct Case {
        const char* name;
        TJak_Kps jak;
        int printMode;
        double mean, sd, centre, spread;
    };
    const Case cases[] = {
        {"concentrations charted", jStezzAbsorb, 0, meanX, sdX, meanX, sdX},
        {"switched to the signal", jStezzAbsorb, 1, meanY, sdY, meanY, sdY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillCard(card, cKartaProbSlepych, y, x);
        card.jak_KPS = c.jak;
        card.a_do_KPS = 0.01;
        card.b_do_KPS = 0.5;
        opcje.jakOdchyleniaKPS = c.printMode;
        ASSERT_TRUE(Obliczenie_karty(card, opcje));
        EXPECT_NEAR(card.srednia, c.mean, 1e-15);
        EXPECT_NEAR(card.odchyl, c.sd, 1e-15);
        EXPECT_NEAR(card.srednia_absorb, meanY, 1e-15);
        EXPECT_NEAR(card.SD_absorb, sdY, 1e-15);
        EXPECT_NEAR(card.srednie_stez, meanX, 1e-15);
        EXPECT_NEAR(card.odchyl_stez, sdX, 1e-15);
        const auto expected = Limits(c.centre, c.spread);
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_NEAR(card.granice[k], expected[k], 1e-15);
    }

    // The last pass of the loop left the option at 1, which would chart the signals regardless of
    // the entry mode tested next.
    opcje.jakOdchyleniaKPS = 0;
    FillCard(card, cKartaProbSlepych, y);
    // With direct entry the readings themselves are the results: no x is given, and no conversion
    // by a and b takes place.
    card.jak_KPS = jWpisBezposrednio;
    ASSERT_TRUE(Obliczenie_karty(card, opcje));
    EXPECT_NEAR(card.srednia, meanY, 1e-15);
    EXPECT_NEAR(card.srednia_absorb, meanY, 1e-15);
    ExpectLimits(card, meanY, sdY);

    FillCard(card, cKartaProbSlepych, y, x);
    card.jak_KPS = jStezzAbsorb;
    // The concentrations are supplied, but a slope of 0 cannot turn a signal into a concentration,
    // so the card is refused.
    card.b_do_KPS = 0;
    const Status zeroSlope = Obliczenie_karty(card, opcje);
    ASSERT_FALSE(zeroSlope);
    EXPECT_TRUE(zeroSlope.error().contains(QStringLiteral("wynosi 0")));
}

// One calculation handles one range, the one set in the environment. The cases check that
// rejecting a reading and applying normative values affect the chosen range.
TEST_F(Cards, AnalyticalRangeCardInBothRangesLeavesRejectedValuesOut) {
    const std::vector<double> lower{1.02, 0.98, 1.05, 0.97, 1.01, 1.00};
    const std::vector<double> upper{9.1, 8.9, 9.3, 9.0, 8.8, 9.2};
    struct Case {
        TZakresy zakres;
        bool rejectFourth;
        bool normative;
        double mean, sd, centre, spread;
    };
    // Without the fourth upper reading of 9.0 the mean is 45.3 / 5 = 9.06 instead of 54.3 / 6 =
    // 9.05. The normative rows keep the card's own mean and SD and change the centre and the
    // spread.
    const Case cases[] = {
        {zDolny, false, false, 1.005, 0.028809720581775892, 1.005, 0.028809720581775892},
        {zGorny, false, false, 9.05, 0.1870828693386969, 9.05, 0.1870828693386969},
        {zGorny, true, false, 9.06, 0.20736441353327698, 9.06, 0.20736441353327698},
        {zGorny, false, true, 9.05, 0.1870828693386969, 9.0, 0.15},
        {zDolny, false, true, 1.005, 0.028809720581775892, 1.0, 0.03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.zakres << c.rejectFourth << c.normative);
        // The upper range is passed first because FillCard takes the y values before the x values.
        FillCard(card, cKartaZakresu, upper, lower);
        // Rejection is kept per reading and per range; the index is the range's number plus one.
        // Cases that reject nothing write false here.
        card.Punkt(4).odrzuc_odczyt[static_cast<std::size_t>(c.zakres) + 1] = c.rejectFourth;
        card.WartNorm = {c.normative, false, 1.0, 9.0, 0.03, 0.15};
        // Has to be set before the calculation, which reads the current range from the environment
        // and not from an argument.
        env.biezacyZakres = c.zakres;
        ASSERT_TRUE(Obliczenie_karty(card, opcje));
        EXPECT_NEAR(card.srednia, c.mean, 1e-13);
        EXPECT_NEAR(card.odchyl, c.sd, 1e-13);
        EXPECT_DOUBLE_EQ(LiniaCentralna(card, c.zakres), c.centre);
        const auto expected = Limits(c.centre, c.spread);
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_NEAR(card.granice[k], expected[k], 1e-13);
    }
    // The last case rejects nothing, so all six point numbers come back, counted from 1.
    EXPECT_EQ(PunktyZakresu(card, zGorny), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

namespace {

// The pairs are written out a second time and compared with the card, since FillCard takes the
// second repeats before the first ones and a swap would reverse the sign of the ranges.
void FillDuplicates(TLomiraV& card) {
    const double pairs[][2] = {{10.0, 10.4}, {9.8, 10.1}, {10.3, 10.2}, {10.1, 9.7}};
    FillCard(card, cKartaProbPowtorz, {10.4, 10.1, 10.2, 9.7}, {10.0, 9.8, 10.3, 10.1});
    card.Setile_powt(2);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(card.Punkt(i).wart_x, pairs[i - 1][0]);
        EXPECT_EQ(card.Punkt(i).wart_y, pairs[i - 1][1]);
    }
}

} // namespace

// Runs the same duplicates with percentage and with absolute ranges. The statistics of the means
// and both mean ranges do not depend on the choice; the repeatability SD and the range lines do.
TEST_F(Cards, DuplicatesCardWithAbsoluteAndPercentageRanges) {
    // Means 10.2, 9.95, 10.25, 9.9; ranges 0.4, 0.3, 0.1, 0.4.
    const double meanOfMeans = 10.075, sdOfMeans = 0.17559422921421278;
    // The percentage is averaged point by point: (3.922 + 3.015 + 0.976 + 4.040) / 4 = 2.988.
    // Dividing the mean range by the mean, 0.3 / 10.075, would give 2.978.
    const double rAbs = 0.3, rProc = 2.9881644502092537;
    FillDuplicates(card);
    EXPECT_NEAR(RozstepAbs(card, 1, opcje), 0.4, 1e-14);
    EXPECT_NEAR(RozstepProc(card, 1, opcje), 0.4 / 10.2 * 100, 1e-12);
    EXPECT_NEAR(RprocSr(card, opcje), rProc, 1e-12);
    struct Case {
        bool percent;
        double sr;
    };
    // The two SDs come from different formulas. Absolute ranges give sqrt(sum of R squared / 2n) =
    // sqrt(0.42 / 8) = 0.2291, while percentage ranges give the ordinary SD of the four
    // percentages about their mean, 1.4177.
    for (const Case c : {Case{true, 1.4176920337919048}, Case{false, 0.22912878474779205}}) {
        SCOPED_TRACE(c.percent);
        card.RozstepProcnaWykr = c.percent;
        ASSERT_TRUE(Obliczenie_karty(card, opcje));
        EXPECT_NEAR(card.srednia, meanOfMeans, 1e-13);
        EXPECT_NEAR(card.odchyl, sdOfMeans, 1e-13);
        EXPECT_NEAR(card.Rbezwzgl, rAbs, 1e-13);
        EXPECT_NEAR(card.Rproc, rProc, 1e-12);
        EXPECT_NEAR(card.odchyl_powtarz, c.sr, 1e-12);
        // The means' limits: s / (c4(2) sqrt 2).
        ExpectLimits(card, meanOfMeans, sdOfMeans / (0.7979 * std::sqrt(2.0)));
        // Several levels: ranges centred on the mean range, spread sqrt 2 * s_r.
        const double centre = c.percent ? rProc : rAbs;
        // For absolute ranges the spread is 0.3240, so the lower warning line is 0.3 - 0.648 =
        // -0.348. Lower lines are not cut off at 0.
        const double spread = std::sqrt(2.0) * c.sr;
        ASSERT_EQ(card.GraniceRozstepu.size(), 5u);
        EXPECT_EQ(card.GraniceRozstepu[0].nazwa, QStringLiteral("Średnia"));
        EXPECT_NEAR(card.GraniceRozstepu[0].wartosc, centre, 1e-12);
        const struct {
            const char* nazwa;
            double wartosc;
            int w;
            TTypygranic rodzaj;
        } lines[] = {{"dolna granica ostrzegawcza", centre - 2 * spread, 2, gDolna},
                     {"górna granica ostrzegawcza", centre + 2 * spread, 2, gGorna},
                     {"dolna granica dopuszczalna", centre - 3 * spread, 3, gDolna},
                     {"górna granica dopuszczalna", centre + 3 * spread, 3, gGorna}};
        for (std::size_t k = 0; k < 4; ++k) {
            // The mean line is entry 0, so the limits start at 1: both warning lines first, then
            // both permissible ones, the lower before the upper.
            const TGraniceRozstepu& line = card.GraniceRozstepu[k + 1];
            EXPECT_EQ(line.nazwa, QString::fromUtf8(lines[k].nazwa));
            EXPECT_NEAR(line.wartosc, lines[k].wartosc, 1e-12);
            EXPECT_EQ(line.x_odchyl, lines[k].w);
            EXPECT_EQ(line.rodzaj, lines[k].rodzaj);
        }
    }
}

// With a single level and signed ranges, opposite differences cancel out, so the lines are centred
// on 0 and not on the mean range of -0.05.
TEST_F(Cards, OneLevelCardWithSignedRangesIsCentredOn0) {
    FillDuplicates(card);
    card.JedenPoziomRozstepu = true;
    card.RozstepProcnaWykr = false;
    // Keeps the sign of first repeat minus second: 10.0 - 10.4 = -0.4 for point 1 and 10.3 - 10.2
    // = 0.1 for point 3.
    opcje.rozstepBezwzgl = false;
    EXPECT_NEAR(RozstepAbs(card, 1, opcje), -0.4, 1e-14);
    EXPECT_NEAR(RozstepAbs(card, 3, opcje), 0.1, 1e-14);
    ASSERT_TRUE(Obliczenie_karty(card, opcje));
    // Signed ranges -0.4, -0.3, 0.1, 0.4.
    EXPECT_NEAR(card.Rbezwzgl, -0.05, 1e-14);
    // The ranges enter squared, so the sign has no influence: 0.16 + 0.09 + 0.01 + 0.16 = 0.42,
    // the same as for unsigned ranges.
    EXPECT_NEAR(card.odchyl_powtarz, std::sqrt(0.42 / 8), 1e-14);
    const double spread = std::sqrt(2.0) * std::sqrt(0.42 / 8);
    ASSERT_EQ(card.GraniceRozstepu.size(), 5u);
    EXPECT_NEAR(card.GraniceRozstepu[1].wartosc, -2 * spread, 1e-14);
    EXPECT_NEAR(card.GraniceRozstepu[2].wartosc, 2 * spread, 1e-14);
}

// Method 1 multiplies the mean range by tabulated factors that depend on the number of repeats,
// instead of adding multiples of a spread.
TEST_F(Cards, RangeLimitsFromTheFactorTables) {
    opcje.metodaGranicRozstepu = 1;
    FillDuplicates(card);
    card.RozstepProcnaWykr = false;
    ASSERT_TRUE(Obliczenie_karty(card, opcje));
    // Duplicates have no lower line, just the mean and the upper one at 3.267 * 0.3 = 0.9801.
    ASSERT_EQ(card.GraniceRozstepu.size(), 2u);
    EXPECT_EQ(card.GraniceRozstepu[1].nazwa, QStringLiteral("UCL"));
    EXPECT_NEAR(card.GraniceRozstepu[1].wartosc, 3.267 * 0.3, 1e-13);

    // Eight repeats of each of two measurements: a lower line as well.
    card.Setile(2);
    card.Setile_powt(8);
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 8; ++k) {
            // Gives 10.1 to 10.8 for the first point and 10.2 to 11.6 for the second. The first
            // two repeats live in wart_x and wart_y; odczyty is used from index 3 on.
            const double v = 10 + 0.1 * k * i;
            if (k == 1)
                card.Punkt(i).wart_x = v;
            else if (k == 2)
                card.Punkt(i).wart_y = v;
            else
                card.Punkt(i).odczyty[static_cast<std::size_t>(k)] = v;
        }
    ASSERT_TRUE(Obliczenie_karty(card, opcje));
    // Ranges 0.7 and 1.4.
    EXPECT_NEAR(card.Rbezwzgl, 1.05, 1e-13);
    ASSERT_EQ(card.GraniceRozstepu.size(), 3u);
    EXPECT_EQ(card.GraniceRozstepu[1].nazwa, QStringLiteral("LCL"));
    // With eight repeats the lower factor is no longer 0: the lines lie at 0.1428 and 1.9572, and
    // LCL comes before UCL.
    EXPECT_NEAR(card.GraniceRozstepu[1].wartosc, 0.136 * 1.05, 1e-13);
    EXPECT_NEAR(card.GraniceRozstepu[2].wartosc, 1.864 * 1.05, 1e-13);
}

// From three repeats on, odchyl has another meaning than on a duplicates card: it is the mean of
// the SDs within the points, not the SD of the point means.
TEST_F(Cards, TriplicatesCardTakesTheMeanSdOfTheRepeats) {
    // Worked out by hand: means 10.2, 9.933, 10.367, 9.9; SDs of the repeats 0.2, 0.153,
    // 0.208, 0.2; ranges 0.4, 0.3, 0.4, 0.4.
    const double repeats[][3] = {
        {10.0, 10.4, 10.2}, {9.8, 10.1, 9.9}, {10.3, 10.2, 10.6}, {10.1, 9.7, 9.9}};
    card.typ_danych = cKartaProbPowtorz;
    card.Setile_powt(3);
    card.Setile(4);
    for (int i = 1; i <= 4; ++i) {
        card.Punkt(i).wart_x = repeats[i - 1][0];
        card.Punkt(i).wart_y = repeats[i - 1][1];
        // The third repeat has no named field and goes to index 3, which keeps the repeat number
        // as the index.
        card.Punkt(i).odczyty[3] = repeats[i - 1][2];
    }
    card.RozstepProcnaWykr = false;
    ASSERT_TRUE(Obliczenie_karty(card, opcje));
    // (0.2 + 0.15275 + 0.20817 + 0.2) / 4. The variance is the square of this mean, not the mean
    // of the four variances.
    const double sd = 0.19022978077795194;
    EXPECT_NEAR(card.srednia, 10.1, 1e-13);
    EXPECT_NEAR(card.odchyl, sd, 1e-13);
    EXPECT_NEAR(card.wariancja, sd * sd, 1e-13);
    EXPECT_NEAR(card.Rbezwzgl, 0.375, 1e-13);
    EXPECT_NEAR(card.Rproc, 3.7101569490911208, 1e-12);
    // sqrt(Σ R² / (n·m)) with the ranges max - min.
    EXPECT_NEAR(card.odchyl_powtarz, 0.21794494717703372, 1e-13);
    // The means' limits: the mean SD over c4(3) sqrt 3.
    ExpectLimits(card, 10.1, sd / (0.8862 * std::sqrt(3.0)));
    // sqrt 3 · t(m - 1 = 3) · SD.
    EXPECT_NEAR(card.przedz_ufn, std::sqrt(3.0) * 3.1824 * sd, 1e-12);
}

// Ranges need two readings, so a count of 1 is raised to 2 in the card itself. The second readings
// are still there, and the mean comes out as for duplicates.
TEST_F(Cards, RepeatedCardOfOneRepeatIsRaisedToDuplicates) {
    FillDuplicates(card);
    card.Setile_powt(1);
    ASSERT_TRUE(Obliczenie_karty(card, opcje));
    EXPECT_EQ(card.ilepowt(), 2);
    EXPECT_NEAR(card.srednia, 10.075, 1e-13);
}

// A mean differs from its reference when |mean - reference| / u exceeds the critical t. Against 10
// this is 2.828, above 2.776 at 95 % but below 4.604 at 99 %, so the level alone turns the
// verdict.
TEST(MeanAgainstReference, StudentTestWithNMinus1DegreesOfFreedom) {
    // Mean 12, s = sqrt(2.5), n = 5: s / sqrt n = 0.70711, t(4; 0,95) = 2.776, t(4; 0,99) = 4.604.
    const double s = std::sqrt(2.5);
    const double u = s / std::sqrt(5.0);
    struct Case {
        double reference;
        Tprawd_testu level;
        bool compared;
        double t;
        bool differs;
    };
    const Case cases[] = {
        {11, Tprawd_testu::p95, true, 1 / u, false},
        {10, Tprawd_testu::p95, true, 2 / u, true},
        // t = 2.7 lies between t(5) = 2.571 and t(4) = 2.776: the mean agrees.
        {12 - 2.7 * u, Tprawd_testu::p95, true, 2.7, false},
        {10, Tprawd_testu::p99, true, 2 / u, false},
        {0, Tprawd_testu::p95, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        const PorownanieZWzorcem w = PorownajZWzorcem(12, s, 5, c.reference, c.level);
        EXPECT_NEAR(w.niepewnosc, u, 1e-15);
        EXPECT_NEAR(w.tKryt, c.level == Tprawd_testu::p95 ? 2.776 : 4.604, 1e-3);
        // The half-width of the confidence interval needs no reference, so it is also filled in
        // for the row with reference 0, where no comparison is made.
        EXPECT_NEAR(w.przedzial, u * w.tKryt, 1e-15);
        EXPECT_EQ(w.porownanie, c.compared);
        EXPECT_NEAR(w.tObl, c.t, 1e-12);
        EXPECT_EQ(w.rozniSie, c.differs);
    }
    // An SD of 0 would make u zero and t a division by zero, so no comparison is made.
    EXPECT_FALSE(PorownajZWzorcem(12, 0, 5, 11, Tprawd_testu::p95).porownanie);
}

// The cards are handed over uncalculated; the figures in the report can come solely from the
// compute function that ShowInfo calls.
TEST_F(Cards, InformationReportComputesTheCardFirst) {
    // Captures the fixture to use its options and reduces the status to a bool, which drops the
    // message of a failed calculation.
    const auto compute = [this](TLomiraV& k) { return Obliczenie_karty(k, opcje).ok(); };
    FillCard(card, cShewhart, {10, 12, 11, 13, 14});
    QStringList lines = card.ShowInfo(4, compute);
    EXPECT_TRUE(lines.contains(QStringLiteral(" Średnia =           12")))
        << lines.join('\n').toStdString();

    FillCard(card, cKartaZakresu, {9, 9.9, 8.1}, {1, 1.1, 0.9});
    card.nazwy_zakr = {QStringLiteral("10"), QStringLiteral("90")};
    lines = card.ShowInfo(5, compute);
    const QStringList ranges{
        QStringLiteral(" Zakres 10 %"),          QStringLiteral(" Średnia =        1"),
        QStringLiteral(" Odchylenie st. = 0,1"), QStringLiteral(" Zakres 90 %"),
        QStringLiteral(" Średnia =        9"),   QStringLiteral(" Odchylenie st. = 0,9")};
    for (const QString& line : ranges)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << '\n'
                                          << lines.join('\n').toStdString();
    // The report covers both ranges of the card and leaves the environment at the upper one, so
    // later code has to set the range it needs.
    EXPECT_EQ(env.biezacyZakres, zGorny);

    FillCard(card, cKartaProbPowtorz, {10.4, 10.1, 10.2, 9.7}, {10.0, 9.8, 10.3, 10.1});
    card.Setile_powt(2);
    lines = card.ShowInfo(6, compute);
    // The permissible line is 2.98816 + 3 * 2.0049 = 9.003, and the report writes it with a
    // decimal comma.
    for (const char* line :
         {" Średni rozstęp = 2,988", " Średnia = 2,9882", " górna granica dopuszczalna = 9,003"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << '\n'
                                                             << lines.join('\n').toStdString();
    // R is sqrt 2 times the repeatability SD, the spread that the range lines are built from.
    EXPECT_NEAR(card.R, std::sqrt(2.0) * 1.4176920337919048, 1e-12);
}
