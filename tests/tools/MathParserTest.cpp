/*
 * Checks the expression parser and the sheet of lines built on it. The parser cases are tables of
 * texts run through Evaluate(), which gathers the parser's results into one struct; they separate
 * computed values, syntax errors with their code, and numeric errors without one. The sheet cases
 * feed several lines at once and look at the named values, the error list and the history text.
 */
#include "tools/ExpressionSheet.h"
#include "tools/TMathParser.h"

#include <gtest/gtest.h>

using namespace lomira;

namespace {

struct Evaluated {
    bool error = false;
    double value = 0;
    ParseErrorCode code = ParseErrorCode::None;
    bool mathError = false;
};

// Uses a new parser for each text, so no state carries over from one case to the next. The results
// may be read only after Parse().
Evaluated Evaluate(const QString& text) {
    TMathParser parser;
    // The one known variable has an underscore and a digit in its name, so "pi_2*2" = 3 shows that
    // the whole name is read as one token. Other names return nullopt and end as a syntax error,
    // as "SQRTX(16)" does.
    parser.setOnGetVar([](const QString& name) -> std::optional<long double> {
        if (name == QLatin1String("pi_2"))
            return 1.5L;
        return std::nullopt;
    });
    parser.setParseString(text);
    parser.Parse();
    // The parser computes in long double; the value is narrowed to double here.
    return {parser.ParseError(), static_cast<double>(parser.ParseValue()), parser.TokenError(),
            parser.MathError()};
}

struct ValueCase {
    const char* text;
    double value;
};

class Values : public testing::TestWithParam<ValueCase> {};

TEST_P(Values, AreComputed) {
    const Evaluated e = Evaluate(QString::fromUtf8(GetParam().text));
    EXPECT_FALSE(e.error) << GetParam().text;
    EXPECT_DOUBLE_EQ(e.value, GetParam().value) << GetParam().text;
}

// Some rules here differ from common notation. Unary minus binds tighter than the power, so "-2^2"
// is (-2)^2 = 4. Powers group from the right: "2^3^2" is 2^9 = 512. ROUND takes halves to the even
// neighbour, 2.5 to 2 and 3.5 to 4. The long power chain probes the parser's stack; its 1 keeps
// the result small: 2^2 = 4, 2^4 = 16, 1^16 = 1, then 2, 4 and 16.
INSTANTIATE_TEST_SUITE_P(
    Expressions, Values,
    testing::Values(ValueCase{"2+3*4", 14}, ValueCase{"(2+3)*4", 20}, ValueCase{"2^3^2", 512},
                    ValueCase{"-2^2", 4}, ValueCase{"2^-1", 0.5}, ValueCase{"sqrt(16)", 4},
                    ValueCase{"SQRT(16)", 4}, ValueCase{"10-4-3", 3}, ValueCase{"64/4/2", 8},
                    ValueCase{"2--2", 4}, ValueCase{" 1 + 2 ", 3}, ValueCase{".5*4", 2},
                    ValueCase{"1.5e2", 150}, ValueCase{"2E-2", 0.02}, ValueCase{"sqr(3)", 9},
                    ValueCase{"ROUND(2.5)", 2}, ValueCase{"round(3.5)", 4},
                    ValueCase{"TRUNC(-2.7)", -2}, ValueCase{"abs(-3)", 3},
                    ValueCase{"exp(0)+ln(1)", 1}, ValueCase{"cos(0)", 1},
                    ValueCase{"atan(0)+sin(0)", 0}, ValueCase{"pi_2*2", 3},
                    ValueCase{"(-8)^(1/1)", -8}, ValueCase{"((((((((((((2))))))))))))", 2},
                    ValueCase{"2^2^2^1^2^2^2", 16}));

struct SyntaxCase {
    const char* text;
    ParseErrorCode code;
};

class SyntaxErrors : public testing::TestWithParam<SyntaxCase> {};

// A syntax error must leave the value at 0 and the math flag clear, so that the two kinds of error
// can be told apart.
TEST_P(SyntaxErrors, AreReportedWithTheirCode) {
    const Evaluated e = Evaluate(QString::fromUtf8(GetParam().text));
    EXPECT_TRUE(e.error) << GetParam().text;
    EXPECT_FALSE(e.mathError) << GetParam().text;
    EXPECT_EQ(e.code, GetParam().code) << GetParam().text;
    EXPECT_EQ(e.value, 0) << GetParam().text;
}

// A single minus may stand before an operand, so "2--2" is a value but "--2" is not, and there is
// no unary plus. "1.2.3" reads as 1.2 followed by a second number, hence the missing operator. The
// chain of eight powers of 2 overflows the stack where the seven operands among the values still
// fit.
INSTANTIATE_TEST_SUITE_P(
    Malformed, SyntaxErrors,
    testing::Values(SyntaxCase{"--2", ParseErrorCode::ExpressionExpected},
                    SyntaxCase{"(2+3", ParseErrorCode::OperatorOrCloseParenExpected},
                    SyntaxCase{"SIN 1", ParseErrorCode::OpenParenExpected},
                    SyntaxCase{"2 3", ParseErrorCode::OperatorExpected},
                    SyntaxCase{"SQRTX(16)", ParseErrorCode::ExpressionExpected},
                    SyntaxCase{"", ParseErrorCode::ExpressionExpected},
                    SyntaxCase{"2+", ParseErrorCode::ExpressionExpected},
                    SyntaxCase{"+2", ParseErrorCode::ExpressionExpected},
                    SyntaxCase{"2*#", ParseErrorCode::ExpressionExpected},
                    SyntaxCase{"(2))", ParseErrorCode::OperatorExpected},
                    SyntaxCase{"1.2.3", ParseErrorCode::OperatorExpected},
                    SyntaxCase{"2!", ParseErrorCode::OperatorExpected},
                    SyntaxCase{"(((((((((((((1)))))))))))))", ParseErrorCode::StackOverflow},
                    SyntaxCase{"2^2^2^2^2^2^2^2", ParseErrorCode::StackOverflow}));

class NumericErrors : public testing::TestWithParam<const char*> {};

// An undefined result is an error the caller hears of, never a value of 0.
TEST_P(NumericErrors, AreErrorsNotZero) {
    const Evaluated e = Evaluate(QString::fromUtf8(GetParam()));
    EXPECT_TRUE(e.error) << GetParam();
    EXPECT_TRUE(e.mathError) << GetParam();
    // The code stays None for these, so a caller that looks at the code alone would miss the
    // error.
    EXPECT_EQ(e.code, ParseErrorCode::None) << GetParam();
}

// The result must also fit a double: 1e300*1e300 = 1e600 would fit an 80-bit long double but is
// still refused. A negative base needs a whole exponent, so (-8)^(1/3) fails while (-8)^(1/1)
// gives -8. An exponent without digits, "1e", counts as a numeric error, not a syntax error.
INSTANTIATE_TEST_SUITE_P(Undefined, NumericErrors,
                         testing::Values("10/0", "LN(0)", "ln(-1)", "sqrt(-1)", "(-8)^(1/3)",
                                         "0^-1", "exp(11357)", "sin(1e19)", "round(2e9)",
                                         "trunc(-2e9)", "1e4000", "1e300*1e300", "!", "2*(!)",
                                         "1e", "exp(11000)*exp(11000)"));

// Lines run from top to bottom: a = 2, b = 2*3 = 6, and the unnamed a+b gives the last value, 8.
// The history repeats each line as typed, followed by its result.
TEST(ExpressionSheet, NamedValuesFeedLaterLines) {
    ExpressionSheet sheet;
    const SheetOutcome outcome =
        sheet.evaluate({QStringLiteral("a=2"), QStringLiteral("b = a*3"), QStringLiteral("a+b")},
                       ResultFormat{});
    ASSERT_EQ(outcome.namedValues.size(), 2u);
    EXPECT_EQ(outcome.namedValues[0].name, QStringLiteral("a"));
    EXPECT_EQ(outcome.namedValues[0].value, 2);
    EXPECT_EQ(outcome.namedValues[1].name, QStringLiteral("b"));
    EXPECT_EQ(outcome.namedValues[1].value, 6);
    EXPECT_TRUE(outcome.hasResult);
    EXPECT_EQ(outcome.lastValue, 8);
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_EQ(NamedValuesText(outcome.namedValues, ResultFormat{}),
              QStringLiteral("a = 2,00000000\nb = 6,00000000\n"));
    EXPECT_EQ(sheet.history(),
              QStringList({"----", "Wzór: a=2", "Wynik: a = 2,00000000", "Wzór: b = a*3",
                           "Wynik: b = 6,00000000", "Wzór: a+b", "Wynik = 8,00000000"}));
}

TEST(ExpressionSheet, FirstDefinitionWinsAndSelfReferenceReadsZero) {
    ExpressionSheet sheet;
    const SheetOutcome outcome =
        sheet.evaluate({QStringLiteral("a=a+1"), QStringLiteral("a=5"), QStringLiteral("a*10"),
                        QStringLiteral("A")},
                       ResultFormat{});
    // While a is being defined it reads as 0, so a=a+1 gives 1, and the later a=5 neither changes
    // that nor raises an error.
    EXPECT_EQ(outcome.namedValues[0].value, 1);
    ASSERT_EQ(outcome.errors.size(), 1u);
    EXPECT_EQ(outcome.errors[0].lineNo, 4); // names are case-sensitive
    // There is no result although a*10 on the third line raised no error, because the last line
    // failed.
    EXPECT_FALSE(outcome.hasResult);
}

TEST(ExpressionSheet, DecimalCommaAndBlankLinesCount) {
    ExpressionSheet sheet;
    const SheetOutcome outcome =
        sheet.evaluate({QStringLiteral("1,5*2"), QString(), QStringLiteral("10/0")},
                       ResultFormat{3, false, QLatin1Char(',')});
    ASSERT_EQ(outcome.errors.size(), 1u);
    EXPECT_EQ(outcome.errors[0].message,
              QStringLiteral("Błąd w wyrażeniu matematycznym \rDzielenie przez zero.\rLinia nr 3"));
    // Entry 0 is the separator and entry 1 the formula, so the first result is entry 2.
    EXPECT_EQ(sheet.history().at(2), QStringLiteral("Wynik = 3,000"));
    EXPECT_EQ(sheet.history().last(), QStringLiteral("Błąd: Dzielenie przez zero."));
}

// A name whose expression fails is not defined, so x+1 then fails as it would with an unknown
// name, and each line adds its own error.
TEST(ExpressionSheet, FailedLineLeavesItsNameUndefined) {
    ExpressionSheet sheet;
    const SheetOutcome outcome =
        sheet.evaluate({QStringLiteral("x=ln(0)"), QStringLiteral("x+1")}, ResultFormat{});
    EXPECT_TRUE(outcome.namedValues.empty());
    ASSERT_EQ(outcome.errors.size(), 2u);
    EXPECT_TRUE(outcome.errors[1].message.contains(QStringLiteral("Oczekiwano wyrażenia.")));
}

// The digit count means decimals in fixed form, but significant digits in scientific form: 3 gives
// 1,23E5.
TEST(ResultFormat, FixedAndScientific) {
    EXPECT_EQ(FormatResult(2.0 / 3, {4, false, QLatin1Char(',')}), QStringLiteral("0,6667"));
    EXPECT_EQ(FormatResult(123456, {3, true, QLatin1Char(',')}), QStringLiteral("1,23E5"));
}

} // namespace
