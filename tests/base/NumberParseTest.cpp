/*
 * Checks the readers that turn typed text into numbers, and the helpers that pad text and print
 * dates. The lenient readers give zero for text they cannot read, so a caller who must tell a real
 * zero from bad input needs ParseNumberChecked, which returns a failure with a message.
 */
#include "base/NumberParse.h"

#include "base/TextPadding.h"

#include <gtest/gtest.h>

using namespace lomira;

namespace {

const QChar kDecimalComma(QLatin1Char(','));

TEST(ParseNumber, ReadsTheSeparatorAndIgnoresDigitGroupBlanks) {
    EXPECT_DOUBLE_EQ(ParseNumber(QStringLiteral("1 234,5"), kDecimalComma), 1234.5);
    EXPECT_DOUBLE_EQ(ParseNumber(QStringLiteral("1\u00a0234,5"), kDecimalComma), 1234.5);
    // A point is read as well, although the separator passed is a comma.
    EXPECT_DOUBLE_EQ(ParseNumber(QStringLiteral(" 2.5 "), kDecimalComma), 2.5);
    EXPECT_DOUBLE_EQ(ParseNumber(QStringLiteral("-1,5E-3"), kDecimalComma), -0.0015);
}

TEST(ParseNumber, TextWithoutANumberGivesZero) {
    EXPECT_EQ(ParseNumber(QStringLiteral("abc"), kDecimalComma), 0.0);
    EXPECT_EQ(ParseNumber(QString(), kDecimalComma), 0.0);
    // One stray character spoils the whole text: the result is 0, not the 12.5 in front of it.
    EXPECT_EQ(ParseNumber(QStringLiteral("12,5x"), kDecimalComma), 0.0);
}

TEST(ParseNumberChecked, ReportsWhatIsNotANumber) {
    EXPECT_DOUBLE_EQ(ParseNumberChecked(QStringLiteral("12,5"), kDecimalComma).value(), 12.5);
    // 1e400 and nan look like numbers but have no finite value, and 1,2,3 has two separators; none
    // may pass as a number.
    for (const char* bad : {"12,5x", "", "  ", "1e400", "nan", "1,2,3"}) {
        const Result<double> result = ParseNumberChecked(QString::fromUtf8(bad), kDecimalComma);
        EXPECT_FALSE(result.ok()) << bad;
        EXPECT_TRUE(result.error().startsWith(QStringLiteral("To nie jest liczba: "))) << bad;
    }
}

TEST(ParseRealDot, ReadsPointOnlyAndGivesZeroOtherwise) {
    EXPECT_DOUBLE_EQ(ParseRealDot(QStringLiteral(" 2.5 ")), 2.5);
    EXPECT_EQ(ParseRealDot(QString()), 0.0);
    EXPECT_EQ(ParseRealDot(QStringLiteral("2,5")), 0.0);
}

TEST(ParseIntDef, ReadsIntegersOnly) {
    EXPECT_EQ(ParseIntDef(QStringLiteral(" 42 ")), 42);
    EXPECT_EQ(ParseIntDef(QStringLiteral("4.2")), 0);
    EXPECT_EQ(ParseIntDef(QString()), 0);
}

TEST(Padding, PadsOrCuts) {
    EXPECT_EQ(PadRight(QStringLiteral("abc"), 5), QStringLiteral("abc  "));
    EXPECT_EQ(PadRight(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(PadLeft(QStringLiteral("abc"), 5), QStringLiteral("  abc"));
    // PadLeft also keeps the beginning when it cuts, not the end.
    EXPECT_EQ(PadLeft(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
}

TEST(DateText, OldDatesMeanNoDate) {
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    // The first day of 1900 itself still counts as no date. The locale is passed in, so the
    // system's language does not change the result.
    EXPECT_EQ(DateText(QDate(1900, 1, 1), polish), QString());
    EXPECT_EQ(DateText(QDate(1899, 12, 30), polish), QString());
    EXPECT_EQ(DateText(QDate(), polish), QString());
    EXPECT_EQ(DateText(QDate(2024, 3, 5), polish), QStringLiteral("5.03.2024"));
}

} // namespace
