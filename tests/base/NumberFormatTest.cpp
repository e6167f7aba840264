/*
 * Checks the number formatters and the rounding functions by tables of named cases. Each table
 * entry calls the function under test itself, so the results are computed when GoogleTest
 * registers the suites, before the first test body runs; the bodies only compare the stored result
 * with the expected one. All text cases share one fixture, and the suite name tells which
 * formatter a failure belongs to.
 */
#include "base/NumberFormat.h"

#include <gtest/gtest.h>
#include <limits>

using namespace lomira;

namespace {

const QChar kComma(QLatin1Char(','));

struct TextCase {
    const char* name;
    // Holds the formatter's output, not its input, so a crash in a formatter stops the program
    // before any test starts.
    QString actual;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup; without it a case would be printed as raw
// bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest accepts only letters, digits and underscores here, and the names must be unique
// within one suite.
template <typename Case> std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class FormatTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FormatTextTest, GivesTheExpectedText) {
    EXPECT_EQ(GetParam().actual.toStdString(), std::string(GetParam().expected));
}

const double kInfinity = std::numeric_limits<double>::infinity();

// The second argument bounds the plain form on both sides: with 1e10, 2e11 is above it and 3e-11
// is below 1e-10, so both get an exponent. The first argument counts the mantissa digits in that
// form (5 gives 2,0000), while in plain form 3 leaves 12.3456 two decimals, thus four digits. With
// the limit 1e20 the value 1.5e-9 is within bounds, but it would need too many decimals.
INSTANTIATE_TEST_SUITE_P(
    Significant, FormatTextTest,
    ::testing::Values(
        TextCase{"zero", FormatSignificant(5, 1e10, 0, kComma), "0"},
        TextCase{"aboveLimit", FormatSignificant(5, 1e10, 2e11, kComma), "2,0000E11"},
        TextCase{"belowReciprocalOfLimit", FormatSignificant(5, 1e10, 3e-11, kComma), "3,0000E-11"},
        TextCase{"twoDecimalsForTens", FormatSignificant(3, 1e10, 12.3456, kComma), "12,35"},
        TextCase{"integral", FormatSignificant(3, 1e10, 250, kComma), "250"},
        TextCase{"trailingZerosDropped", FormatSignificant(3, 1e10, 0.5, kComma), "0,5"},
        TextCase{"noSeparatorWithoutDecimals", FormatSignificant(3, 1e10, -1234.5678, kComma),
                 "-1235"},
        TextCase{"moreThanTenDecimalsUsesExponent", FormatSignificant(3, 1e20, 1.5e-9, kComma),
                 "1,50E-9"},
        TextCase{"infinityIsEmpty", FormatSignificant(3, 1e10, kInfinity, kComma), ""}),
    caseName<TextCase>);

// The mantissa is rounded to the given count of digits: 123456 is 1.23456E5, which with 5 digits
// gives 1,2346. Its trailing zeros stay, unlike those of the plain form of FormatSignificant.
INSTANTIATE_TEST_SUITE_P(
    Exponent, FormatTextTest,
    ::testing::Values(
        TextCase{"positiveExponent", FormatExponent(5, false, 123456, kComma), "1,2346E5"},
        TextCase{"negativeExponent", FormatExponent(5, false, 0.000012345678, kComma), "1,2346E-5"},
        TextCase{"markupSuperscript", FormatExponent(5, true, 123456, kComma), "1,2346*10&^5&"},
        TextCase{"keepsMantissaZeros", FormatExponent(3, false, -2.5e-11, kComma), "-2,50E-11"},
        TextCase{"pointSeparator", FormatExponent(2, false, 1234, QLatin1Char('.')), "1.2E3"}),
    caseName<TextCase>);

// The column is the integer places, the separator and the decimals: 3 and 3 make 7 characters, so
// 2.5 gives two blanks, 2,5 and two blanks. Dropped zeros, and a separator left bare, turn into
// blanks to keep the columns aligned. The column can still grow: 0.001234 takes five decimals to
// show three significant digits and fills 9 characters.
INSTANTIATE_TEST_SUITE_P(
    FixedPadded, FormatTextTest,
    ::testing::Values(
        TextCase{"zeroKeepsTheColumn", FormatFixedPadded(3, 3, 0, kComma), "  0    "},
        TextCase{"integralBlanksForDecimals", FormatFixedPadded(3, 3, 100, kComma), "100    "},
        TextCase{"trailingZerosBecomeBlanks", FormatFixedPadded(3, 3, 2.5, kComma), "  2,5  "},
        TextCase{"smallValueGetsMoreDecimals", FormatFixedPadded(3, 3, 0.001234, kComma),
                 "  0,00123"},
        TextCase{"decimalsFromMagnitude", FormatFixedPadded(5, -1, 1234.5678, kComma), " 1235"},
        TextCase{"negativeValue", FormatFixedPadded(2, 2, -0.5, kComma), "-0,5 "},
        TextCase{"widthMinusOneMeansThreeDecimals", FormatFixedPadded(-1, 0, 1.25, kComma),
                 "1,25 "},
        TextCase{"bareSeparatorBecomesBlank", FormatFixedPadded(3, 2, 99.999, kComma), "100   "},
        TextCase{"wideColumnGivesPlainForm", FormatFixedPadded(40, 2, 1.5, kComma), "1,5"},
        TextCase{"infinityIsEmpty", FormatFixedPadded(3, 3, kInfinity, kComma), ""},
        TextCase{"fixedIsTrimmed", FormatFixed(3, 3, 2.5, kComma), "2,5"}),
    caseName<TextCase>);

// Here trailing zeros are kept, so 0.98 with 3 decimals ends in 0,980. A value that rounds to zero
// loses its sign: -0.004 gives 0,00. With -1 decimals the column has room for three, and the
// unused ones are blanks.
INSTANTIATE_TEST_SUITE_P(
    Rounded, FormatTextTest,
    ::testing::Values(TextCase{"halfRoundsUp", FormatRounded(6, 2, 2.345, kComma), "     2,35"},
                      TextCase{"exactDecimals", FormatRounded(3, 3, 0.98, kComma), "  0,980"},
                      TextCase{"noDecimals", FormatRounded(3, 0, 2.5, kComma), "  3"},
                      TextCase{"negativeZeroIsZero", FormatRounded(2, 2, -0.004, kComma), " 0,00"},
                      TextCase{"negativeDecimalsArePadded", FormatRounded(6, -1, 2.5, kComma),
                               "     2,5  "}),
    caseName<TextCase>);

// Zero keeps its decimals here, while FormatSignificant gives a bare 0. The width is no upper
// bound: 12,35 comes out 9 characters long for a width of 8.
INSTANTIATE_TEST_SUITE_P(
    SignificantWidth, FormatTextTest,
    ::testing::Values(
        TextCase{"zeroWithZeros", FormatSignificantWidth(8, 3, 0, kComma), "    0,00"},
        TextCase{"fraction", FormatSignificantWidth(8, 3, 12.3456, kComma), "    12,35"},
        TextCase{"integral", FormatSignificantWidth(8, 3, 250, kComma), "     250"},
        TextCase{"tinyUsesExponent", FormatSignificantWidth(12, 3, 2e-11, kComma), "    2,00E-11"}),
    caseName<TextCase>);

struct NumberCase {
    const char* name;
    double actual;
    double expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundingTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(RoundingTest, GivesTheExpectedValue) {
    // Allows a difference of four units in the last place, as a multiple of 0.01 need not equal
    // the decimal literal exactly.
    EXPECT_DOUBLE_EQ(GetParam().actual, GetParam().expected);
}

// A step of 0.5 divides 1.26 into 2.52 steps, rounded to 3, thus 1.5; a step of 0 works like 1.
// The double nearest to 1.005 lies slightly below it, yet the result must be 1.01. Powers that
// cannot be computed give an ordinary number instead of infinity: 1 for an exponent of 400, and 0
// for zero to the power -1.
INSTANTIATE_TEST_SUITE_P(
    Rounding, RoundingTest,
    ::testing::Values(
        NumberCase{"stepNegativeHalfAwayFromZero", RoundToStep(0.01, -2.345), -2.35},
        NumberCase{"stepPositiveHalf", RoundToStep(0.01, 2.345), 2.35},
        NumberCase{"stepHalfUnit", RoundToStep(0.5, 1.26), 1.5},
        NumberCase{"zeroStepRoundsToInteger", RoundToStep(0, 2.6), 3},
        NumberCase{"significantTens", RoundSignificant(3, 12.3456), 12.35},
        NumberCase{"significantHundredths", RoundSignificant(3, 0.0123456), 0.01235},
        NumberCase{"significantLargeToInteger", RoundSignificant(3, 250000.4), 250000},
        NumberCase{"significantIntegralUnchanged", RoundSignificant(3, 250), 250},
        NumberCase{"significantNegative", RoundSignificant(2, -0.0456), -0.046},
        NumberCase{"significantHalfAgainstRepresentation", RoundSignificant(2, 1.005), 1.01},
        NumberCase{"powerFromTable", PowerOfTen(3), 1000},
        NumberCase{"powerBeyondTable", PowerOfTen(-12), 1e-12},
        NumberCase{"powerOverflowGivesOne", PowerOfTen(400), 1},
        NumberCase{"safePowerOfZero", SafePower(0, -1), 0},
        NumberCase{"safePower", SafePower(2, 10), 1024}),
    caseName<NumberCase>);

} // namespace
