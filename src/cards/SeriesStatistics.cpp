/*
 * Derives the summary statistics of a list of values without touching a card, and copies them into
 * one as a separate step, so a failed calculation leaves the card's fields as they were.
 */
#include "cards/SeriesStatistics.h"

#include <algorithm>
#include <cmath>

namespace lomira {

Result<StatystykaSerii> ObliczStatystyke(const std::vector<double>& wartosci) {
    if (wartosci.empty())
        return Result<StatystykaSerii>::failure(QStringLiteral("Karta nie ma wyników"));
    if (wartosci.size() < 2)
        return Result<StatystykaSerii>::failure(
            QStringLiteral("Do obliczenia odchylenia standardowego i granic karty potrzebne są "
                           "co najmniej 2 wyniki"));
    StatystykaSerii s;
    s.min = wartosci.front();
    // Only min starts from a real value; max starts at 0, so -3 and -1 give -3 and 0.
    for (const double v : wartosci) {
        s.suma += v;
        s.min = std::min(s.min, v);
        s.max = std::max(s.max, v);
    }
    const auto n = static_cast<double>(wartosci.size());
    s.srednia = s.suma / n;
    // A second pass is needed because the deviations require the finished mean. Values 2, 4 and 6
    // give a sum of squares of 8, a variance of 4 and an SD of 2.
    for (const double v : wartosci)
        s.suma_odchyl += (v - s.srednia) * (v - s.srednia);
    s.wariancja = s.suma_odchyl / (n - 1);
    s.odchyl = std::sqrt(s.wariancja);
    return s;
}

void ZapiszStatystyke(TLomiraV& karta, const StatystykaSerii& s) {
    karta.suma = s.suma;
    karta.srednia = s.srednia;
    karta.suma_odchyl = s.suma_odchyl;
    karta.wariancja = s.wariancja;
    karta.odchyl = s.odchyl;
    karta.MinY = s.min;
    karta.MaxY = s.max;
}

} // namespace lomira
