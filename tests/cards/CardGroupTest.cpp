/*
 * Checks how cards are merged one by one into a group with a common mean and a common SD. Group
 * enters the start values first and then the cards, and Oblicz tests each card, in that order,
 * against what has been accumulated so far: F decides on its SD and t on its mean. Either may be
 * accepted without the other, and an accepted one changes the basis for the next card. The
 * outcomes are then read from the members and from the group totals.
 */
#include "cards/CardGroup.h"

#include "stats/FisherF.h"
#include "stats/StudentT.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// Sets only the inputs of the pass. The test statistics and the acceptance flags are filled in by
// Oblicz.
TLomiraP Card(int id, int n, double mean, double sd) {
    TLomiraP k;
    k.id = id;
    k.n = n;
    k.srednia = mean;
    k.odchyl = sd;
    return k;
}

// The start values become the entry at index 0, so the cards are numbered from 1 in the order
// given, which is also the order of testing.
Toblicz_grupe Group(double m0, double s0, int n0, const std::vector<TLomiraP>& cards) {
    Toblicz_grupe g;
    g.Dodaj_pocz(cShewhart, m0, s0, n0);
    for (const TLomiraP& k : cards)
        g.Dodaj_karte(k);
    return g;
}

} // namespace

TEST(CardGroup, ThreeCardsOneRefusedByF) {
    // The second card's SD is twice the group's with 9 and 19 degrees of freedom: F = 4 is
    // above F(9, 19) at 95 %, so only its mean joins.
    Toblicz_grupe g =
        Group(10, 1, 20, {Card(11, 10, 10.1, 1), Card(12, 10, 10.0, 2), Card(13, 10, 9.9, 1)});
    ASSERT_TRUE(g.Oblicz().ok());
    const TLomiraP& first = g.karta(1);
    EXPECT_TRUE(first.przyjete_odchyl);
    EXPECT_TRUE(first.przyjeta_sr);
    EXPECT_DOUBLE_EQ(first.FNarast, 1);
    EXPECT_EQ(first.fsum, 19);
    EXPECT_EQ(first.tsum, 28);
    // Pooled two-sample t: the difference of means 0.1, pooled sum of squares 9 * 1 + 19 * 1,
    // sizes 20 and 10, and 28 degrees of freedom. It comes to about 0.258.
    EXPECT_NEAR(first.TNarast, 0.1 / std::sqrt(9.0 + 19.0) * std::sqrt(20.0 * 10 * 28 / 30), 1e-12);
    EXPECT_DOUBLE_EQ(first.TKryt, TKrytT(Tprawd_testu::p95, 28));

    const TLomiraP& second = g.karta(2);
    EXPECT_FALSE(second.przyjete_odchyl);
    EXPECT_TRUE(second.przyjeta_sr);
    EXPECT_DOUBLE_EQ(second.FNarast, 4);
    EXPECT_EQ(second.nu1, 9);
    // The degrees of freedom of the group SD have grown from 19 to 28, because the first card's SD
    // joined with its 9.
    EXPECT_EQ(second.nu2, 28);
    EXPECT_DOUBLE_EQ(second.Fkryt, FKryt(Tprawd_testu::p95, 9, 28).value());
    EXPECT_EQ(second.fsum, 28);
    EXPECT_EQ(second.n_przed, 30);

    EXPECT_TRUE(g.karta(3).przyjete_odchyl);
    // Both counters include the start values, hence the subtraction: two SDs and three means were
    // accepted from the cards.
    EXPECT_EQ(g.n_odchyl - 1, 2);
    EXPECT_EQ(g.n_srednia - 1, 3);
    EXPECT_FALSE(g.wszystkie_odchyl());
    EXPECT_TRUE(g.wszystkie_srednie());
    // Means are weighted by their n: 500 / 50 = 10. The refused SD of 2 leaves the common SD at 1.
    EXPECT_NEAR(g.wspolna_srednia, (200 + 101 + 100 + 99) / 50.0, 1e-12);
    EXPECT_NEAR(g.wspolne_odchyl, 1, 1e-12);
    EXPECT_TRUE(g.TabelaPosrednia().contains(QStringLiteral("         2|    30|    10|")))
        << g.TabelaPosrednia().toStdString();
}

