/*
 * Turns chart values into label text. FormatAxisLabel deals with zero, huge values and a fixed
 * number of decimals, and leaves the rest to FormatChartGeneral; both give an empty string for
 * infinities and NaN.
 */
#include "charts/AxisLabels.h"

#include "base/NumberFormat.h"

#include <cmath>

namespace lomira {

QString FormatChartGeneral(double v, QChar decimalSeparator) {
    if (!std::isfinite(v))
        return {};
    const double magnitude = std::fabs(v);
    // Zero is excluded because its magnitude would otherwise pass as tiny.
    if (v != 0 && (magnitude > 1e10 || magnitude < 1e-10))
        return FormatExponent(4, false, v, decimalSeparator);
    // Three decimals for values about 1, one fewer for each power of ten above.
    QString text = FormatSignificant(3, 1e10, v, decimalSeparator);
    if (text.contains(QLatin1Char('E')))
        return FormatExponent(4, false, v, decimalSeparator);
    return text;
}

QString FormatAxisLabel(double v, int koma, QChar decimalSeparator) {
    if (!std::isfinite(v))
        return {};
    const double magnitude = std::fabs(v);
    if (magnitude < 1e-16)
        return QStringLiteral("0");
    if (magnitude > 1e10)
        return FormatExponent(5, false, v, decimalSeparator);
    // With koma 2 the threshold is 0.01: 0.5 gives "0.50", while 0.004 would show as "0.00" and
    // takes the general format.
    if (koma >= 0 && magnitude > PowerOfTen(-koma)) {
        QString text = QString::number(v, 'f', koma);
        text.replace(QLatin1Char('.'), decimalSeparator);
        return text;
    }
    return FormatChartGeneral(v, decimalSeparator);
}

} // namespace lomira
