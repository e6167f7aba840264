/*
 * Pins down how one markup string is split into plain, raised, lowered and symbol runs by the
 * three dialects, and how the helpers built around that markup treat the same codes. The dialect
 * table feeds each string to ParseMarkup three times and compares whole run lists, so both the
 * kind and the order of runs count. The remaining tests cover joining run texts, detecting codes,
 * stripping them and turning Symbol letters into Greek.
 */
#include "reports/text/Markup.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>
#include <ostream>

namespace lomira {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MarkupRun and outside the unnamed one. A failed comparison then shows readable runs instead of
// raw bytes.
void PrintTo(const MarkupRun& run, std::ostream* out) {
    *out << static_cast<int>(run.kind) << ':' << run.text.toStdString();
}

namespace {

using Kind = MarkupRunKind;
using Runs = std::vector<MarkupRun>;

// The literals hold Polish letters, so these helpers decode them as UTF-8; a Latin-1 conversion
// would spoil "śr".
MarkupRun plain(const char* text) {
    return {Kind::Plain, QString::fromUtf8(text)};
}
MarkupRun sup(const char* text) {
    return {Kind::Superscript, QString::fromUtf8(text)};
}
MarkupRun sub(const char* text) {
    return {Kind::Subscript, QString::fromUtf8(text)};
}
MarkupRun symbol(const char* text) {
    return {Kind::Symbol, QString::fromUtf8(text)};
}

// One input with the run list expected from each dialect. Where the three lists agree, the case
// guards against the dialects drifting apart.
struct DialectCase {
    const char* name;
    const char* text;
    Runs chart;
    Runs grid;
    Runs report;
};

class MarkupDialects : public testing::TestWithParam<DialectCase> {};

TEST_P(MarkupDialects, EachRendererReadsTheSameStringItsOwnWay) {
    const DialectCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(ParseMarkup(text, MarkupDialect::Chart), c.chart);
    EXPECT_EQ(ParseMarkup(text, MarkupDialect::GridCell), c.grid);
    EXPECT_EQ(ParseMarkup(text, MarkupDialect::Report), c.report);
}

// The dialects part ways mainly at ampersands. In "&*i&&^2&" the chart and the grid close the
// index at the first of the doubled signs and start an exponent, while the report takes the pair
// as one literal sign and reads on, giving the single index "i&^2". An unclosed code loses its two
// signs but keeps its text, so "a&^2" becomes "a2". The "&@" code makes a symbol in charts and
// reports, but a grid cell shows "@s" as text.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupDialects,
    testing::Values(
        DialectCase{"SquaredDeviation",
                    "(X&*i& - X&*śr&)&^2&",
                    {plain("(X"), sub("i"), plain(" - X"), sub("śr"), plain(")"), sup("2")},
                    {plain("(X"), sub("i"), plain(" - X"), sub("śr"), plain(")"), sup("2")},
                    {plain("(X"), sub("i"), plain(" - X"), sub("śr"), plain(")"), sup("2")}},
        DialectCase{"DoubledAmpersandInsideARun",
                    "&*i&&^2&",
                    {sub("i"), sup("2")},
                    {sub("i"), sup("2")},
                    {sub("i&^2")}},
        DialectCase{"RunsInOrderOfPosition",
                    "s&*x&&^2&",
                    {plain("s"), sub("x"), sup("2")},
                    {plain("s"), sub("x"), sup("2")},
                    {plain("s"), sub("x&^2")}},
        DialectCase{
            "UnclosedCodeGivesPlainText", "a&^2", {plain("a2")}, {plain("a2")}, {plain("a2")}},
        DialectCase{"EmptyRunProducesNothing",
                    "x&^&y",
                    {plain("x"), plain("y")},
                    {plain("x"), plain("y")},
                    {plain("x"), plain("y")}},
        DialectCase{"TrailingBlankIsKept",
                    "X&*i& = ",
                    {plain("X"), sub("i"), plain(" = ")},
                    {plain("X"), sub("i"), plain(" = ")},
                    {plain("X"), sub("i"), plain(" = ")}},
        DialectCase{"SymbolCodes",
                    "&gm&g/l &@s&",
                    {symbol("m"), plain("g/l "), symbol("s")},
                    {symbol("m"), plain("g/l @s")},
                    {symbol("m"), plain("g/l "), symbol("s")}},
        DialectCase{"ReportTextNotStartingWithACodeStandsAsItIs",
                    "A && B&^2&",
                    {plain("A  B"), sup("2")},
                    {plain("A  B"), sup("2")},
                    {plain("A && B&^2&")}},
        DialectCase{"UnknownCodeRunIsLeftOutOfReports",
                    "x&^2& &xyz& k",
                    {plain("x"), sup("2"), plain(" xyz k")},
                    {plain("x"), sup("2"), plain(" xyz k")},
                    {plain("x"), sup("2"), plain(" "), plain(" k")}},
        DialectCase{"HiddenCharactersOnlyInGridCells",
                    "a˙b•c&^2&",
                    {plain("a˙b•c"), sup("2")},
                    {plain("abc"), sup("2")},
                    {plain("a˙b•c"), sup("2")}},
        DialectCase{"LoneAmpersandAtTheEnd",
                    "a&^b& c&",
                    {plain("a"), sup("b"), plain(" c")},
                    {plain("a"), sup("b"), plain(" c")},
                    {plain("a"), sup("b"), plain(" c")}},
        DialectCase{"EmptyText", "", {}, {}, {}}),
    [](const testing::TestParamInfo<DialectCase>& row) { return std::string(row.param.name); });

TEST(MarkupPlainText, JoinsTheRunTexts) {
    EXPECT_EQ(MarkupPlainText(QStringLiteral("&gm&g/l"), MarkupDialect::Chart),
              QStringLiteral("mg/l"));
    // Two grid rules meet here: "&@" is no code, so the "@" stays, and the bullet is hidden.
    EXPECT_EQ(MarkupPlainText(QStringLiteral("&@x& a•"), MarkupDialect::GridCell),
              QStringLiteral("@x a"));
}

// The answer follows the runs that would come out, not the mere presence of an ampersand. An empty
// exponent and a code foreign to the dialect both count as no markup.
TEST(MarkupCodes, TellWhetherARunWouldBeRendered) {
    EXPECT_TRUE(HasMarkupCodes(QStringLiteral("mg/dm&^3&"), MarkupDialect::GridCell));
    EXPECT_FALSE(HasMarkupCodes(QStringLiteral("&@s&"), MarkupDialect::GridCell));
    EXPECT_FALSE(HasMarkupCodes(QStringLiteral("x&^&"), MarkupDialect::Chart));
    EXPECT_FALSE(HasMarkupCodes(QStringLiteral("A & B"), MarkupDialect::Report));
}

// No dialect is given here, as StripMarkup takes the text alone.
struct StripCase {
    const char* name;
    const char* text;
    const char* plain;
};

class StripMarkupCases : public testing::TestWithParam<StripCase> {};

TEST_P(StripMarkupCases, KeepsRunTextsAndLeavesSymbolCodes) {
    EXPECT_EQ(StripMarkup(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().plain));
}

// Stripping removes the signs of "&^", "&*" and "&@" runs and keeps what they enclose. The "&g"
// code is left whole, so "&gm&g/l" comes back unchanged, and so does a free-standing ampersand. An
// unclosed code still loses its signs: "x&^2" gives "x2".
INSTANTIATE_TEST_SUITE_P(Cases, StripMarkupCases,
                         testing::Values(StripCase{"Unit", "mg/dm&^3&", "mg/dm3"},
                                         StripCase{"Index", "C&*śr& [%]", "Cśr [%]"},
                                         StripCase{"AtCode", "&@m&g", "mg"},
                                         StripCase{"SymbolCodeStays", "&gm&g/l", "&gm&g/l"},
                                         StripCase{"OtherAmpersandsStay", "A & B", "A & B"},
                                         StripCase{"Unclosed", "x&^2", "x2"}),
                         [](const testing::TestParamInfo<StripCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(SymbolFont, LettersBecomeGreek) {
    // Case matters: small "s" is sigma and capital "S" is the sum sign's letter.
    EXPECT_EQ(SymbolFontToUnicode(QStringLiteral("amsSD")), QStringLiteral("αμσΣΔ"));
    // Codes above ASCII are mapped too, while the digit passes through as it is.
    EXPECT_EQ(SymbolFontToUnicode(QString(QChar(0xB1)) + QStringLiteral("3")),
              QStringLiteral("±3"));
}

} // namespace
} // namespace lomira
