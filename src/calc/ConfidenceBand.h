#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lomira {

class TRegresja;

// What the user types into the confidence band: concentrations or readings.
enum class BandInput { Stezenie = 0, Odczyt = 1 };

struct BandValues {
    double obliczona = 0; // the reading of a concentration, or the concentration of a reading
    double xOd = 0;       // the concentration's confidence interval
    double xDo = 0;
    double yOd = 0; // the curve at both ends of it
    double yDo = 0;
};

// One row of the confidence band: the values, or the curve's message when it
// has no value for the input, or neither when the arithmetic fails.
struct BandRow {
    double wejscie = 0;
    std::optional<BandValues> wartosci;
    QString blad;
};

// The row for one input. m is the number of replicate readings a sample is
// averaged over (0 leaves the sample's own precision out), t the coverage
// factor. With a logarithmic X the curve is evaluated at log10 of a
// concentration, as it was fitted; the read concentration is taken back from
// the logarithm by the curve itself.
BandRow ConfidenceBandRow(TRegresja& fit, bool log, BandInput mode, double input, int m, double t);

// The three result cells of a row as printed, 3 significant digits each: the
// computed value and both intervals ("od  ÷  do"); "?" when the arithmetic
// failed, "-" when the curve has no value for the input.
QStringList BandRowTexts(const BandRow& row, QChar decimalSeparator);

} // namespace lomira
