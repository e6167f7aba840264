/*
 * Checks the outlier tests of TOutLiersTest on small sets whose outcome can be worked out by hand.
 * A case adds numbered values, runs ObliczDixona or ObliczGrubbsa, then reads the kept values from
 * X(), the rejected ones from odrzuc() and the mean of what is left from SredniaPrzyj. Dixon works
 * in rounds and reports them as lines of Polish text, so its cases compare that text too. The
 * Grubbs cases compare the computed statistics with their critical values and check which
 * statistic decided. Each case builds its own set, so their order does not matter.
 */
#include "stats/TOutLiersTest.h"

#include "stats/GrubbsTable.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>

using namespace lomira;

namespace {

// The decimal separator handed to the report, which is why the expected lines read 0,829 and not
// 0.829.
const QChar kComma(QLatin1Char(','));

// Numbers the values from 1 in the order listed, so a case can tell which input was rejected even
// though the report shows them sorted.
TOutLiersTest setOf(std::initializer_list<double> values) {
    TOutLiersTest test;
    int nr = 1;
    for (const double v : values)
        test.Add(v, nr++);
    return test;
}

// Keeps the order of the items, so comparing the rejected list also checks the order of rejection.
std::vector<double> valuesOf(const TTablicaDG& items) {
    std::vector<double> values;
    for (const T1PozDG& item : items)
        values.push_back(item.v);
    return values;
}

TEST(Dixon, RejectsTheFarValueThenPasses) {
    TOutLiersTest test = setOf({3, 100, 1, 2});
    QStringList lines;
    ASSERT_TRUE(test.ObliczDixona(lines, kComma));
    // Sorted, the set is 1, 2, 3, 100 with a range of 99: Qmin = (2 - 1) / 99 = 0.010 and Qmax =
    // (100 - 3) / 99 = 0.980, above 0.829, so 100 goes. In round two 1, 2, 3 give 1 / 2 at both
    // ends, below 0.970, and the test stops.
    const QStringList expected = {
        QStringLiteral("Wyniki analiz:"),
        QStringLiteral("  1      2      3    100    "),
        QStringLiteral("n = 4  1 iteracja   Qmin =   0,010 Qmax =   0,980 Qkryt =   0,829"),
        QStringLiteral("Qmax > Qkryt odrzucono ostatnią próbę   100      "),
        QStringLiteral("n = 3  2 iteracja   Qmin =   0,500 Qmax =   0,500 Qkryt =   0,970  OK"),
        QStringLiteral("Po przeprowadzeniu testu Dixona   n = 3"),
        QString(),
    };
    EXPECT_EQ(lines, expected);
    ASSERT_EQ(test.Ile_odrzuc(), 1);
    EXPECT_EQ(test.odrzuc()[0].v, 100);
    EXPECT_EQ(test.odrzuc()[0].nr, 2);
    EXPECT_EQ(valuesOf(test.X()), (std::vector<double>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(test.SredniaPrzyj(), 2);
}

TEST(Dixon, EqualValuesCannotBeTested) {
    TOutLiersTest test;
    for (int i = 1; i <= 10; ++i)
        test.Add(5.5, i);
    QStringList lines;
    ASSERT_TRUE(test.ObliczDixona(lines, kComma));
    // The range is zero, so no ratio can be formed: the round is printed without Q figures, and
    // the call still succeeds with all ten values kept.
    const QStringList expected = {
        QStringLiteral("Wyniki analiz:"),
        QStringLiteral("  5,5    5,5    5,5    5,5    5,5    5,5    5,5    5,5    5,5    5,5  "),
        QStringLiteral("n = 10  1 iteracja"),
        QStringLiteral("Nie można przeprowadzić testu - zerowa różnica"),
        QStringLiteral("Po przeprowadzeniu testu Dixona   n = 10"),
        QString(),
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(test.Ile_odrzuc(), 0);
    EXPECT_EQ(test.count(), 10);
}

TEST(Dixon, NeverRejectsMoreThanThreeValues) {
    TOutLiersTest test = setOf({1, 1.01, 1.02, 1.03, 10, 100, 1000, 10000});
    QStringList lines;
    ASSERT_TRUE(test.ObliczDixona(lines, kComma));
    // The limit of three ends the test here, not the ratio: of the five values left, 10 would
    // still give (10 - 1.03) / (10 - 1) = 0.997.
    EXPECT_EQ(valuesOf(test.odrzuc()), (std::vector<double>{10000, 1000, 100}));
    EXPECT_EQ(test.count(), 5);
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("Po przeprowadzeniu testu Dixona   n = 5"));
}

TEST(Dixon, LowEndIsRejectedWhenItsRatioIsLarger) {
    TOutLiersTest test = setOf({-50, 10, 10.1, 10.2, 10.3, 11});
    QStringList lines;
    ASSERT_TRUE(test.ObliczDixona(lines, kComma));
    // Only the first rejection is pinned: -50 gives Qmin = 60 / 61 = 0.984 against Qmax = 0.7 / 61
    // = 0.011. Whether 11 follows in a later round is left open.
    ASSERT_GE(test.Ile_odrzuc(), 1);
    EXPECT_EQ(test.odrzuc()[0].v, -50);
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Qmin > Qkryt  odrzucono pierwszą próbę   -50      ")));
}

TEST(Dixon, TwoValuesAreLeftAlone) {
    TOutLiersTest test = setOf({1, 100});
    QStringList lines;
    ASSERT_TRUE(test.ObliczDixona(lines, kComma));
    // Below three values the call succeeds without writing even the heading, so callers must not
    // expect a last line.
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(test.count(), 2);
}

TEST(Grubbs, ThreeValuesUseOnlyTheSingleValueStatistics) {
    TOutLiersTest test = setOf({10, 1, 1.01});
    ASSERT_TRUE(test.ObliczGrubbsa(Tprawd_testu::p95));
    // With three values, leaving out a pair would leave one value and no spread, so the statistics
    // not used stay at 0.
    EXPECT_EQ(test.Gobl(obustronny), 0.0);
    EXPECT_EQ(test.Gkryt(podwojny_gorny), 0.0);
    EXPECT_DOUBLE_EQ(test.Gkryt(gorny), 1.15);
    // The mean is 4.003 and s is 5.193, so G = 5.997 / 5.193 = 1.1547. That is close to 2 /
    // sqrt(3), the largest G three values can reach, so the margin over 1.15 is tiny.
    EXPECT_GT(test.Gobl(gorny), 1.15);
    EXPECT_EQ(test.NajgorszyGrubbs(), gorny);
    EXPECT_EQ(valuesOf(test.odrzuc()), (std::vector<double>{10}));
    EXPECT_EQ(test.odrzuc()[0].nr, 1);
}

TEST(Grubbs, SixtyValuesUseTheRowOfFifty) {
    TOutLiersTest test;
    for (int i = 0; i < 60; ++i)
        test.Add(10 + (i % 7) * 0.1, i);
    ASSERT_TRUE(test.ObliczGrubbsa(Tprawd_testu::p99));
    // The critical values stop growing at n = 50, so 60 values must give the same figures as a
    // lookup with 50. The last argument picks the statistic: 1 for one end, 2 for both ends, 3 for
    // a pair.
    EXPECT_DOUBLE_EQ(test.Gkryt(gorny), GrubbsKryt(Tprawd_testu::p99, 50, 1));
    EXPECT_DOUBLE_EQ(test.Gkryt(obustronny), GrubbsKryt(Tprawd_testu::p99, 50, 2));
    EXPECT_DOUBLE_EQ(test.Gkryt(podwojny_dolny), GrubbsKryt(Tprawd_testu::p99, 50, 3));
    EXPECT_EQ(test.Ile_odrzuc(), 0);
}

TEST(Grubbs, SingleExtremeIsRejectedEvenWhenAPairStatisticAlsoExceeds) {
    TOutLiersTest test = setOf({1, 2, 3, 100});
    ASSERT_TRUE(test.ObliczGrubbsa(Tprawd_testu::p95));
    // The pair 3 and 100 exceeds its limit as well, but the single value takes precedence, so 3 is
    // kept.
    EXPECT_GT(test.Gobl(podwojny_gorny), test.Gkryt(podwojny_gorny));
    EXPECT_EQ(test.NajgorszyGrubbs(), gorny);
    EXPECT_EQ(valuesOf(test.odrzuc()), (std::vector<double>{100}));
    // srednia() still covers all four values after the rejection, 106 / 4, while SredniaPrzyj()
    // covers only the kept 1, 2 and 3.
    EXPECT_DOUBLE_EQ(test.srednia(), 26.5);
    EXPECT_DOUBLE_EQ(test.SredniaPrzyj(), 2);
}

TEST(Grubbs, TwoLargeValuesAreRejectedTogether) {
    TOutLiersTest test = setOf({10.0, 10.1, 10.2, 9.9, 10.05, 9.95, 10.15, 9.85, 20, 20.1});
    ASSERT_TRUE(test.ObliczGrubbsa(Tprawd_testu::p95));
    EXPECT_EQ(test.NajgorszyGrubbs(), podwojny_gorny);
    // The two large values hide each other: they raise the mean to 12.03 and s to 4.23, so 20.1
    // alone reaches only 1.91. Only the pair statistic finds them.
    EXPECT_LT(test.Gobl(gorny), test.Gkryt(gorny));
    EXPECT_EQ(valuesOf(test.odrzuc()), (std::vector<double>{20.1, 20}));
    EXPECT_EQ(test.count(), 8);
}

TEST(Grubbs, EqualValuesEndSilently) {
    TOutLiersTest test = setOf({4, 4, 4, 4, 4});
    ASSERT_TRUE(test.ObliczGrubbsa(Tprawd_testu::p95));
    // With s = 0 no statistic can be divided by it; this counts as success with nothing rejected,
    // not as an error.
    EXPECT_EQ(test.odchyl(), 0.0);
    EXPECT_EQ(test.Ile_odrzuc(), 0);
}

TEST(Grubbs, ValueThatIsNotANumberIsReported) {
    TOutLiersTest test = setOf({1, 2, std::numeric_limits<double>::quiet_NaN(), 4});
    const Status tested = test.ObliczGrubbsa(Tprawd_testu::p95);
    EXPECT_FALSE(tested.ok());
    EXPECT_EQ(tested.error(), QStringLiteral("W zbiorze są wartości, które nie są liczbami."));
    // The refusal leaves the set as it was, the NaN included.
    EXPECT_EQ(test.count(), 4);
}

// Ratios and outcomes worked out by hand in exact fractions: r11 for n = 9 and
// r22 for n = 13, each rejecting one end and passing in the next round.
TEST(Dixon, RatiosOfTheLargerSetsAndWhatTheyReject) {
    struct Case {
        std::vector<double> values;
        QString firstRound;
        QString secondRound;
        double rejected;
        double keptMean;
    };
    // In the first set r11 for 5.8 is (5.8 - 5.3) / (5.8 - 5.1) = 0.714. In the second r22 for 6.1
    // is (7.02 - 6.1) / (7.15 - 6.1) = 0.876. The next rounds, n = 8 and n = 12, both use r11.
    const Case cases[] = {
        {{5.1, 5.3, 5.2, 5.25, 5.15, 5.22, 5.18, 5.8, 4.9},
         QStringLiteral("n = 9  1 iteracja   Qmin =   0,500 Qmax =   0,714 Qkryt =   0,564"),
         QStringLiteral("n = 8  2 iteracja   Qmin =   0,571 Qmax =   0,250 Qkryt =   0,608  OK"),
         5.8,
         5.1625},
        {{7.0, 7.1, 7.05, 7.2, 7.15, 7.12, 7.08, 7.3, 7.02, 7.11, 7.09, 6.1, 7.14},
         QStringLiteral("n = 13  1 iteracja   Qmin =   0,876 Qmax =   0,536 Qkryt =   0,611"),
         QStringLiteral("n = 12  2 iteracja   Qmin =   0,100 Qmax =   0,357 Qkryt =   0,479  OK"),
         6.1,
         85.36 / 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstRound.toStdString());
        TOutLiersTest test;
        int nr = 1;
        for (const double v : c.values)
            test.Add(v, nr++);
        QStringList lines;
        ASSERT_TRUE(test.ObliczDixona(lines, kComma));
        EXPECT_TRUE(lines.contains(c.firstRound));
        EXPECT_TRUE(lines.contains(c.secondRound));
        EXPECT_EQ(valuesOf(test.odrzuc()), (std::vector<double>{c.rejected}));
        EXPECT_NEAR(test.SredniaPrzyj(), c.keptMean, 1e-12);
    }
}

// Every Grubbs statistic against values worked out by hand in exact fractions
// (relative tolerance 1e-9), with the value or values each set gives up.
TEST(Grubbs, StatisticsOfSetsWorkedOutByHand) {
    // gDolny and gGorny are the distance of the lowest and highest value from the mean over s, and
    // gObustronny is the range over s. sn2d and sn2g are the variances left without the two lowest
    // or two highest values. The g3 members are 1 minus the remaining sum of squares over the full
    // one: in the first set 1 - 0.105 / 160.911 = 0.99935.
    struct Case {
        std::vector<double> values;
        double mean, s, gDolny, gGorny, gObustronny, sn2d, sn2g, g3Dolny, g3Gorny;
        TWynGrubbsa worst;
        std::vector<double> rejected;
    };
    const Case cases[] = {
        {{10.0, 10.1, 10.2, 9.9, 10.05, 9.95, 10.15, 9.85, 20, 20.1},
         12.03,
         4.228356654777362,
         0.5155667267416885,
         1.9085428829382687,
         2.4241096096799573,
         21.328526785714285,
         0.015,
         0.07215984301881165,
         0.9993474653690549,
         podwojny_gorny,
         {20.1, 20}},
        {{4.1, 3.2, 4.0, 4.3, 4.2, 4.4, 4.15},
         4.05,
         0.3968626966596886,
         2.141798680385621,
         0.8819171036881968,
         3.0237157840738176,
         0.0145,
         0.172,
         0.9386243386243386,
         0.27195767195767195,
         dolny,
         {3.2}},
        {{12.5, 12.1, 11.9, 12.3, 12.0, 14.9},
         12.616666666666667,
         1.1391517311871437,
         0.6291230983951603,
         2.004415453026441,
         2.6335385514216014,
         1.7166666666666666,
         0.029166666666666667,
         0.2062676599023889,
         0.9865142563575648,
         gorny,
         {14.9}},
    };
    // The tolerance scales with the expected value, so an expected 0 would demand an exact match.
    const auto near = [](double actual, double expected) {
        EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-9);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mean);
        TOutLiersTest test;
        int nr = 1;
        for (const double v : c.values)
            test.Add(v, nr++);
        ASSERT_TRUE(test.ObliczGrubbsa(Tprawd_testu::p95));
        near(test.srednia(), c.mean);
        near(test.odchyl(), c.s);
        near(test.Gobl(dolny), c.gDolny);
        near(test.Gobl(gorny), c.gGorny);
        near(test.Gobl(obustronny), c.gObustronny);
        near(test.sn_2d(), c.sn2d);
        near(test.sn_2g(), c.sn2g);
        near(test.Gobl(podwojny_dolny), c.g3Dolny);
        near(test.Gobl(podwojny_gorny), c.g3Gorny);
        const int n = static_cast<int>(c.values.size());
        EXPECT_EQ(test.Gkryt(dolny), GrubbsKryt(Tprawd_testu::p95, n, 1));
        EXPECT_EQ(test.Gkryt(obustronny), GrubbsKryt(Tprawd_testu::p95, n, 2));
        EXPECT_EQ(test.Gkryt(podwojny_gorny), GrubbsKryt(Tprawd_testu::p95, n, 3));
        EXPECT_EQ(test.NajgorszyGrubbs(), c.worst);
        EXPECT_EQ(valuesOf(test.odrzuc()), c.rejected);
    }
}

TEST(OutliersSet, CountClearAndMean) {
    TOutLiersTest test = setOf({1, 2, 3});
    // Neither the rejected 9 nor the 3 cut off by setCount may count in the mean, hence 1.5.
    test.DodajOdrzuc(9, 4);
    test.setCount(2);
    EXPECT_EQ(valuesOf(test.X()), (std::vector<double>{1, 2}));
    EXPECT_DOUBLE_EQ(test.SredniaPrzyj(), 1.5);
    test.Clear();
    EXPECT_EQ(test.count(), 0);
    EXPECT_EQ(test.Ile_odrzuc(), 0);
    // The mean of an emptied set is 0, not a division by zero.
    EXPECT_EQ(test.SredniaPrzyj(), 0.0);
}

} // namespace
