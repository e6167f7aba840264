/*
 * Evaluates a list of text lines as a small worksheet: a line that is not blank is logged, cleaned
 * of spaces, split at its first "=" and handed to one parser that serves the whole list. The
 * parser asks back for names through a callback that searches the values gathered so far, so a
 * line sees just its own name and those of the lines above it. A failed line adds an error and the
 * loop goes on with the next.
 */
#include "tools/ExpressionSheet.h"

#include "base/NumberFormat.h"
#include "tools/TMathParser.h"

namespace lomira {

namespace {

constexpr int kMaxNameLength = 32;

QString errorText(const QString& detail, int lineNo) {
    return QStringLiteral("Błąd w wyrażeniu matematycznym \r") + detail +
           QStringLiteral("\rLinia nr ") + QString::number(lineNo);
}

} // namespace

QString FormatResult(double value, const ResultFormat& format) {
    if (format.scientific)
        return FormatExponent(format.decimals, false, value, format.decimalSeparator);
    return QString::number(value, 'f', format.decimals)
        .replace(QLatin1Char('.'), format.decimalSeparator);
}

QString NamedValuesText(const std::vector<NamedValue>& values, const ResultFormat& format) {
    QString text;
    for (const NamedValue& v : values)
        text += v.name + QStringLiteral(" = ") + FormatResult(v.value, format) +
                QLatin1Char('\n');
    return text;
}

SheetOutcome ExpressionSheet::evaluate(const QStringList& lines, const ResultFormat& format) {
    SheetOutcome outcome;
    m_history << QStringLiteral("----");
    TMathParser parser;
    // The search runs from the front, which makes the first definition win: after "a=5" and
    // "a=a+1" the second line gives 6, yet later lines still read a as 5.
    parser.setOnGetVar([&outcome](const QString& name) -> std::optional<long double> {
        for (const NamedValue& v : outcome.namedValues)
            if (v.name == name)
                return v.value;
        return std::nullopt;
    });
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        m_history << QStringLiteral("Wzór: ") + line;
        QString text = line;
        // The separator must become a point before parsing, because the parser takes no other.
        // With a comma as separator, "1 000,5" ends up as 1000.5.
        text.replace(format.decimalSeparator, QLatin1Char('.'));
        text.remove(QLatin1Char(' '));
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        QString name;
        if (equals >= 0) {
            name = text.left(equals).left(kMaxNameLength);
            // The entry exists while its own line is evaluated: "a=a+1" reads 0.
            outcome.namedValues.push_back({name, 0});
            text = text.mid(equals + 1);
        }
        parser.setParseString(text);
        parser.Parse();
        // Follows the last non-blank line alone, while lastValue keeps the latest success: after
        // "2" and "1/0" hasResult is false and lastValue is 2.
        outcome.hasResult = !parser.ParseError();
        if (parser.ParseError()) {
            const QString detail = parser.MathError() ? parser.MathErrorText()
                                                      : ParseErrorMessage(parser.TokenError());
            outcome.errors.push_back({i + 1, errorText(detail, i + 1)});
            m_history << QStringLiteral("Błąd: ") + detail;
            // A name whose line failed stays undefined, so that no later line
            // computes with a value that was never there.
            if (equals >= 0)
                outcome.namedValues.pop_back();
            continue;
        }
        const double value = static_cast<double>(parser.ParseValue());
        outcome.lastValue = value;
        outcome.results.push_back({i + 1, name, value});
        if (equals >= 0) {
            outcome.namedValues.back().value = value;
            m_history << QStringLiteral("Wynik: ") + name + QStringLiteral(" = ") +
                             FormatResult(value, format);
        } else {
            m_history << QStringLiteral("Wynik = ") + FormatResult(value, format);
        }
    }
    return outcome;
}

} // namespace lomira
