/*
 * Checks the norms proposed from a card's own data, for four kinds of card. Each test fills the
 * card, calls Proponowane_wart_norm() and compares rounded values; norms already accepted on the
 * card take precedence over computed ones. Which fields of TWartNormat are filled, and which of
 * the two accepted flags is set, depends on the card type.
 */
#include "cards/ProposedNorms.h"

#include "CardTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::FillCard;

namespace {

class ProposedNorms : public ::testing::Test {
protected:
    StudyEnvironment env;
    TLomiraV card{env};
    OpcjeKart opcje;
};

// Two values whose mean is m and whose SD is s.
std::vector<double> MeanAndSd(double m, double s) {
    // For two values m - d and m + d the sample SD is sqrt(2d² / 1) = d · sqrt(2), so d must be s
    // / sqrt(2).
    const double d = s / std::sqrt(2.0);
    return {m - d, m + d};
}

} // namespace

TEST_F(ProposedNorms, MeanCardGivesItsMeanAndSdToFourDigits) {
    FillCard(card, cShewhart, MeanAndSd(12.34567, 0.0123456));
    const Result<TWartNormat> norm = Proponowane_wart_norm(card, opcje);
    ASSERT_TRUE(norm);
    EXPECT_TRUE(norm->przyjete);
    EXPECT_FALSE(norm->przyjete_r);
    EXPECT_DOUBLE_EQ(norm->srednia1, 12.346);
    EXPECT_DOUBLE_EQ(norm->odchyl1, 0.012346);

    // Norms already accepted are handed back unchanged; the card's data would have given 12.346
    // and 0.012346.
    card.WartNorm = {true, false, 5, 0, 0.5, 0};
    const Result<TWartNormat> kept = Proponowane_wart_norm(card, opcje);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->srednia1, 5);
    EXPECT_EQ(kept->odchyl1, 0.5);

    FillCard(card, cShewhart, {3});
    // The accepted norms are cleared so that they cannot answer for the data: a single value has
    // no SD, and the proposal must fail.
    card.WartNorm = {};
    EXPECT_FALSE(Proponowane_wart_norm(card, opcje));
}

TEST_F(ProposedNorms, AnalyticalRangeCardGivesBothRanges) {
    const std::vector<double> lower = MeanAndSd(1.23456, 0.0345678);
    const std::vector<double> upper = MeanAndSd(9.87654, 0.123456);
    // The upper range goes in as Y and the lower as X, while the result puts the lower in srednia1
    // and odchyl1 and the upper in srednia2 and odchyl2.
    FillCard(card, cKartaZakresu, upper, lower);
    const Result<TWartNormat> norm = Proponowane_wart_norm(card, opcje);
    ASSERT_TRUE(norm);
    EXPECT_DOUBLE_EQ(norm->srednia1, 1.2346);
    EXPECT_DOUBLE_EQ(norm->odchyl1, 0.03457);
    EXPECT_DOUBLE_EQ(norm->srednia2, 9.877);
    EXPECT_DOUBLE_EQ(norm->odchyl2, 0.12346);
    // The range in use is state shared through env; after the call it must stand at the upper one.
    EXPECT_EQ(env.biezacyZakres, zGorny);
}

TEST_F(ProposedNorms, RepeatedCardGivesItsRangeValues) {
    // Duplicates: mean absolute range 0.3, percentage 2.98816 %, s_r of the percentages 1.41769.
    FillCard(card, cKartaProbPowtorz, {10.4, 10.1, 10.2, 9.7}, {10.0, 9.8, 10.3, 10.1});
    card.Setile_powt(2);
    const Result<TWartNormat> several = Proponowane_wart_norm(card, opcje);
    ASSERT_TRUE(several);
    EXPECT_FALSE(several->przyjete);
    EXPECT_TRUE(several->przyjete_r);
    // The fields are used crosswise here: odchyl2 holds the mean percentage range and srednia2 the
    // spread of those percentages. The first pair, 10.4 and 10.0, gives 0.4 / 10.2 = 3.92 %.
    EXPECT_DOUBLE_EQ(several->odchyl2, 2.988);
    EXPECT_DOUBLE_EQ(several->srednia2, 1.418);

    card.JedenPoziomRozstepu = true;
    // Only the range part is accepted, so 0.25 is kept while the mean is still computed from all
    // eight readings: 80.6 / 8 = 10.075.
    card.WartNorm.przyjete_r = true;
    card.WartNorm.odchyl2 = 0.25;
    const Result<TWartNormat> oneLevel = Proponowane_wart_norm(card, opcje);
    ASSERT_TRUE(oneLevel);
    EXPECT_TRUE(oneLevel->przyjete);
    EXPECT_DOUBLE_EQ(oneLevel->srednia1, 10.075);
    EXPECT_DOUBLE_EQ(oneLevel->odchyl2, 0.25);
}

TEST_F(ProposedNorms, BlankCardInTheSignalGivesTheSignalValues) {
    // The X values average 0.03, so a result taken from them instead of the signal in Y would
    // show.
    FillCard(card, cKartaProbSlepych, MeanAndSd(0.0234567, 0.00123456), {0.02, 0.04});
    card.jak_KPS = jStezzAbsorb;
    opcje.jakOdchyleniaKPS = 1;
    const Result<TWartNormat> norm = Proponowane_wart_norm(card, opcje);
    ASSERT_TRUE(norm);
    EXPECT_DOUBLE_EQ(norm->srednia1, 0.023457);
    EXPECT_DOUBLE_EQ(norm->odchyl1, 0.0012346);
}
