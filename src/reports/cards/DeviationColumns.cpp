/*
 * Writes values, deviations and squares into three columns of a card's table. The deviations are
 * worked out for the whole column before any is printed, because the number form is chosen once a
 * column from its smallest entry. Deviations and squares are judged apart.
 */
#include "reports/cards/DeviationColumns.h"

#include "base/NumberFormat.h"
#include "reports/cards/CardValueTable.h"

#include <cmath>
#include <limits>

namespace lomira {

namespace {

// Entries that print as 0 are skipped, so they do not force the exponent form; with none left,
// smallest stays at the largest double and the answer is false. The 1e-4 bound matters only from
// five decimals up.
bool needsExponent(const std::vector<std::optional<double>>& values, int decimals) {
    double smallest = std::numeric_limits<double>::max();
    for (const std::optional<double>& v : values)
        if (v && std::fabs(*v) >= 1e-15)
            smallest = std::min(smallest, std::fabs(*v));
    return smallest < 1e-4 || smallest < std::pow(10.0, -decimals);
}

QString deviationText(double v, int decimals, bool exponent, QChar separator) {
    if (std::fabs(v) < 1e-15)
        return QStringLiteral("0");
    if (exponent)
        return FormatExponent(4, false, v, separator);
    return FormatRounded(1, decimals, v, separator).trimmed();
}

} // namespace

void FillDeviationColumns(CardValueTable& table, int first, const DeviationHeadings& headings,
                          const std::vector<std::optional<double>>& values, double mean,
                          int decimals, QChar separator) {
    std::vector<std::optional<double>> odchylenia;
    std::vector<std::optional<double>> kwadraty;
    for (const std::optional<double>& v : values) {
        odchylenia.push_back(v ? std::optional<double>(*v - mean) : std::nullopt);
        kwadraty.push_back(v ? std::optional<double>((*v - mean) * (*v - mean)) : std::nullopt);
    }
    // Values 1 and 1.5 with mean 1.25 and one decimal deviate by 0.25, which is not below 0.1 and
    // prints plainly; their squares, 0.0625, are below it and take exponents.
    const bool wykladnikOdchylen = needsExponent(odchylenia, decimals);
    const bool wykladnikKwadratow = needsExponent(kwadraty, decimals);
    table.heading(first, headings.value, headings.valueUnder, 90);
    table.heading(first + 1, headings.deviation, QString(), 110);
    table.heading(first + 2, headings.square, QString(), 120);
    for (std::size_t k = 0; k < values.size(); ++k) {
        // A left-out value keeps its place in the vector, so the later ones stay in their
        // measurement's row.
        if (!values[k])
            continue;
        const int i = static_cast<int>(k) + 1;
        table.cell(first, i, FormatRounded(1, decimals, *values[k], separator).trimmed());
        table.cell(first + 1, i,
                   deviationText(*odchylenia[k], decimals, wykladnikOdchylen, separator));
        table.cell(first + 2, i,
                   deviationText(*kwadraty[k], decimals, wykladnikKwadratow, separator));
    }
}

} // namespace lomira
