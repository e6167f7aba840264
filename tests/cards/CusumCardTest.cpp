/*
 * Checks the running sums of percentage deviations that a cusum chart plots, for several card
 * types. The reference is the value paired with each result, the normative mean or the card's own
 * mean, depending on the card. Where the card's own mean is needed, Obliczenie_karty has to run
 * before SumyCusum.
 */
#include "cards/CusumCard.h"

#include "CardTestSupport.h"
#include "cards/CardComputation.h"

#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::FillCard;

namespace {

class Cusum : public ::testing::Test {
protected:
    StudyEnvironment env;
    TLomiraV card{env};
    OpcjeKart opcje;
};

void ExpectSums(const std::vector<double>& sums, const std::vector<double>& expected) {
    // Stops the helper on a length mismatch, before the loop could index past the shorter vector.
    ASSERT_EQ(sums.size(), expected.size());
    for (std::size_t i = 0; i < sums.size(); ++i)
        EXPECT_NEAR(sums[i], expected[i], 1e-12) << i;
}

} // namespace

TEST_F(Cusum, StudyOfReferencesAndResults) {
    FillCard(card, cCusum, {101, 99, 103, 52}, {100, 100, 100, 0});
    // The deviations are 1, -1 and 3 % of the reference 100. The fourth reference is 0, so that
    // result adds nothing and the sum stays at 3.
    ExpectSums(SumyCusum(card, zDolny, opcje), {1, 0, 3, 3});
    EXPECT_DOUBLE_EQ(OdchylenieCusum(card, zDolny, 4, opcje), 0);
}

TEST_F(Cusum, MeanCardAgainstItsMeanOrItsNormativeMean) {
    FillCard(card, cShewhart, {10, 12, 11, 13, 14});
    ASSERT_TRUE(Obliczenie_karty(card, opcje));
    // Against the mean 12: -16.67, 0, -8.33, 8.33, 16.67 %.
    ExpectSums(SumyCusum(card, zDolny, opcje), {-100.0 / 6, -100.0 / 6, -25, -100.0 / 6, 0});

    card.WartNorm = {true, false, 10, 0, 1, 0};
    // The deviations from 10 are 0, 20, 10, 30 and 40 %. The card is not computed again, so the
    // normative mean is read when the sums are formed.
    ExpectSums(SumyCusum(card, zDolny, opcje), {0, 20, 30, 60, 100});
    // A normative mean of 0 falls back to the card's mean.
    card.WartNorm.srednia1 = 0;
    // Deviations from the card's own mean cancel out, so a last sum of 0 shows which reference was
    // used.
    EXPECT_NEAR(SumyCusum(card, zDolny, opcje).back(), 0, 1e-12);
}

TEST_F(Cusum, RangeCardUsesTheNormativeMeanOfTheRange) {
    FillCard(card, cKartaZakresu, {9, 9.9, 8.1}, {1.1, 0.9, 1.0});
    card.WartNorm = {true, false, 1, 9, 0.05, 0.5};
    env.biezacyZakres = zGorny;
    ASSERT_TRUE(Obliczenie_karty(card, opcje));
    ExpectSums(SumyCusum(card, zGorny, opcje), {0, 10, 0});
    // Only the upper range was computed, yet the lower sums are right, because each range takes
    // its own normative mean, here 1.
    ExpectSums(SumyCusum(card, zDolny, opcje), {10, 0, 0});
}

TEST_F(Cusum, BlankCardSumsTheChartedQuantityAgainstItsOwnMean) {
    // Signals 0.02, 0.03, 0.04 are concentrations 0.02, 0.04, 0.06 through a = 0.01, b = 0.5.
    FillCard(card, cKartaProbSlepych, {0.02, 0.03, 0.04}, {0.02, 0.04, 0.06});
    card.jak_KPS = jStezzAbsorb;
    card.a_do_KPS = 0.01;
    card.b_do_KPS = 0.5;
    for (const int printMode : {0, 1}) {
        SCOPED_TRACE(printMode);
        opcje.jakOdchyleniaKPS = printMode;
        // Has to be repeated after the option changes, since the reference is the stored mean of
        // the charted quantity.
        ASSERT_TRUE(Obliczenie_karty(card, opcje));
        // Either quantity: -50 %, 0, +50 % of its own mean, never a mixture.
        const double first = printMode == 1 ? -100.0 / 3 : -50;
        // The middle value equals its own mean and adds 0. A signal of 0.03 set against the mean
        // concentration 0.04 would add -25 %.
        ExpectSums(SumyCusum(card, zDolny, opcje), {first, first, 0});
    }
}
