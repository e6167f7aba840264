#pragma once

#include <QChar>
#include <QString>

namespace lomira {

// The general number format of chart labels: "0" for 0, the exponent form with
// three mantissa decimals beyond 1e10 or below 1e-10, up to 3 − round(log10|v|)
// decimals with trailing zeros dropped, whole numbers as plain integers.
QString FormatChartGeneral(double v, QChar decimalSeparator);

// A numeric axis label with `koma` decimals (−1 = automatic): "0" for values
// below 1e-16, the exponent form with four mantissa decimals beyond 1e10,
// exactly `koma` decimals when the value is large enough to show them,
// otherwise the general format.
QString FormatAxisLabel(double v, int koma, QChar decimalSeparator);

} // namespace lomira
