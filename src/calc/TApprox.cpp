/*
 * Fits a polynomial to stored points by least squares and writes the points out as text. Oblicz
 * gathers power sums, lets GaussSolve solve the normal equations, then measures the residuals with
 * ObliczY, which depends on the coefficients just stored. Points are numbered from 1; setting one
 * out of range is ignored and reading one gives 0. When Oblicz fails, the results of the previous
 * fit stay in place.
 */
#include "calc/TApprox.h"

#include "calc/GaussSolve.h"

#include <algorithm>
#include <cmath>

namespace lomira {

namespace {

// The "####0.0###..." pattern: at least one decimal, at most maxDecimals.
QString PatternNumber(long double v, int maxDecimals, QChar decimalSeparator) {
    QString text = QString::number(static_cast<double>(v), 'f', maxDecimals);
    // With 7 decimals 2.5 comes as 2.5000000 and ends as 2.5, while 3 stops at 3.0. The search is
    // for a point, so the separator is put in afterwards.
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 2) {
        text.chop(1);
    }
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

} // namespace

// wielom is sized from n, so n has to stay declared before it; a negative count becomes 0.
TApprox::TApprox(int An)
    : n(std::max(An, 0))
    , wielom(static_cast<std::size_t>(n)) {}

void TApprox::SetXY(int i, long double xn, long double yn) {
    SetXi(i, xn);
    SetYi(i, yn);
}

long double TApprox::GetXi(int i) const {
    return inRange(i) ? wielom[static_cast<std::size_t>(i - 1)].first : 0;
}

long double TApprox::GetYi(int i) const {
    return inRange(i) ? wielom[static_cast<std::size_t>(i - 1)].second : 0;
}

void TApprox::SetXi(int i, long double xn) {
    if (inRange(i)) {
        wielom[static_cast<std::size_t>(i - 1)].first = xn;
    }
}

void TApprox::SetYi(int i, long double yn) {
    if (inRange(i)) {
        wielom[static_cast<std::size_t>(i - 1)].second = yn;
    }
}

TApprox::Wynik TApprox::Oblicz(int Astopien) {
    if (Astopien < 1 || Astopien > kMaxWspolczynnikow) {
        return kBrakWspolczynnikow;
    }
    // One point more than coefficients keeps the divisor of the variance at 1 or above.
    if (n < Astopien + 1) {
        return kZaMaloPunktow;
    }
    const auto p = static_cast<std::size_t>(Astopien);
    // Power sums Σx^k for k = 0..2p-2 and the right sides Σy·x^k for k = 0..p-1.
    TColumn powerSums(2 * p - 1, 0);
    TColumn rightSides(p, 0);
    long double sumY = 0;
    long double sumY2 = 0;
    for (const auto& [x, y] : wielom) {
        long double power = 1;
        for (std::size_t k = 0; k < powerSums.size(); ++k) {
            powerSums[k] += power;
            if (k < p) {
                rightSides[k] += y * power;
            }
            power *= x;
        }
        sumY += y;
        sumY2 += y * y;
    }
    TMatrix a(p, TColumn(p, 0));
    for (std::size_t j = 0; j < p; ++j) {
        for (std::size_t k = 0; k < p; ++k) {
            // For three coefficients a[1][2] is the sum of x^3, taken from powerSums[3].
            a[j][k] = powerSums[j + k];
        }
    }
    // GaussSolve overwrites b, and rightSides is needed again for U.
    TColumn b = rightSides;
    TColumn solution;
    if (GaussSolve(a, b, solution) != GaussStatus::Solved) {
        return kOsobliwa;
    }
    // stopien holds the number of coefficients, one above the degree, and must be set before
    // ObliczY is called below.
    stopien = Astopien;
    wynik.fill(0);
    std::copy(solution.begin(), solution.end(), wynik.begin() + 1);

    const long double count = n;
    const long double meanY = sumY / count;
    long double residuals = 0;
    long double centred = 0;
    for (const auto& [x, y] : wielom) {
        const long double r = y - ObliczY(x);
        residuals += r * r;
        centred += (y - meanY) * (y - meanY);
    }
    wariancja = residuals / (count - Astopien);
    odchyl = std::sqrt(wariancja);
    // For the least-squares solution this equals the residual sum of squares, reached without
    // evaluating the curve.
    U = sumY2;
    for (std::size_t k = 0; k < p; ++k) {
        U -= solution[k] * rightSides[k];
    }
    R2 = std::sqrt(1 - (U / count) / (centred / count));
    R = std::sqrt(1 - (U / count) / (sumY2 / count - meanY * meanY));
    // A slightly negative U from rounding would make R exceed 1. R2 is left unclamped.
    R = std::clamp(R, -1.0L, 1.0L);
    return kOk;
}

long double TApprox::ObliczY(long double xn) const {
    long double y = 0;
    // Runs from the highest power down; with no fit done stopien is 0 and so is the result.
    for (int k = stopien; k >= 1; --k) {
        y = y * xn + wynik[static_cast<std::size_t>(k)];
    }
    return y;
}

QString TApprox::DataasString(QChar decimalSeparator) const {
    QString text = QStringLiteral("nr   X     Y \r");
    for (int i = 1; i <= n; ++i) {
        text += QString::number(i) + QStringLiteral("  ") +
                PatternNumber(GetXi(i), 7, decimalSeparator) + QStringLiteral("  ") +
                PatternNumber(GetYi(i), 7, decimalSeparator) + QLatin1Char('\r');
    }
    return text;
}

QString TApprox::DatatoCopy(QChar decimalSeparator) const {
    QString text;
    for (int i = 1; i <= n; ++i) {
        text += PatternNumber(GetXi(i), 8, decimalSeparator) + QLatin1Char('\t') +
                PatternNumber(GetYi(i), 8, decimalSeparator) + QLatin1Char('\r');
    }
    return text;
}

} // namespace lomira
