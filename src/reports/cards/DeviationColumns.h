#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace lomira {

class CardValueTable;

// The headings of a card's value column and of its deviations from the mean.
struct DeviationHeadings {
    QString value;
    QString valueUnder;
    QString deviation;
    QString square;
};

// Three columns from `first` of the table: each measurement's value (none for a value the
// card leaves out), its deviation from the mean and the square of it. A deviation below
// 1e-15 prints as 0; deviations the card's decimals would hide are written in the exponent
// form.
void FillDeviationColumns(CardValueTable& table, int first, const DeviationHeadings& headings,
                          const std::vector<std::optional<double>>& values, double mean,
                          int decimals, QChar separator);

} // namespace lomira
