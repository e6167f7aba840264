/*
 * Checks that a chemical formula is turned into a molar mass, a normalised spelling, element
 * counts and printed texts. Tables of good and bad formulas go through MasaCzasteczkowa; single
 * tests then look at the report, the carbon fraction and the nesting limit. Expected masses are
 * written as sums of atomic masses where that shows how they arise.
 */
#include "tools/MolarMass.h"

#include <gtest/gtest.h>

using namespace lomira;

namespace {

// FindElement gives the position of the symbol in the element table, which also indexes counts.
long long Count(const MolarMass& m, const char* symbol) {
    return m.counts[static_cast<std::size_t>(FindElement(QString::fromLatin1(symbol)))];
}

struct MassCase {
    const char* formula;
    const char* normalised;
    double mass;
    // Decimals to print. The cases agree with the least precise atomic mass: 4 for H2O because of
    // 15.9994, 3 with copper's 63.546, and 2 with technetium's whole 98.
    int precision;
    // Padded on the left to seven characters, hence the leading blank in " 74,093".
    const char* label;
};

class Masses : public testing::TestWithParam<MassCase> {};

TEST_P(Masses, AreComputed) {
    const MassCase& c = GetParam();
    const Result<MolarMass> m = MasaCzasteczkowa(QString::fromLatin1(c.formula));
    ASSERT_TRUE(m.ok()) << c.formula;
    EXPECT_EQ(m->normalised, QString::fromLatin1(c.normalised));
    EXPECT_NEAR(m->mass, c.mass, 1e-9) << c.formula;
    EXPECT_EQ(m->precision, c.precision) << c.formula;
    EXPECT_EQ(FormatMolarMass(*m, QLatin1Char(',')), QString::fromLatin1(c.label)) << c.formula;
}

// A star or an x before a number of waters becomes a bracketed group, "*5H2O" to "(H2O)5", while a
// star without a number stays. Blanks are dropped.
INSTANTIATE_TEST_SUITE_P(
    Formulas, Masses,
    testing::Values(
        MassCase{"CuSO4*5H2O", "CuSO4(H2O)5", 249.686, 3, "249,686"},
        MassCase{"Na2CO3x10H2O", "Na2CO3(H2O)10", 2 * 22.98977 + 12.011 + 13 * 15.9994 + 20 * 1.00794,
                 3, "286,142"},
        MassCase{"H2O", "H2O", 18.01528, 4, "18,0153"},
        MassCase{" Ca (OH)2 ", "Ca(OH)2", 40.078 + 2 * 15.9994 + 2 * 1.00794, 3, " 74,093"},
        MassCase{"CuSO4*H2O", "CuSO4*H2O", 63.546 + 32.066 + 5 * 15.9994 + 2 * 1.00794, 3,
                 "177,625"},
        MassCase{"TcO4", "TcO4", 98 + 4 * 15.9994, 2, " 162,00"},
        MassCase{"K4(Fe(CN)6)", "K4(Fe(CN)6)",
                 4 * 39.0983 + 55.847 + 6 * 12.011 + 6 * 14.0067, 3, "368,346"}));

TEST(MolarMass, HydrateReportListsElementsInTableOrder) {
    const Result<MolarMass> m = MasaCzasteczkowa(QStringLiteral("CuSO4*5H2O"));
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(Count(*m, "H"), 10);
    EXPECT_EQ(Count(*m, "O"), 9);
    EXPECT_EQ(Count(*m, "S"), 1);
    EXPECT_EQ(Count(*m, "Cu"), 1);
    // Rows follow the element table, not the formula. Products are rounded only after multiplying:
    // 9 * 15.9994 = 143.9946 prints as 143,995, although 9 times the printed 15,999 would give
    // 143,991.
    EXPECT_EQ(MolarMassReport(*m, QLatin1Char(',')),
              QStringLiteral("CuSO4(H2O)5\n"
                             "10 H  *     1,008 =    10,079\n"
                             " 9 O  *    15,999 =   143,995\n"
                             " 1 S  *    32,066 =    32,066\n"
                             " 1 Cu *    63,546 =    63,546\n"
                             "-----------------------------\n"
                             "Razem:                249,686 g/mol"));
}

TEST(MolarMass, CalciumHydroxideCounts) {
    const Result<MolarMass> m = MasaCzasteczkowa(QStringLiteral("Ca(OH)2"));
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(Count(*m, "Ca"), 1);
    EXPECT_EQ(Count(*m, "O"), 2);
    EXPECT_EQ(Count(*m, "H"), 2);
}

TEST(MolarMass, CarbonFraction) {
    const Result<MolarMass> glucose = MasaCzasteczkowa(QStringLiteral("C6H12O6"));
    ASSERT_TRUE(glucose.ok());
    EXPECT_EQ(FormatMolarMass(*glucose, QLatin1Char('.')), QStringLiteral("180.158"));
    // Six carbons weigh 6 * 12.011 = 72.066 of the total 180.15768.
    EXPECT_NEAR(glucose->carbonFraction, 72.066 / 180.15768, 1e-12);
    EXPECT_EQ(FormatCarbonFraction(glucose->carbonFraction, QLatin1Char(',')),
              QStringLiteral("0,400016"));
    EXPECT_EQ(MasaCzasteczkowa(QStringLiteral("NaCl"))->carbonFraction, 0);
    EXPECT_EQ(FormatCarbonFraction(0.5, QLatin1Char(',')), QStringLiteral("0,5"));
}

class BadFormulas : public testing::TestWithParam<const char*> {};

// Each of these once gave a silently wrong mass (or none without a word).
TEST_P(BadFormulas, AreRefused) {
    // Read as UTF-8 because one of the formulas holds a letter outside Latin-1.
    const Result<MolarMass> m = MasaCzasteczkowa(QString::fromUtf8(GetParam()));
    ASSERT_FALSE(m.ok()) << GetParam();
    EXPECT_EQ(m.error(), QStringLiteral("Błędny wzór"));
}

// Symbols are case-sensitive, a count of 0 is refused, and a number after the star may only
// multiply water. The twenty-digit count exceeds 64 bits. In "(H1000000)1000000" the factors
// multiply to 10^12 atoms, which is refused too.
INSTANTIATE_TEST_SUITE_P(
    Malformed, BadFormulas,
    testing::Values("", "hx2", "2H2O", "Xx2", "NaCl-", "H2O#", "NaCl*2KCl", "(H2O", "H2O)",
                    "()", "H0", "*H2O", "CuSO4*", "Na ś Cl", "H99999999999999999999",
                    "(((((((((((H)))))))))))", "(H1000000)1000000", "cuso4",
                    "CuSO4*5NH3"));

TEST(MolarMass, NestingOfTenLevelsIsAccepted) {
    EXPECT_TRUE(MasaCzasteczkowa(QStringLiteral("((((((((((H))))))))))")).ok());
}

} // namespace
