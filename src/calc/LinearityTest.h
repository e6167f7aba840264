#pragma once

#include "base/Result.h"
#include "calc/CurveFitter.h"
#include "stats/TestProbabilities.h"

#include <QString>
#include <optional>
#include <vector>

namespace lomira {

class TRegresja;

// One calibration function of the linearity test.
struct LinearityRow {
    TWariantWzoru wzor = kLiniowa;
    QString rownanie; // the fitted formula with markup
    double odchyl = 0;
    double wariancja = 0;
    int nF = 0; // degrees of freedom of its residuals
    // F(1, n_F) and PG = DS²/s2² of the non-linear functions; PG is none when
    // the function fits the points exactly (s2² = 0).
    std::optional<double> fKryt;
    std::optional<double> pg;
    bool nieliniowa = false; // PG > F
};

// The linearity test of PN-ISO 8466-1, or why it cannot be made.
struct LinearityTest {
    QString niewykonalny; // the reason the test cannot be made; the rest is empty then
    std::vector<LinearityRow> funkcje;
    // The non-linear function with the largest PG (kLiniowa when none is above 0).
    TWariantWzoru najlepszy = kLiniowa;

    bool liniowa() const;
};

// Fits the straight line and the four functions of the test and compares each
// with the line; a curve of fewer than 4 calibration levels has no test. A failure means the F
// table could not be read; a test that cannot be made is a success with its reason. The curve is
// left fitted with the last formula tried.
Result<LinearityTest> TestLinearity(const TRegresja& fit, int levels, Tprawd_testu level,
                                    const CurveFitter& fitter);

} // namespace lomira
