/*
 * Turns text into numbers, stopping at the first token that is not one. ReadNumberRows does the
 * parsing and ReadNumberList flattens its rows, so both accept the same syntax; empty input
 * succeeds with an empty result.
 */
#include "app/cli/NumberListReader.h"

#include "base/NumberParse.h"

#include <QRegularExpression>

namespace lomira::cli {

Result<std::vector<std::vector<double>>> ReadNumberRows(QTextStream& in) {
    // A comma is left out because it may be a decimal sign: "1,5;2" is two numbers, 1.5 and 2.
    const QRegularExpression separators(QStringLiteral("[\\s;]+"));
    std::vector<std::vector<double>> rows;
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Counts blank lines too, so the message names the line as an editor shows it, which can
        // differ from the row's index.
        ++lineNumber;
        std::vector<double> row;
        for (const QString& token : line.split(separators, Qt::SkipEmptyParts)) {
            const Result<double> value = ParseNumberChecked(token, QLatin1Char(','));
            if (!value)
                return Result<std::vector<std::vector<double>>>::failure(
                    QStringLiteral("Wiersz %1: %2").arg(lineNumber).arg(value.error()));
            row.push_back(*value);
        }
        if (!row.empty())
            rows.push_back(std::move(row));
    }
    return rows;
}

Result<std::vector<double>> ReadNumberList(QTextStream& in) {
    const auto rows = ReadNumberRows(in);
    if (!rows)
        return Result<std::vector<double>>::failure(rows.error());
    std::vector<double> numbers;
    for (const std::vector<double>& row : *rows)
        numbers.insert(numbers.end(), row.begin(), row.end());
    return numbers;
}

} // namespace lomira::cli
