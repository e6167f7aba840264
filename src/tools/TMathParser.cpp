/*
 * Evaluates an expression by recursive descent with one token of lookahead, from sums through
 * products and powers down to single operands. A level expects m_token to be the first token of
 * its construct and, on success, leaves it on the token that follows. Errors are not thrown: the
 * first one is kept in the members, and callers test failed() before they rely on a returned
 * value. The depth passed down imitates the height of a fixed parse stack and so limits nesting.
 */
#include "tools/TMathParser.h"

#include "tools/AsciiDigit.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace lomira {

namespace {

// The evaluator's stack holds 15 entries; the 16th push is an overflow.
constexpr int kStackSize = 15;
constexpr int kMaxExponentDigits = 4;

// Must be kept in step with callFunction, whose last line computes whatever it has not matched
// before as TRUNC; a name added here alone would get that result.
constexpr std::array<const char*, 10> kFunctions = {"ABS",   "ATAN", "COS",  "EXP", "LN",
                                                    "ROUND", "SIN",  "SQRT", "SQR", "TRUNC"};

bool isFunctionName(const QString& name) {
    for (const char* f : kFunctions)
        if (name.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool outside(long double x, long double limit) {
    return x < -limit || x > limit;
}

} // namespace

QString ParseErrorMessage(ParseErrorCode code) {
    switch (code) {
    case ParseErrorCode::None:
        break;
    case ParseErrorCode::StackOverflow:
        return QStringLiteral("Przepełnienie stosu parsera.");
    case ParseErrorCode::BadCellRange:
        return QStringLiteral("Błędny zakres komórki.");
    case ParseErrorCode::ExpressionExpected:
        return QStringLiteral("Oczekiwano wyrażenia.");
    case ParseErrorCode::OperatorExpected:
        return QStringLiteral("Oczekiwano operatora.");
    case ParseErrorCode::OpenParenExpected:
        return QStringLiteral("Oczekiwano otwarcia nawiasu.");
    case ParseErrorCode::OperatorOrCloseParenExpected:
        return QStringLiteral("Oczekiwany operator lub zamknięcie nawiasu.");
    }
    return QString();
}

void TMathParser::Parse() {
    // Everything left from the previous run is cleared, so one parser can serve many expressions.
    m_position = 0;
    m_syntaxError = ParseErrorCode::None;
    m_mathError = false;
    m_mathErrorText.clear();
    m_value = 0;
    nextToken();
    // The start state is the first entry of the stack.
    const long double value = expression(1);
    // A complete expression may be followed by more text: "2 3" and "2)" both stop after the 2 and
    // are reported here.
    if (!failed() && m_token != Token::EOL)
        syntaxError(ParseErrorCode::OperatorExpected);
    // The caller keeps results as doubles: a value beyond them has no use.
    if (!failed() && std::fabs(value) > DBL_MAX)
        mathError(QStringLiteral("Wynik poza zakresem liczb."));
    m_value = failed() ? 0 : value;
}

void TMathParser::nextToken() {
    while (m_position < m_input.size() && m_input[m_position] == QLatin1Char(' '))
        ++m_position;
    m_tokenName.clear();
    m_tokenValue = 0;
    if (m_position >= m_input.size()) {
        m_token = Token::EOL;
        return;
    }
    const QChar c = m_input[m_position];
    if (isAsciiDigit(c) || c == QLatin1Char('.')) {
        readNumber();
        return;
    }
    if (c.isLetter() || c == QLatin1Char('_')) {
        readName();
        return;
    }
    ++m_position;
    switch (c.unicode()) {
    case '+':
        m_token = Token::Plus;
        break;
    case '-':
        m_token = Token::Minus;
        break;
    case '*':
        m_token = Token::Times;
        break;
    case '/':
        m_token = Token::Divide;
        break;
    case '^':
        m_token = Token::Expo;
        break;
    case '(':
        m_token = Token::OParen;
        break;
    case ')':
        m_token = Token::CParen;
        break;
    case '!':
        m_token = Token::ERR;
        break;
    default:
        // No error is set yet. Whoever meets the token reports it as a missing operand or a
        // missing operator, depending on its place.
        m_token = Token::Bad;
        break;
    }
}

void TMathParser::readNumber() {
    const int start = m_position;
    bool point = false;
    while (m_position < m_input.size()) {
        const QChar c = m_input[m_position];
        if (c == QLatin1Char('.') && !point)
            point = true;
        else if (!isAsciiDigit(c))
            break;
        ++m_position;
    }
    // An E directly after the digits is taken as an exponent, so "2EXP(1)" yields the malformed
    // number "2E" and not 2 followed by a function.
    if (m_position < m_input.size() &&
        (m_input[m_position] == QLatin1Char('E') || m_input[m_position] == QLatin1Char('e'))) {
        ++m_position;
        if (m_position < m_input.size() &&
            (m_input[m_position] == QLatin1Char('+') || m_input[m_position] == QLatin1Char('-')))
            ++m_position;
        // Digits beyond the fourth start a new number: "1E00012" is read as 1E0001 followed by 2,
        // which ends as a missing operator.
        for (int digits = 0; digits < kMaxExponentDigits && m_position < m_input.size() &&
                             isAsciiDigit(m_input[m_position]);
             ++digits)
            ++m_position;
    }
    QString text = m_input.mid(start, m_position - start);
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    const QByteArray bytes = text.toLatin1();
    long double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    m_token = Token::Num;
    // The whole text must be consumed, which catches "1E" and "1E+". The token stays Num with the
    // value 0, so the failure shows through failed() alone.
    if (error != std::errc() || end != bytes.data() + bytes.size() || !std::isfinite(value)) {
        mathError(QStringLiteral("Błędny zapis liczby: ") + text);
        return;
    }
    m_tokenValue = value;
}

void TMathParser::readName() {
    const int start = m_position;
    while (m_position < m_input.size() &&
           (m_input[m_position].isLetterOrNumber() || m_input[m_position] == QLatin1Char('_')))
        ++m_position;
    m_tokenName = m_input.mid(start, m_position - start);
    // Functions are tested first and in any letter case, so a caller's variable named "sin" can
    // never be read.
    if (isFunctionName(m_tokenName)) {
        m_token = Token::Func;
        return;
    }
    const std::optional<long double> value =
        m_getVar ? m_getVar(m_tokenName) : std::optional<long double>();
    // Without a callback, or when it does not know the name, the name becomes Bad and is reported
    // like a stray character.
    m_token = value ? Token::Num : Token::Bad;
    m_tokenValue = value.value_or(0);
}

// Stores nothing: the values live in the C++ calls, and the height is only compared with the
// limit.
bool TMathParser::push(int height) {
    if (height > kStackSize) {
        syntaxError(ParseErrorCode::StackOverflow);
        return false;
    }
    return true;
}

void TMathParser::syntaxError(ParseErrorCode code) {
    // The first error wins, here and in mathError, so at most one of the two kinds is set and
    // later errors that follow from it cannot hide the cause.
    if (!failed())
        m_syntaxError = code;
}

long double TMathParser::mathError(const QString& why) {
    if (!failed()) {
        m_mathError = true;
        m_mathErrorText = why;
    }
    return 0;
}

// The test is against the range of long double. Where that is wider than double, EXP(1000) passes
// and EXP(1000)/EXP(999) still gives about 2.718; Parse compares the final value with the range of
// double.
long double TMathParser::checked(long double value) {
    if (!std::isfinite(value))
        return mathError(QStringLiteral("Wynik poza zakresem liczb."));
    return value;
}

long double TMathParser::expression(int depth) {
    long double value = term(depth);
    // The loop makes the operators left-associative: 8-3-2 is (8-3)-2 = 3. The depth does not grow
    // from turn to turn, so a long sum does not use up the stack limit.
    while (!failed() && (m_token == Token::Plus || m_token == Token::Minus)) {
        const bool plus = m_token == Token::Plus;
        if (!push(depth + 2))
            return 0;
        nextToken();
        const long double right = term(depth + 2);
        if (failed())
            return 0;
        value = checked(plus ? value + right : value - right);
    }
    return value;
}

long double TMathParser::term(int depth) {
    long double value = factor(depth);
    while (!failed() && (m_token == Token::Times || m_token == Token::Divide)) {
        const bool times = m_token == Token::Times;
        if (!push(depth + 2))
            return 0;
        nextToken();
        const long double right = factor(depth + 2);
        if (failed())
            return 0;
        // Tested before dividing, so that the user reads the real reason and not the range message
        // of checked.
        if (!times && right == 0)
            return mathError(QStringLiteral("Dzielenie przez zero."));
        value = checked(times ? value * right : value / right);
    }
    return value;
}

long double TMathParser::factor(int depth) {
    // The minus is already part of the base, and the exponent is read by factor itself: -2^2 is 4,
    // 2^3^2 is 2^9 = 512 and 2^-1 is 0.5.
    const long double base = signedPrimary(depth);
    if (failed() || m_token != Token::Expo)
        return base;
    if (!push(depth + 2))
        return 0;
    nextToken();
    const long double exponent = factor(depth + 2);
    if (failed())
        return 0;
    // These are the cases where pow has no finite real result: 0^-1 and (-8)^0.5 are refused,
    // while (-2)^3 passes and gives -8.
    if ((base == 0 && exponent < 0) || (base < 0 && exponent != std::trunc(exponent)))
        return mathError(QStringLiteral("Potęga nie ma wartości rzeczywistej."));
    return checked(std::pow(base, exponent));
}

long double TMathParser::signedPrimary(int depth) {
    if (m_token != Token::Minus)
        return primary(depth);
    if (!push(depth + 1))
        return 0;
    nextToken();
    // A second sign is refused: "2--3" is 5, because its first minus is the operator, but "--3" is
    // an error.
    if (!expectOperand(true))
        return 0;
    return -primary(depth + 1);
}

bool TMathParser::expectOperand(bool afterMinus) {
    switch (m_token) {
    case Token::Num:
    case Token::Func:
    case Token::OParen:
        return true;
    case Token::Minus:
        if (!afterMinus)
            return true;
        break;
    case Token::ERR:
        mathError(QStringLiteral("Wyrażenie zawiera znak błędu \"!\"."));
        return false;
    default:
        break;
    }
    syntaxError(ParseErrorCode::ExpressionExpected);
    return false;
}

long double TMathParser::primary(int depth) {
    if (!expectOperand(true))
        return 0;
    if (!push(depth + 1))
        return 0;
    if (m_token == Token::Num) {
        // Saved first, because nextToken overwrites it; the function name below is copied for the
        // same reason.
        const long double value = m_tokenValue;
        nextToken();
        return value;
    }
    QString function;
    int inner = depth + 1;
    if (m_token == Token::Func) {
        function = m_tokenName;
        nextToken();
        if (m_token != Token::OParen) {
            syntaxError(ParseErrorCode::OpenParenExpected);
            return 0;
        }
        if (!push(depth + 2))
            return 0;
        inner = depth + 2;
    }
    nextToken();
    const long double value = expression(inner);
    if (failed())
        return 0;
    if (m_token != Token::CParen) {
        syntaxError(ParseErrorCode::OperatorOrCloseParenExpected);
        return 0;
    }
    // The inner value and ")" need two more entries. Twelve nested parentheses around a number
    // reach height 15 and fit, thirteen would need 16. A function call costs one entry more per
    // level, so six nested calls fit.
    if (!push(inner + 2))
        return 0;
    nextToken();
    return function.isEmpty() ? value : callFunction(function, value);
}

long double TMathParser::callFunction(const QString& name, long double x) {
    const QString f = name.toUpper();
    if (f == QLatin1String("ABS"))
        return std::fabs(x);
    if (f == QLatin1String("ATAN"))
        return std::atan(x);
    if (f == QLatin1String("SIN") || f == QLatin1String("COS")) {
        if (outside(x, 9e18L))
            return mathError(QStringLiteral("Argument funkcji %1 poza zakresem.").arg(f));
        return f == QLatin1String("SIN") ? std::sin(x) : std::cos(x);
    }
    if (f == QLatin1String("EXP")) {
        if (outside(x, 11356.0L))
            return mathError(QStringLiteral("Argument funkcji EXP poza zakresem."));
        return checked(std::exp(x));
    }
    if (f == QLatin1String("LN")) {
        if (x <= 0)
            return mathError(QStringLiteral("Logarytm z liczby niedodatniej."));
        return std::log(x);
    }
    if (f == QLatin1String("SQRT")) {
        if (x < 0)
            return mathError(QStringLiteral("Pierwiastek z liczby ujemnej."));
        return std::sqrt(x);
    }
    // SQR squares and SQRT takes the root: SQR(3) is 9, SQRT(9) is 3.
    if (f == QLatin1String("SQR")) {
        if (outside(x, 1e2466L))
            return mathError(QStringLiteral("Argument funkcji SQR poza zakresem."));
        return x * x;
    }
    // ROUND and TRUNC.
    if (outside(x, 1e9L))
        return mathError(QStringLiteral("Argument funkcji %1 poza zakresem.").arg(f));
    // The default rounding mode sends halves to the even neighbour.
    return f == QLatin1String("ROUND") ? std::nearbyint(x) : std::trunc(x);
}

} // namespace lomira
