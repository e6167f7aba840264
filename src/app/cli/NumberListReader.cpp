#include "app/cli/NumberListReader.h"

#include "base/NumberParse.h"

#include <QRegularExpression>

namespace lomira::cli {

Result<std::vector<double>> ReadNumberList(QTextStream& in) {
    const QRegularExpression separators(QStringLiteral("[\\s;]+"));
    std::vector<double> numbers;
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        for (const QString& token : line.split(separators, Qt::SkipEmptyParts)) {
            const Result<double> value = ParseNumberChecked(token, QLatin1Char(','));
            if (!value)
                return Result<std::vector<double>>::failure(
                    QStringLiteral("Wiersz %1: %2").arg(lineNumber).arg(value.error()));
            numbers.push_back(*value);
        }
    }
    return numbers;
}

} // namespace lomira::cli
