/*
 * Computes one confidence-band row from a fitted curve and turns it into cell texts. The input
 * supplies either x or y, the curve gives the other, and the interval around x is then carried
 * back through the curve. Failures travel in the row itself.
 */
#include "calc/ConfidenceBand.h"

#include "base/NumberFormat.h"
#include "calc/TRegresja.h"

#include <cmath>

namespace lomira {

namespace {

bool allFinite(const BandValues& v) {
    for (double x : {v.obliczona, v.xOd, v.xDo, v.yOd, v.yDo}) {
        if (!std::isfinite(x))
            return false;
    }
    return true;
}

} // namespace

BandRow ConfidenceBandRow(TRegresja& fit, bool log, BandInput mode, double input, int m, double t) {
    const auto curveY = [&fit, log](double x) { return fit.oblicz_Y(log ? std::log10(x) : x); };
    BandRow row;
    row.wejscie = input;
    // The message stays in the fit between calls, so an old one would be taken for this row's
    // failure.
    fit.errorstr.clear();
    double x = input;
    double y = input;
    BandValues v;
    if (mode == BandInput::Stezenie) {
        y = curveY(x);
        v.obliczona = y;
    } else {
        x = fit.oblicz_X(y);
        v.obliczona = x;
    }
    if (!fit.errorstr.isEmpty()) {
        row.blad = fit.errorstr;
        return row;
    }
    const double u = t * fit.Delta(y, m, log).ustd;
    v.xOd = x - u;
    v.xDo = x + u;
    v.yOd = curveY(v.xOd);
    v.yDo = curveY(v.xDo);
    // One infinite or NaN value discards the set, as can happen with a logarithmic X when x - u
    // falls to 0 or below.
    if (allFinite(v))
        row.wartosci = v;
    return row;
}

QStringList BandRowTexts(const BandRow& row, QChar decimalSeparator) {
    // Tested before the values, because a row with a message has no values either and would show
    // "?".
    if (!row.blad.isEmpty())
        return {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    if (!row.wartosci)
        return {QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
    const auto f = [decimalSeparator](double v) {
        return FormatSignificant(3, 1e10, v, decimalSeparator);
    };
    const QString between = QStringLiteral("  ÷  ");
    const BandValues& v = *row.wartosci;
    return {f(v.obliczona), f(v.xOd) + between + f(v.xDo), f(v.yOd) + between + f(v.yDo)};
}

} // namespace lomira
