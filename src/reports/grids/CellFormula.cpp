/*
 * Computes an expression typed into a number cell and returns the result as cell text. The decimal
 * separator is turned into a point for the parser and restored in the result; in the Excel-like
 * mode, names in the expression are looked up through the caller's cell function.
 */
#include "reports/grids/CellFormula.h"

#include "base/NumberFormat.h"
#include "tools/TMathParser.h"

#include <QRegularExpression>

namespace lomira {

namespace {

// "B3" -> row 2, column 1; "AA10" -> row 9, column 26.
std::optional<long double> referencedCell(const QString& name, const CellReference& cells) {
    static const QRegularExpression reference(QStringLiteral("^([A-Za-z]{1,2})([0-9]{1,6})$"));
    const QRegularExpressionMatch match = reference.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    // Letters count as base 26 digits from A = 1, so "AB" gives 1 * 26 + 2 = 28, and index 27 once
    // made zero-based.
    int col = 0;
    for (const QChar c : match.captured(1).toUpper())
        col = col * 26 + (c.unicode() - 'A' + 1);
    const int row = match.captured(2).toInt();
    // Rows are named from 1, so "A0" refers to no cell.
    if (row < 1)
        return std::nullopt;
    const std::optional<double> value = cells(row - 1, col - 1);
    if (!value)
        return std::nullopt;
    return *value;
}

} // namespace

std::optional<QString> EvaluateCellFormula(const QString& text, TDataType type,
                                           const CellCheckSettings& settings,
                                           const CellReference& cells) {
    if (settings.formulaCalculator == fcNone || (type != dtFloat && type != dtFloatPositive))
        return std::nullopt;
    QString expression = text;
    expression.replace(settings.decimalSeparator, QLatin1Char('.'));
    TMathParser parser;
    if (settings.formulaCalculator == fcLikeExcel && cells)
        parser.setOnGetVar([&cells](const QString& name) { return referencedCell(name, cells); });
    parser.setParseString(expression);
    parser.Parse();
    if (parser.ParseError())
        return std::nullopt;
    return FormatShortest(static_cast<double>(parser.ParseValue()), settings.decimalSeparator);
}

} // namespace lomira
