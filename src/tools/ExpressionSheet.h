#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace lomira {

// How results are written: `decimals` digits after the separator, or with
// `scientific` as many significant digits in the exponent form.
struct ResultFormat {
    int decimals = 8;
    bool scientific = false;
    QChar decimalSeparator = QLatin1Char(',');
};

QString FormatResult(double value, const ResultFormat& format);

// A value a line named with "name=expression".
struct NamedValue {
    QString name;
    double value = 0;
};

// The failure of one line, with the 1-based number of the line in the text.
struct LineError {
    int lineNo = 0;
    QString message; // "Błąd w wyrażeniu matematycznym \r...\rLinia nr N"
};

// The value of one line that had one; `name` is empty for a line without "=".
struct LineResult {
    int lineNo = 0;
    QString name;
    double value = 0;
};

// What one "Oblicz" gave.
struct SheetOutcome {
    std::vector<NamedValue> namedValues;
    std::vector<LineResult> results;
    std::vector<LineError> errors;
    bool hasResult = false; // the last evaluated line had a value
    double lastValue = 0;
};

// The expression window's worksheet: one expression per line, a line
// "name=expression" names its value for later lines (the first line that
// defines a name wins; names are case-sensitive), and every evaluation is
// written to a history that lives as long as the sheet.
class ExpressionSheet {
public:
    SheetOutcome evaluate(const QStringList& lines, const ResultFormat& format);
    const QStringList& history() const { return m_history; }

private:
    QStringList m_history;
};

// The lines of the intermediate values: "name = value" each.
QString NamedValuesText(const std::vector<NamedValue>& values, const ResultFormat& format);

} // namespace lomira
