/*
 * Runs made-up control cards through the eight warning-signal tests and compares the measurement
 * numbers that each test marks. PunktyTestu works on a plain TDanedoSygnOstrz of values, numbers
 * and limits, so most cases fill that record by hand and need no card. The last test covers the
 * step before it: DaneSygnalow turns a real card into such a record, or fails. The report texts
 * are checked apart from both.
 */
#include "cards/WarningSignals.h"

#include "CardTestSupport.h"

#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::FillCard;

namespace {

// A card centred on 0 with an SD of 1.
TDanedoSygnOstrz Card(const std::vector<double>& values) {
    TDanedoSygnOstrz d;
    d.granice = {-1, -2, -3, 1, 2, 3};
    d.wart = values;
    for (std::size_t i = 1; i <= values.size(); ++i)
        d.nry.push_back(static_cast<int>(i));
    return d;
}

// Cycles through the pattern until there are n values, so n need not be a multiple of its length:
// two values repeated to 13 end on the first. The pattern must not be empty, because its size is
// the divisor.
std::vector<double> Repeat(std::vector<double> pattern, std::size_t n) {
    std::vector<double> v;
    while (v.size() < n)
        v.push_back(pattern[v.size() % pattern.size()]);
    return v;
}

Tlicznik Range(int first, int last) {
    Tlicznik s;
    for (int i = first; i <= last; ++i)
        s.insert(i);
    return s;
}

} // namespace

TEST(WarningSignals, EachTestAloneAndThePointsItMarks) {
    struct Case {
        const char* name;
        int test;
        std::vector<double> values;
        Tlicznik points;
    };
    // A value exactly on a line counts for neither side: 1.0 is not within zone C for test 7, and
    // -1 is not outside it for test 8. Overlapping windows mark their union: ten values above the
    // centre hold the windows 1 to 9 and 2 to 10, so points 1 to 10 are marked.
    const Case cases[] = {
        {"beyond both action limits", 1, {0.5, 3.5, 0, -3.2, 0}, {2, 4}},
        {"on an action limit", 1, {3, -3}, {}},
        {"nine on the centre line", 2, Repeat({0}, 9), {}},
        {"ten above: two windows, ten points", 2, Repeat({0.5}, 10), Range(1, 10)},
        {"nine below after one above",
         2,
         {0.5, -0.1, -0.2, -0.1, -0.3, -0.1, -0.2, -0.1, -0.4, -0.1},
         Range(2, 10)},
        {"eight above", 2, Repeat({0.5}, 8), {}},
        {"six rising ending the card", 3, {0, 0.1, 0.2, 0.3, 0.4, 0.5}, Range(1, 6)},
        {"seven falling", 3, {0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0}, Range(1, 7)},
        {"a repeated value breaks the rise", 3, {0.1, 0.2, 0.2, 0.3, 0.4, 0.5, 0.6}, {}},
        {"fourteen alternating", 4, Repeat({0.1, -0.1}, 14), Range(1, 14)},
        {"fourteen equal values", 4, Repeat({0.5}, 14), {}},
        {"an equal neighbour breaks the alternation",
         4,
         {0.1, -0.1, 0.1, -0.1, 0.1, -0.1, 0.1, 0.1, -0.1, 0.1, -0.1, 0.1, -0.1, 0.1},
         {}},
        {"thirteen alternating", 4, Repeat({0.1, -0.1}, 13), {}},
        {"two of three beyond warning limits, either side", 5, {2.5, 0, -2.5}, {1, 3}},
        {"two beyond warning limits four apart", 5, {2.5, 0, 0, 2.5}, {}},
        {"only the points beyond are marked", 5, {0, 2.1, 2.2, 0}, {2, 3}},
        {"four of five beyond warning limits", 6, {2.5, 2.5, 0, 2.5, -2.5}, {1, 2, 4, 5}},
        {"three of five", 6, {2.5, 2.5, 0, 0, 2.5}, {}},
        {"fifteen in zone C", 7, Repeat({0.5, 0.4, -0.3}, 15), Range(1, 15)},
        {"one on the 1 s line", 7, Repeat({0.5, 0.4, -0.3, 1.0, 0.2}, 15), {}},
        {"eight outside zone C on both sides", 8, Repeat({1.5, -1.5, 2.5}, 8), Range(1, 8)},
        {"one on the 1 s line", 8, {1.5, -1.5, 1.5, -1, 1.5, -1.5, 1.5, -1.5}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "test " << c.test << ": " << c.name);
        EXPECT_EQ(PunktyTestu(c.test, Card(c.values)), c.points);
    }
}

TEST(WarningSignals, PointsAreNamedByTheirMeasurements) {
    TDanedoSygnOstrz d = Card({3.5, 0, -3.5});
    // Numbers with gaps tell a measurement number from a position: the first and third values are
    // out, which must give 2 and 7, not 1 and 3.
    d.nry = {2, 5, 7};
    EXPECT_EQ(PunktyTestu(1, d), (Tlicznik{2, 7}));
}

TEST(WarningSignals, ReportTextsOfTheTests) {
    EXPECT_EQ(WynikTestu(0), QStringLiteral("       -"));
    EXPECT_EQ(WynikTestu(12), QStringLiteral("       +    (12)"));
    EXPECT_EQ(NazwaTestu(1), QStringLiteral("Jeden wynik leży poza granicą dopuszczalną"));
    EXPECT_EQ(
        NazwaTestu(8),
        QStringLiteral("Osiem kolejnych wyników po obu stronach średniej lecz żaden w strefie C"));
}

TEST(WarningSignals, CardDataTakeTheChartedValuesAndTheCentreLine) {
    StudyEnvironment env;
    TLomiraV card(env);
    OpcjeKart opcje;
    FillCard(card, cKartaZakresu, {9, 9.5, 30, 8.5}, {1, 1.2, 0.8, 1.1});
    card.Punkt(3).odrzuc_odczyt[2] = true;
    // The three kept values average 9.0, so a centre line of 9.1 can only come from these set
    // values. The upper action limit is then 9.1 + 3 × 0.2.
    card.WartNorm = {true, false, 1, 9.1, 0.1, 0.2};
    const Result<TDanedoSygnOstrz> upper = DaneSygnalow(card, zGorny, opcje);
    ASSERT_TRUE(upper) << upper.error().toStdString();
    EXPECT_EQ(env.biezacyZakres, zGorny);
    EXPECT_EQ(upper->nry, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(upper->wart, (std::vector<double>{9, 9.5, 8.5}));
    EXPECT_DOUBLE_EQ(upper->srednia, 9.1);
    EXPECT_DOUBLE_EQ(upper->granice[5], 9.1 + 0.6);

    // With two repeats the charted value is their mean: (10.4 + 10.0) / 2 = 10.2 and (10.1 + 9.9)
    // / 2 = 10.0. WartNorm is cleared, so the centre line is computed from these two as 10.1.
    FillCard(card, cKartaProbPowtorz, {10.4, 10.1}, {10.0, 9.9});
    card.Setile_powt(2);
    card.WartNorm = {};
    const Result<TDanedoSygnOstrz> means = DaneSygnalow(card, zDolny, opcje);
    ASSERT_TRUE(means);
    EXPECT_EQ(means->wart, (std::vector<double>{10.2, 10.0}));
    EXPECT_DOUBLE_EQ(means->srednia, 10.1);

    // One value on this kind of card gives a failed result, not a record with a single point.
    FillCard(card, cShewhart, {4});
    EXPECT_FALSE(DaneSygnalow(card, zDolny, opcje));
}
