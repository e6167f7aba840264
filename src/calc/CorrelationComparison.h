#pragma once

#include "calc/CurveFitter.h"

#include <QString>
#include <optional>
#include <vector>

namespace lomira {

class TRegresja;

// The correlation of one formula, or why it has none.
struct CorrelationEntry {
    TWariantWzoru wzor = kLiniowa;
    std::optional<double> r;
    QString rownanie; // the fitted formula with markup
    QString blad;     // set when r is none
};

struct CorrelationComparison {
    std::vector<CorrelationEntry> wzory; // kLiniowa .. kWielomian3st
    // The formula with the largest |r|, the lower number on a tie; none when no
    // formula could be fitted.
    std::optional<TWariantWzoru> najlepszy;
};

// Fits every formula but the one through zero and compares their |r|. The curve
// is left fitted with the last formula tried.
CorrelationComparison CompareCorrelation(const TRegresja& fit, const CurveFitter& fitter);

} // namespace lomira
