/*
 * Refits one shared curve with each formula from kLiniowa to kWielomian3st and reads R, the
 * equation or errorstr from fit right after the call, so fitter must work on the object that fit
 * refers to.
 */
#include "calc/CorrelationComparison.h"

#include "calc/TRegresja.h"

#include <cmath>

namespace lomira {

CorrelationComparison CompareCorrelation(const TRegresja& fit, const CurveFitter& fitter) {
    CorrelationComparison result;
    double bestR = 0;
    for (int w = kLiniowa; w <= kWielomian3st; ++w) {
        CorrelationEntry entry;
        entry.wzor = static_cast<TWariantWzoru>(w);
        if (!fitter(entry.wzor)) {
            entry.blad = QStringLiteral("Błąd: ") + fit.errorstr;
        } else if (!std::isfinite(fit.R)) {
            entry.blad =
                QStringLiteral(" - dla tego wzoru nie można obliczyć współczynnika korelacji");
        } else {
            entry.r = fit.R;
            entry.rownanie = fit.zapis_wzoru_ind();
            // Testing for no winner yet admits a first r of exactly 0, which cannot exceed bestR.
            if (!result.najlepszy || std::fabs(fit.R) > bestR) {
                bestR = std::fabs(fit.R);
                result.najlepszy = entry.wzor;
            }
        }
        result.wzory.push_back(entry);
    }
    return result;
}

} // namespace lomira
