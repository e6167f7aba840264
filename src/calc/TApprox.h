#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace lomira {

// Polynomial least squares over a fixed number of points, by the normal equations
// solved in extended precision.
class TApprox {
public:
    enum Wynik {
        kOk = 0,
        kBrakWspolczynnikow = 1, // no coefficient (or more than wynik holds) was asked for
        kOsobliwa = 2,           // the normal equations are singular
        kZaMaloPunktow = 3,      // fewer points than coefficients + 1
    };
    static constexpr int kMaxWspolczynnikow = 7;

    explicit TApprox(int An);

    void SetXY(int i, long double xn, long double yn);
    long double GetXi(int i) const;
    long double GetYi(int i) const;
    void SetXi(int i, long double xn);
    void SetYi(int i, long double yn);

    // Fits Astopien coefficients (the degree + 1).
    Wynik Oblicz(int Astopien);
    long double ObliczY(long double xn) const;

    QString DataasString(QChar decimalSeparator) const;
    QString DatatoCopy(QChar decimalSeparator) const;

    // Coefficient k (1-based) multiplies X^(k-1).
    long double wspolczynnik(int k) const { return wynik.at(static_cast<std::size_t>(k)); }

    std::array<long double, kMaxWspolczynnikow + 1> wynik{}; // 1-based
    long double wariancja = 0;
    long double odchyl = 0;
    long double U = 0;
    long double R = 0;
    long double R2 = 0;
    int n = 0;
    int stopien = 0;

private:
    bool inRange(int i) const { return i >= 1 && i <= n; }
    std::vector<std::pair<long double, long double>> wielom;
};

} // namespace lomira