TEST(CardGroup, AMeanFarOffIsRefusedByTAndTheOrderMatters) {
    // 10.9 is too far from the start mean 10, but not from 10.2 once 10.6 has joined.
    const TLomiraP near = Card(1, 10, 10.6, 1);
    const TLomiraP far = Card(2, 10, 10.9, 1);
    // After 10.6 the common mean is 306 / 30 = 10.2, so 10.9 is 0.7 away and t is about 1.92,
    // under the limit near 2.02. Tested first it is 0.9 away, and t is about 2.32 against 2.05.
    Toblicz_grupe g = Group(10, 1, 20, {near, far});
    ASSERT_TRUE(g.Oblicz().ok());
    EXPECT_TRUE(g.karta(1).przyjeta_sr);
    EXPECT_TRUE(g.karta(2).przyjeta_sr);
    EXPECT_NEAR(g.wspolna_srednia, (200 + 106 + 109) / 40.0, 1e-12);
    Toblicz_grupe reversed = Group(10, 1, 20, {far, near});
    ASSERT_TRUE(reversed.Oblicz().ok());
    EXPECT_FALSE(reversed.karta(1).przyjeta_sr);
    EXPECT_TRUE(reversed.karta(1).przyjete_odchyl);
    EXPECT_TRUE(reversed.karta(2).przyjeta_sr);
    EXPECT_NEAR(reversed.wspolna_srednia, (200 + 106) / 30.0, 1e-12);
}

TEST(CardGroup, DegreesOfFreedomPastTheTablesStillAdmitCards) {
    Toblicz_grupe g = Group(10, 1, 300, {Card(1, 60, 10.05, 1.02)});
    ASSERT_TRUE(g.Oblicz().ok());
    const TLomiraP& k = g.karta(1);
    // 300 + 60 - 2 degrees of freedom. The critical values must still be usable there, or a card
    // this close to the group would be refused.
    EXPECT_EQ(k.tsum, 358);
    EXPECT_GT(k.Fkryt, 1);
    EXPECT_NEAR(k.TKryt, 1.96660, 1e-4);
    EXPECT_TRUE(k.przyjete_odchyl);
    EXPECT_TRUE(k.przyjeta_sr);
}

TEST(CardGroup, CardWithoutSpreadIsNotAdmittedToTheSd) {
    Toblicz_grupe g = Group(10, 1, 20, {Card(1, 5, 10, 0)});
    ASSERT_TRUE(g.Oblicz().ok());
    // An SD of 0 gives no usable F ratio. The card is flagged and the pass still succeeds, but
    // with no SD accepted there is no common one.
    EXPECT_TRUE(g.karta(1).fNieobliczalne);
    EXPECT_FALSE(g.karta(1).przyjete_odchyl);
    EXPECT_FALSE(g.jest_wspolne_odchyl());
}

TEST(CardGroup, RefusalsBeforeThePass) {
    struct Case {
        const char* name;
        Toblicz_grupe group;
        const char* caption;
    };
    const Case cases[] = {
        {"no members", Group(10, 1, 20, {}), "Nie wybrano kart do porównania"},
        {"start n of 1", Group(10, 1, 1, {Card(1, 5, 10, 1)}),
         "Liczba prób dla wartości początkowych musi być większa od 1 "},
        {"start SD of 0", Group(10, 0, 20, {Card(1, 5, 10, 1)}),
         "Odchylenie standardowe wartości początkowych musi być większe od 0"},
    };
    // Taken by value because the array is const, while Oblicz writes its results into the group.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        const Status s = c.group.Oblicz();
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error().toStdString(), c.caption);
    }
}

TEST(CardGroup, FindsMembersById) {
    const Toblicz_grupe g = Group(10, 1, 20, {Card(5, 5, 10, 1), Card(9, 5, 10, 1)});
    EXPECT_EQ(g.Znajdz_karte(9), 2);
    // Index 0 belongs to the start values, so it can also mean that no card has the id. Count
    // includes that entry.
    EXPECT_EQ(g.Znajdz_karte(4), 0);
    EXPECT_EQ(g.Count(), 3);
}
