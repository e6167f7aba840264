/*
 * Checks how chart texts with ampersand codes are split into runs for drawing and reduced to plain
 * text for measuring. Each table row feeds one string to both functions, because the measured text
 * has to hold the same characters as the drawn runs. Symbol runs keep their original letters at
 * that stage. Turning those letters into Greek or signs is a separate step, tested at the end.
 */
#include "charts/ChartMarkup.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>
#include <ostream>

namespace lomira {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of MarkupRun and not in the unnamed one below. Failed comparisons then show each run as its kind
// number and text.
void PrintTo(const MarkupRun& run, std::ostream* out) {
    *out << static_cast<int>(run.kind) << ':' << run.text.toStdString();
}

namespace {

using Kind = MarkupRunKind;

// One row: the marked-up text, the runs expected from it and the text expected for measuring. The
// name also becomes the suffix of the test name.
struct ParseCase {
    const char* name;
    QString text;
    std::vector<MarkupRun> runs;
    QString plain;
};

class ChartMarkupParse : public testing::TestWithParam<ParseCase> {};

TEST_P(ChartMarkupParse, SplitsIntoRunsAndMeasuringText) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseChartMarkup(c.text), c.runs);
    EXPECT_EQ(ChartMarkupPlainText(c.text), c.plain);
}

// An ampersand followed by a code character opens a run and the next ampersand closes it: "Y&*i& =
// a" gives Y, a subscript i, and " = a". Where a code is dropped or an ampersand vanishes, the
// text on both sides joins into one plain run, so "x&^2" gives the single run "x2" and not two.
INSTANTIATE_TEST_SUITE_P(Cases, ChartMarkupParse,
                         testing::Values(ParseCase{"plain",
                                                   QStringLiteral("Absorbancja"),
                                                   {{Kind::Plain, QStringLiteral("Absorbancja")}},
                                                   QStringLiteral("Absorbancja")},
                                         ParseCase{"subscript",
                                                   QStringLiteral("Y&*i& = a"),
                                                   {{Kind::Plain, QStringLiteral("Y")},
                                                    {Kind::Subscript, QStringLiteral("i")},
                                                    {Kind::Plain, QStringLiteral(" = a")}},
                                                   QStringLiteral("Yi = a")},
                                         ParseCase{"superscript at end",
                                                   QStringLiteral("mg/dm&^3&"),
                                                   {{Kind::Plain, QStringLiteral("mg/dm")},
                                                    {Kind::Superscript, QStringLiteral("3")}},
                                                   QStringLiteral("mg/dm3")},
                                         ParseCase{"symbol codes g and at",
                                                   QStringLiteral("&gm&g/l &@s&"),
                                                   {{Kind::Symbol, QStringLiteral("m")},
                                                    {Kind::Plain, QStringLiteral("g/l ")},
                                                    {Kind::Symbol, QStringLiteral("s")}},
                                                   QStringLiteral("mg/l s")},
                                         ParseCase{"unclosed code is dropped",
                                                   QStringLiteral("x&^2"),
                                                   {{Kind::Plain, QStringLiteral("x2")}},
                                                   QStringLiteral("x2")},
                                         ParseCase{"lone ampersands vanish",
                                                   QStringLiteral("A & B&&C"),
                                                   {{Kind::Plain, QStringLiteral("A  BC")}},
                                                   QStringLiteral("A  BC")}),
                         [](const testing::TestParamInfo<ParseCase>& row) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants them unique, so "superscript at end" becomes
                             // superscript_at_end. Two rows must not differ in punctuation alone.
                             std::string name = row.param.name;
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(ChartMarkupSymbols, LettersBecomeGreekAndSignsTheirUnicode) {
    EXPECT_EQ(SymbolFontToUnicode(QStringLiteral("amsSD")), QStringLiteral("αμσΣΔ"));
    // Code 0xB1 becomes the plus-minus sign, while the digit after it passes through unchanged.
    EXPECT_EQ(SymbolFontToUnicode(QString(QChar(0xB1)) + QStringLiteral("3")),
              QStringLiteral("±3"));
}

} // namespace
} // namespace lomira
