#include "calc/LinearityTest.h"

#include "calc/TRegresja.h"
#include "stats/FisherF.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lomira {

namespace {

constexpr std::array<TWariantWzoru, 5> kFunctions{kLiniowa, kOdwrotn, kExpX, kXdoPot,
                                                  kWielomian2st};
// N - 3 degrees of freedom of the quadratic must be above 0.
constexpr int kMinimumLevels = 4;

} // namespace

// An empty list also gives true, so the answer has meaning only while niewykonalny is empty.
bool LinearityTest::liniowa() const {
    return std::none_of(funkcje.begin(), funkcje.end(),
                        [](const LinearityRow& row) { return row.nieliniowa; });
}

Result<LinearityTest> TestLinearity(const TRegresja& fit, int levels, Tprawd_testu level,
                                    const CurveFitter& fitter) {
    LinearityTest test;
    if (levels < kMinimumLevels) {
        test.niewykonalny = QStringLiteral(
            "Nie można przeprowadzić testu liniowości, potrzeba co najmniej 4 poziomów "
            "kalibracji.");
        return test;
    }
    for (TWariantWzoru w : kFunctions) {
        if (fitter(w))
            test.funkcje.push_back({w, fit.zapis_wzoru_ind(), fit.odchyl, fit.wariancja, fit.nF(),
                                    std::nullopt, std::nullopt, false});
    }
    if (test.funkcje.size() < 2 || test.funkcje.front().wzor != kLiniowa) {
        test.funkcje.clear();
        test.niewykonalny = QStringLiteral("Nie można przeprowadzić testu liniowości, brak danych "
                                           "do obliczenia równań wyższego stopnia.");
        return test;
    }
    const double s1 = test.funkcje.front().wariancja;
    // DS² is the residual sum of squares the line leaves over the other function's, so it
    // weighs each variance by the points fitted: the levels when the means are fitted, every
    // reading when the single readings are.
    const int punkty = test.funkcje.front().nF + 2;
    double bestPg = 0;
    for (LinearityRow& row : test.funkcje) {
        if (row.wzor == kLiniowa)
            continue;
        const Result<double> fKryt = FKryt(level, 1, row.nF);
        if (!fKryt)
            return Result<LinearityTest>::failure(fKryt.error());
        row.fKryt = *fKryt;
        const double ds2 = (punkty - 2) * s1 - (punkty - 3) * row.wariancja;
        const double pg = ds2 / row.wariancja;
        if (!std::isfinite(pg))
            continue;
        row.pg = pg;
        row.nieliniowa = pg > *fKryt;
        if (pg > bestPg) {
            bestPg = pg;
            test.najlepszy = row.wzor;
        }
    }
    return test;
}

} // namespace lomira
