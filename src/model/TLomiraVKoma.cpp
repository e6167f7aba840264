// How many decimals and digits the tables and charts give the values of a study.
#include "model/TLomiraV.h"
#include "base/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lomira {

namespace {

// The answer of the helpers below when there is nothing to measure: an empty list, a largest value
// of zero in ThreeSignificant, or a result that is not finite.
constexpr int kBrakDanych = 5;

// The decimals written in a value: its fractional part with ten decimals, trailing zeros
// dropped; an integral value counts one.
int WrittenDecimals(double v) {
    const double a = std::fabs(v);
    // The text starts with "0.", which mid(2) cuts off: 12.25 gives "2500000000", the loop leaves
    // "25", and the answer is 2.
    QString fraction = QString::number(a - std::trunc(a), 'f', 10).mid(2);
    while (fraction.size() > 1 && fraction.endsWith(QLatin1Char('0'))) {
        fraction.chop(1);
    }
    return static_cast<int>(fraction.size());
}

// Decimals that show three significant digits of the smallest value.
int ThreeSignificant(const std::vector<double>& values) {
    if (values.empty()) {
        return kBrakDanych;
    }
    double minimum = values.front();
    double maximum = 0;
    for (const double v : values) {
        minimum = std::min(minimum, v);
        // The maximum starts at 0, so a list without a positive value ends in the default below.
        maximum = std::max(maximum, v);
    }
    if (maximum == 0) {
        return kBrakDanych;
    }
    // Zero and negative numbers have no usable logarithm, so a twentieth of the maximum stands in.
    // A smallest value of 0.02 has the logarithm -1.7, rounded to -2, which gives 4 decimals:
    // 0.0200.
    const double m = minimum > 0 ? minimum : maximum / 20;
    const double decimals = 2 - std::nearbyint(std::log10(m));
    // Tested before the cast, because converting a double that does not fit an int is undefined.
    if (!std::isfinite(decimals) || decimals > 1000) {
        return kBrakDanych;
    }
    return std::max(0, static_cast<int>(decimals));
}

int MaxDecimals(const std::vector<double>& values) {
    if (values.empty()) {
        return kBrakDanych;
    }
    int decimals = 0;
    for (const double v : values) {
        decimals = std::max(decimals, WrittenDecimals(v));
    }
    return decimals;
}

// Rounds before counting the digits, so 99.6 counts as 100 and gives 3. A list of negative values
// leaves the maximum at 0 and gives 1.
int IntegralWidth(const std::vector<double>& values) {
    if (values.empty()) {
        return kBrakDanych;
    }
    double maximum = 0;
    for (const double v : values) {
        maximum = std::max(maximum, v);
    }
    const double rounded = std::nearbyint(maximum);
    if (!std::isfinite(rounded)) {
        return kBrakDanych;
    }
    return static_cast<int>(QString::number(rounded, 'f', 0).size());
}

} // namespace

std::vector<double> TLomiraV::wartosciX() const {
    std::vector<double> values;
    for (int i = 1; i <= F_ile; ++i) {
        values.push_back(Punkt(i).wart_x);
    }
    return values;
}

// Readings are taken from index 1 up to F_ilepowt. With fewer than two repeats the single wart_y
// of the point is used, even when readings are asked for.
std::vector<double> TLomiraV::wartosciY(bool odczytyTakze) const {
    std::vector<double> values;
    for (int i = 1; i <= F_ile; ++i) {
        if (odczytyTakze && F_ilepowt >= 2) {
            for (int k = 1; k <= F_ilepowt; ++k) {
                values.push_back(Punkt(i).odczyty.at(static_cast<std::size_t>(k)));
            }
        } else {
            values.push_back(Punkt(i).wart_y);
        }
    }
    return values;
}

int TLomiraV::KomaOstCyfX() const {
    return MaxDecimals(wartosciX());
}

int TLomiraV::KomaOstCyfY() const {
    return MaxDecimals(wartosciY(typ_danych == cLomira || typ_danych == cKartaOdzysku));
}

int TLomiraV::MaxPCyfX() const {
    return IntegralWidth(wartosciX());
}

int TLomiraV::MaxPCyfY() const {
    return IntegralWidth(wartosciY(typ_danych == cLomira));
}

// The larger count wins, so that no written decimal is cut: 0.02 and 1.5 need 4 for three digits
// and 2 as written, which gives 4.
int TLomiraV::Koma3cyfX() const {
    return std::max(ThreeSignificant(wartosciX()), KomaOstCyfX());
}

int TLomiraV::Koma3cyfYN() const {
    return ThreeSignificant(wartosciY(false));
}

int TLomiraV::Koma3cyfY() const {
    return std::max(Koma3cyfYN(), KomaOstCyfY());
}

// The two counts handed to FormatFixed add up to 10: koma 3 with 2 extra decimals gives 5 and 5.
QString TLomiraV::Usg_z(int koma, int dodatkoweKoma, double wartosc) const {
    return FormatFixed(10 - koma - dodatkoweKoma, koma + dodatkoweKoma, wartosc,
                       m_env->regresja.decimalSeparator);
}

} // namespace lomira
