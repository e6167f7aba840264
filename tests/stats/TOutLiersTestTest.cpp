/*
 * Exercises the set of measurements that finds outliers by the Dixon and the Grubbs test. Values
 * are added with a number of their own, a test is run, and rejected items move from the set into a
 * separate list, so the checks look at both lists and at the means. The Dixon runs also compare
 * the report lines word for word, while the Grubbs runs compare computed and critical statistics
 * and which of them decided the rejection.
 */
#include "stats/TOutLiersTest.h"

#include "stats/GrubbsTable.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>

using namespace lomira;

namespace {

const QChar kComma(QLatin1Char(','));

TOutLiersTest setOf(std::initializer_list<double> values) {
    TOutLiersTest test;
    // Numbers follow the order of the arguments from 1, so after sorting nr still tells where a
    // value stood.
    int nr = 1;
    for (const double v : values)
        test.Add(v, nr++);
    return test;
}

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
    // 100 was the second value added, and the number stays with it through sorting and rejection.
    EXPECT_EQ(test.odrzuc()[0].nr, 2);
    EXPECT_EQ(valuesOf(test.X()), (std::vector<double>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(test.SredniaPrzyj(), 2);
}

TEST(Dixon, EqualValuesCannotBeTested) {
    TOutLiersTest test;
    for (int i = 1; i <= 10; ++i)
        test.Add(5.5, i);
    QStringList lines;
    // The range is zero, so no ratio can be formed. That counts as a finished run with a note in
    // the report, not as a failure.
    ASSERT_TRUE(test.ObliczDixona(lines, kComma));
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
    // Listed in the order of rejection. The value 10 stays only because of the cap: its ratio
    // would be (10 - 1.03) / (10 - 1) = 0.997, above even the 0.970 used for three values.
    EXPECT_EQ(valuesOf(test.odrzuc()), (std::vector<double>{10000, 1000, 100}));
    EXPECT_EQ(test.count(), 5);
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("Po przeprowadzeniu testu Dixona   n = 5"));
}

TEST(Dixon, LowEndIsRejectedWhenItsRatioIsLarger) {
    TOutLiersTest test = setOf({-50, 10, 10.1, 10.2, 10.3, 11});
    QStringList lines;
    ASSERT_TRUE(test.ObliczDixona(lines, kComma));
    // The gap below is 60 of a range of 61, the one above 0.7 of 61, so -50 goes first. What later
    // passes reject is left open.
    ASSERT_GE(test.Ile_odrzuc(), 1);
    EXPECT_EQ(test.odrzuc()[0].v, -50);
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Qmin > Qkryt  odrzucono pierwszą próbę   -50      ")));
}

TEST(Dixon, TwoValuesAreLeftAlone) {
    TOutLiersTest test = setOf({1, 100});
    QStringList lines;
    ASSERT_TRUE(test.ObliczDixona(lines, kComma));
    // Below three values the test succeeds without writing even its heading.
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(test.count(), 2);
}

TEST(Grubbs, ThreeValuesUseOnlyTheSingleValueStatistics) {
    TOutLiersTest test = setOf({10, 1, 1.01});
    ASSERT_TRUE(test.ObliczGrubbsa(Tprawd_testu::p95));
    // The statistics for two values at once are left at 0 when there are just three.
    EXPECT_EQ(test.Gobl(obustronny), 0.0);
    EXPECT_EQ(test.Gkryt(podwojny_gorny), 0.0);
    EXPECT_DOUBLE_EQ(test.Gkryt(gorny), 1.15);
    // The mean is 4.003 and the deviation 5.193, so the statistic is 5.997 / 5.193 = 1.1547. Three
    // values can hardly give more, which is why the other two must lie so close together.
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
    // The single-value statistics use column 1 of the table, the two-sided one column 2 and the
    // pair statistics column 3.
    EXPECT_DOUBLE_EQ(test.Gkryt(gorny), GrubbsKryt(Tprawd_testu::p99, 50, 1));
    EXPECT_DOUBLE_EQ(test.Gkryt(obustronny), GrubbsKryt(Tprawd_testu::p99, 50, 2));
    EXPECT_DOUBLE_EQ(test.Gkryt(podwojny_dolny), GrubbsKryt(Tprawd_testu::p99, 50, 3));
    EXPECT_EQ(test.Ile_odrzuc(), 0);
}

TEST(Grubbs, SingleExtremeIsRejectedEvenWhenAPairStatisticAlsoExceeds) {
    TOutLiersTest test = setOf({1, 2, 3, 100});
    ASSERT_TRUE(test.ObliczGrubbsa(Tprawd_testu::p95));
    EXPECT_GT(test.Gobl(podwojny_gorny), test.Gkryt(podwojny_gorny));
    // The single statistic is 73.5 / 49.0 = 1.50 against 1.46, so it exceeds its limit too and
    // takes precedence: only 100 goes, not 3 with it.
    EXPECT_EQ(test.NajgorszyGrubbs(), gorny);
    EXPECT_EQ(valuesOf(test.odrzuc()), (std::vector<double>{100}));
    // srednia keeps the mean of the four values tested, 106 / 4, while SredniaPrzyj is the mean of
    // the 1, 2 and 3 still accepted.
    EXPECT_DOUBLE_EQ(test.srednia(), 26.5);
    EXPECT_DOUBLE_EQ(test.SredniaPrzyj(), 2);
}

TEST(Grubbs, TwoLargeValuesAreRejectedTogether) {
    TOutLiersTest test = setOf({10.0, 10.1, 10.2, 9.9, 10.05, 9.95, 10.15, 9.85, 20, 20.1});
    ASSERT_TRUE(test.ObliczGrubbsa(Tprawd_testu::p95));
    EXPECT_EQ(test.NajgorszyGrubbs(), podwojny_gorny);
    // The two large values widen the deviation and hide each other: 20.1 gives about 1.91 against
    // 2.18. Only the pair statistic finds them.
    EXPECT_LT(test.Gobl(gorny), test.Gkryt(gorny));
    EXPECT_EQ(valuesOf(test.odrzuc()), (std::vector<double>{20.1, 20}));
    EXPECT_EQ(test.count(), 8);
}

TEST(Grubbs, EqualValuesEndSilently) {
    TOutLiersTest test = setOf({4, 4, 4, 4, 4});
    // With a deviation of zero nothing can be divided by it; the run succeeds and rejects nothing.
    ASSERT_TRUE(test.ObliczGrubbsa(Tprawd_testu::p95));
    EXPECT_EQ(test.odchyl(), 0.0);
    EXPECT_EQ(test.Ile_odrzuc(), 0);
}

TEST(Grubbs, ValueThatIsNotANumberIsReported) {
    TOutLiersTest test = setOf({1, 2, std::numeric_limits<double>::quiet_NaN(), 4});
    // NaN has no place in an ordering, so the run is refused and the four values stay in the set.
    const Status tested = test.ObliczGrubbsa(Tprawd_testu::p95);
    EXPECT_FALSE(tested.ok());
    EXPECT_EQ(tested.error(), QStringLiteral("W zbiorze są wartości, które nie są liczbami."));
    EXPECT_EQ(test.count(), 4);
}

TEST(OutliersSet, CountClearAndMean) {
    TOutLiersTest test = setOf({1, 2, 3});
    test.DodajOdrzuc(9, 4);
    // Shortening the set drops items from its end, here the 3, and does not move them to the
    // rejected list.
    test.setCount(2);
    EXPECT_EQ(valuesOf(test.X()), (std::vector<double>{1, 2}));
    EXPECT_DOUBLE_EQ(test.SredniaPrzyj(), 1.5);
    test.Clear();
    EXPECT_EQ(test.count(), 0);
    EXPECT_EQ(test.Ile_odrzuc(), 0);
    // The mean of an empty set is given as 0 instead of dividing by a count of zero.
    EXPECT_EQ(test.SredniaPrzyj(), 0.0);
}

} // namespace
