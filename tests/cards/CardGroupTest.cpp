/*
 * Exercises the pass that pools a group of control cards with start values. Apart from the lookup
 * test, the tests build a group through Group(), call Oblicz() and then read per-card results
 * through karta(i), numbered from 1, and totals from the group itself. A card meets two separate
 * tests: F decides whether its SD joins the pooled SD, t whether its mean joins the common mean.
 * Both compare it with what the start values and the earlier admitted cards have built up, so the
 * expected numbers depend on card order.
 */
#include "cards/CardGroup.h"

#include "stats/FisherF.h"
#include "stats/StudentT.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

TLomiraP Card(int id, int n, double mean, double sd) {
    TLomiraP k;
    k.id = id;
    k.n = n;
    k.srednia = mean;
    k.odchyl = sd;
    return k;
}

// The start values go in first, then the cards in vector order, which is the order of the pass.
// Oblicz() is left to the caller, since a test may expect it to fail.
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
    // The start values alone give 20 - 1 = 19 degrees of freedom for the SD; the t test has 20 +
    // 10 - 2 = 28.
    EXPECT_EQ(first.fsum, 19);
    EXPECT_EQ(first.tsum, 28);
    // Under the first root stand the variances weighted by n - 1; both SDs are 1, so that is 9 +
    // 19 = 28 and T is about 0.258.
    EXPECT_NEAR(first.TNarast, 0.1 / std::sqrt(9.0 + 19.0) * std::sqrt(20.0 * 10 * 28 / 30), 1e-12);
    EXPECT_DOUBLE_EQ(first.TKryt, TKrytT(Tprawd_testu::p95, 28));

    const TLomiraP& second = g.karta(2);
    EXPECT_FALSE(second.przyjete_odchyl);
    EXPECT_TRUE(second.przyjeta_sr);
    EXPECT_DOUBLE_EQ(second.FNarast, 4);
    EXPECT_EQ(second.nu1, 9);
    // Card 1's SD has joined by now, so the pool brings 19 + 9 = 28 degrees of freedom to this F
    // test.
    EXPECT_EQ(second.nu2, 28);
    EXPECT_DOUBLE_EQ(second.Fkryt, FKryt(Tprawd_testu::p95, 9, 28).value());
    EXPECT_EQ(second.fsum, 28);
    EXPECT_EQ(second.n_przed, 30);

    EXPECT_TRUE(g.karta(3).przyjete_odchyl);
    // Both counters include the start values as a member, hence the minus 1 to get the number of
    // admitted cards.
    EXPECT_EQ(g.n_odchyl - 1, 2);
    EXPECT_EQ(g.n_srednia - 1, 3);
    EXPECT_FALSE(g.wszystkie_odchyl());
    EXPECT_TRUE(g.wszystkie_srednie());
    // Means are weighted by n: 10 · 20 = 200 from the start values, then 10 times each card's
    // mean.
    EXPECT_NEAR(g.wspolna_srednia, (200 + 101 + 100 + 99) / 50.0, 1e-12);
    EXPECT_NEAR(g.wspolne_odchyl, 1, 1e-12);
    EXPECT_TRUE(g.TabelaPosrednia().contains(QStringLiteral("         2|    30|    10|")))
        << g.TabelaPosrednia().toStdString();
}

// Four cards of different spreads against start values 10 / 0.5 / 12, worked out by hand
// (relative tolerance 1e-9): the pooled SD changes with each admitted card, and each t test
// uses the SD pooled before its own card. The third card's mean and the fourth card's SD are
// refused (T = 4.32 > t(39), F = 6.25 > F(9, 37)).
TEST(CardGroup, PooledSdAndCommonMeanWorkedOutByHand) {
    // One row for each card. sAfter and mAfter are the pooled SD and common mean once that card
    // has been dealt with, whether or not it was admitted.
    struct Expected {
        double F;
        int nu1, nu2, fsum;
        double T;
        int tsum;
        bool sd, mean;
        double sAfter, mAfter;
    };
    // F has the larger variance on top, so the degrees of freedom swap sides. Card 1: 0.36 / 0.25
    // = 1.44 with (7, 11). Card 2: 0.29278 / 0.16 = 1.83 with (18, 14), because the pool is now
    // the wider one. The pool after card 1 is (11 · 0.25 + 7 · 0.36) / 18 = 0.29278, whose root is
    // 0.54109.
    const Expected expected[] = {
        {1.44, 7, 11, 11, 1.214710591717997, 18, true, true, 0.5410894360249309, 10.12},
        {1.8298611111111105, 18, 14, 18, 1.9266770943640805, 33, true, true, 0.48444555937690253,
         9.982857142857142},
        {1.1589506172839505, 32, 5, 32, 4.322767524509927, 39, true, false, 0.4799352433796021,
         9.982857142857142},
        {6.251686711645643, 9, 37, 37, 0.469823823921892, 43, false, true, 0.4799352433796021,
         10.008888888888889},
    };
    Toblicz_grupe g = Group(10, 0.5, 12,
                            {Card(1, 8, 10.3, 0.6), Card(2, 15, 9.8, 0.4), Card(3, 6, 10.9, 0.45),
                             Card(4, 10, 10.1, 1.2)});
    ASSERT_TRUE(g.Oblicz().ok());
    // The tolerance scales with the expected value, so an expected 0 would allow no deviation.
    const auto near = [](double actual, double value) {
        EXPECT_NEAR(actual, value, std::fabs(value) * 1e-9);
    };
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const Expected& e = expected[i - 1];
        const TLomiraP& k = g.karta(i);
        near(k.FNarast, e.F);
        EXPECT_EQ(k.nu1, e.nu1);
        EXPECT_EQ(k.nu2, e.nu2);
        EXPECT_EQ(k.fsum, e.fsum);
        EXPECT_DOUBLE_EQ(k.Fkryt, FKryt(Tprawd_testu::p95, e.nu1, e.nu2).value());
        // An SD refused by F still weighs in its own card's T: for card 4 the sum under the root
        // is 34 · 0.23034 + 9 · 1.44 = 20.79.
        near(k.TNarast, e.T);
        EXPECT_EQ(k.tsum, e.tsum);
        EXPECT_DOUBLE_EQ(k.TKryt, TKrytT(Tprawd_testu::p95, e.tsum));
        EXPECT_EQ(k.przyjete_odchyl, e.sd);
        EXPECT_EQ(k.przyjeta_sr, e.mean);
        // The state after a card is read from the next card's "before" fields; the last card has
        // no successor, so its row is compared with the group totals below the loop.
        if (i < 4) {
            near(g.karta(i + 1).odchyl_przed, e.sAfter);
            near(g.karta(i + 1).srednia_przed, e.mAfter);
        }
    }
    near(g.wspolne_odchyl, expected[3].sAfter);
    near(g.wspolna_srednia, expected[3].mAfter);
    // Three each, but not the same three: cards 1, 2 and 3 gave their SD, cards 1, 2 and 4 their
    // mean.
    EXPECT_EQ(g.n_odchyl - 1, 3);
    EXPECT_EQ(g.n_srednia - 1, 3);
    EXPECT_FALSE(g.wszystkie_odchyl());
    EXPECT_FALSE(g.wszystkie_srednie());
}

