#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace lomira {

// Syntax error codes of the evaluator; the window turns them into its messages.
enum class ParseErrorCode {
    None = 0,
    StackOverflow = 1,
    BadCellRange = 2, // never produced for expressions, kept for the message table
    ExpressionExpected = 3,
    OperatorExpected = 4,
    OpenParenExpected = 5,
    OperatorOrCloseParenExpected = 6,
};

// Evaluates an arithmetic expression: + - * / ^ (right-associative), one unary
// minus applied before the power (-2^2 = 4), parentheses, the functions ABS,
// ATAN, COS, EXP, LN, ROUND, SIN, SQRT, SQR, TRUNC and names supplied by the
// caller. Computes in extended precision; an undefined result (division by
// zero, LN of a non-positive number, a power without a real value, a value
// out of range) is a numeric error with its reason, never a silent 0.
class TMathParser {
public:
    // The value of a name that is not a function; nothing when it is unknown.
    using GetVar = std::function<std::optional<long double>(const QString& name)>;

    void setParseString(const QString& text) { m_input = text; }
    const QString& ParseString() const { return m_input; }
    void setOnGetVar(GetVar getVar) { m_getVar = std::move(getVar); }

    void Parse();

    bool ParseError() const { return m_syntaxError != ParseErrorCode::None || m_mathError; }
    // 0 when ParseError.
    long double ParseValue() const { return m_value; }
    ParseErrorCode TokenError() const { return m_syntaxError; }
    bool MathError() const { return m_mathError; }
    // Why the numeric error happened, in Polish.
    const QString& MathErrorText() const { return m_mathErrorText; }

private:
    enum class Token { Plus, Minus, Times, Divide, Expo, OParen, CParen, Num, Func, EOL, Bad, ERR };

    void nextToken();
    void readNumber();
    void readName();

    // Each takes the height of the parse stack before its construct, so that
    // nesting is limited as the evaluator's fixed stack limits it.
    long double expression(int depth);
    long double term(int depth);
    long double factor(int depth);
    long double signedPrimary(int depth);
    long double primary(int depth);
    long double callFunction(const QString& name, long double x);

    bool push(int height);
    bool failed() const { return m_syntaxError != ParseErrorCode::None || m_mathError; }
    void syntaxError(ParseErrorCode code);
    long double mathError(const QString& why);
    long double checked(long double value);
    // An operand must come: a number, a name, a function, "(" (or "-" unless
    // one was just read); false after reporting why not.
    bool expectOperand(bool afterMinus);

    QString m_input;
    GetVar m_getVar;
    int m_position = 0;
    Token m_token = Token::EOL;
    long double m_tokenValue = 0;
    QString m_tokenName;
    ParseErrorCode m_syntaxError = ParseErrorCode::None;
    bool m_mathError = false;
    QString m_mathErrorText;
    long double m_value = 0;
};

// The message of a syntax error code: "Oczekiwano wyrażenia." and its companions.
QString ParseErrorMessage(ParseErrorCode code);

} // namespace lomira
