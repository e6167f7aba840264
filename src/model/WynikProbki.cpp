/*
 * Averages the readings of one sample, reads X for the mean from the fitted curve and adds the
 * uncertainty for straight lines; a failure ends the work with its text in blad.
 */
#include "model/WynikProbki.h"

#include "model/TLomiraV.h"
#include "stats/StudentT.h"

namespace lomira {

bool MaNiepewnosc(TWariantWzoru wariant) {
    return IsStraightLine(wariant);
}

TWynikProbki ObliczWynikProbki(TLomiraV& krzywa, const OdczytyProbki& odczyty) {
    TWynikProbki wynik;
    long double suma = 0;
    for (const std::optional<double>& odczyt : odczyty) {
        // Empty cells add neither to the sum nor to the count: 2, empty and 4 give a mean of 3.
        if (odczyt) {
            suma += *odczyt;
            ++wynik.m;
        }
    }
    if (wynik.m == 0) {
        wynik.blad = QStringLiteral("brak odczytów");
        return wynik;
    }
    wynik.srednia = static_cast<double>(suma / wynik.m);
    const double x = krzywa.oblicz_X(wynik.srednia);
    // Checked before x is stored, so a failed reading leaves it at 0.
    if (!krzywa.errorstr.isEmpty()) {
        wynik.blad = krzywa.errorstr;
        return wynik;
    }
    wynik.x = x;
    if (MaNiepewnosc(krzywa.wariant)) {
        wynik.niepewnosc = krzywa.Delta(wynik.srednia, wynik.m);
    }
    return wynik;
}

double NiepewnoscStandardowa(const TRegresja& krzywa, double U) {
    // With a t of 2, a U of 0.6 gives 0.3.
    return U / TKrytT(krzywa.Ustawienia().probabilities.t, krzywa.nF());
}

} // namespace lomira