TEST(CardGroup, AMeanFarOffIsRefusedByTAndTheOrderMatters) {
    // 10.9 is too far from the start mean 10, but not from 10.2 once 10.6 has joined.
    const TLomiraP near = Card(1, 10, 10.6, 1);
    const TLomiraP far = Card(2, 10, 10.9, 1);
    // T for 10.6 is 0.6 · sqrt(200 / 30) = 1.55, under the limit of about 2.05. The common mean
    // moves to 306 / 30 = 10.2, and 10.9 then gives 0.7 · sqrt(300 / 40) = 1.92 against about
    // 2.02.
    Toblicz_grupe g = Group(10, 1, 20, {near, far});
    ASSERT_TRUE(g.Oblicz().ok());
    EXPECT_TRUE(g.karta(1).przyjeta_sr);
    EXPECT_TRUE(g.karta(2).przyjeta_sr);
    EXPECT_NEAR(g.wspolna_srednia, (200 + 106 + 109) / 40.0, 1e-12);
    // Coming first, 10.9 is measured from 10 and gives T = 0.9 · sqrt(200 / 30) = 2.32, which is
    // over the limit.
    Toblicz_grupe reversed = Group(10, 1, 20, {far, near});
    ASSERT_TRUE(reversed.Oblicz().ok());
    EXPECT_FALSE(reversed.karta(1).przyjeta_sr);
    // A refused mean does not hold back the SD: the spreads are equal, so F = 1.
    EXPECT_TRUE(reversed.karta(1).przyjete_odchyl);
    EXPECT_TRUE(reversed.karta(2).przyjeta_sr);
    EXPECT_NEAR(reversed.wspolna_srednia, (200 + 106) / 30.0, 1e-12);
}

TEST(CardGroup, DegreesOfFreedomPastTheTablesStillAdmitCards) {
    Toblicz_grupe g = Group(10, 1, 300, {Card(1, 60, 10.05, 1.02)});
    ASSERT_TRUE(g.Oblicz().ok());
    const TLomiraP& k = g.karta(1);
    EXPECT_EQ(k.tsum, 358);
    // F is formed with the larger variance on top and cannot fall below 1, so a critical value
    // under 1 would refuse every card. Here F = 1.02² = 1.0404.
    EXPECT_GT(k.Fkryt, 1);
    EXPECT_NEAR(k.TKryt, 1.96660, 1e-4);
    EXPECT_TRUE(k.przyjete_odchyl);
    EXPECT_TRUE(k.przyjeta_sr);
}

TEST(CardGroup, CardWithoutSpreadIsNotAdmittedToTheSd) {
    Toblicz_grupe g = Group(10, 1, 20, {Card(1, 5, 10, 0)});
    ASSERT_TRUE(g.Oblicz().ok());
    EXPECT_TRUE(g.karta(1).fNieobliczalne);
    EXPECT_FALSE(g.karta(1).przyjete_odchyl);
    // The start SD of 1 alone does not count as a common SD; at least one card has to join it.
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
    // Oblicz() works on the group it is called on, so each round takes its own copy of the const
    // row.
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
    EXPECT_EQ(g.Znajdz_karte(4), 0);
    // The start values count as a member, so two cards make three and the first card sits at
    // position 1. That leaves 0 free to mean "not found".
    EXPECT_EQ(g.Count(), 3);
}
