/*
 * Checks a study's settings before it is stored and returns the first broken rule as a failure
 * with its text for the user. It reads the study without changing it.
 */
#include "app/entry/EntryChecks.h"

namespace lomira {

QString NormativeSdWarning() {
    return QStringLiteral("W przypadku włączonej opcji \"z zadanymi wartościami normatywnymi\",  "
                          "odchylenie standardowe musi być większe od zera.");
}

Status CheckEnteredStudy(const TLomiraV& study) {
    const bool card = study.typ_danych != cLomira && study.typ_danych != cKartaOdzysku;
    if (card && study.WartNorm.przyjete) {
        // The second SD is examined only for the analytical-range card; for other cards a zero
        // there is no obstacle.
        const bool range = study.typ_danych == cKartaZakresu;
        if (study.WartNorm.odchyl1 <= 0 || (range && study.WartNorm.odchyl2 <= 0))
            return Status::failure(NormativeSdWarning());
    }
    // With absorbances the concentration is (Y - a) / b, so b is the divisor.
    if (study.typ_danych == cKartaProbSlepych && study.jak_KPS == jStezzAbsorb &&
        study.b_do_KPS == 0)
        return Status::failure(QStringLiteral(
            "Współczynnik pochylenia (b) nie może być równy zeru, gdy stężenia są obliczane "
            "na podstawie absorbancji."));
    return success();
}

} // namespace lomira
