#pragma once

#include "calc/RegressionReportOptions.h"

#include <QString>
#include <optional>
#include <vector>

namespace lomira {

class TRegresja;

// What the study adds to its fitted curve for the statistics of the report.
struct CurveFacts {
    bool log = false;     // X is log10 of the concentration
    double mnoznikCI = 1; // multiplier of the confidence half-widths
    int levels = 0;       // calibration levels, whatever the points of the fit
    int xDecimals = 2;    // decimals the study prints X with
    double mnoznikDL = 3; // detection limit multiplier
    double mnoznikQL = 6; // quantification limit multiplier
};

// One row of the statistics table. The value text carries the report markup; a
// value that cannot be computed is "-", never a "nan" or "inf".
struct StatisticsRow {
    QString key; // "b", "a", "K", "RSS", "RSD", "Vm", ..., "wzor" for the formula row
    QString opis;
    QString symbol;
    QString tekst;
    std::optional<double> wartosc;   // none for the formula row and what cannot be computed
    std::optional<double> krytyczna; // t critical value of the test rows
    std::optional<bool> istotny;     // the test's verdict: the computed t exceeds it
};

// A limit or a variance as the reports print it: fixed with the decimals given,
// in exponent form below 1e-10 or from 1e10 on; empty when v is not finite.
QString FixedOrExponent(double v, int decimals, QChar separator);

// The rows of the statistics table of a fitted curve, in the order they are printed.
std::vector<StatisticsRow> StatisticsRows(const TRegresja& fit, const CurveFacts& facts,
                                          const RegressionReportOptions& options);

} // namespace lomira
