/*
 * Reads values out of one measurement point: a value by number, the mean of its accepted readings
 * and its person's name.
 */
#include "model/T1Pomiar.h"

#include "model/StudyNameLookup.h"

#include <algorithm>

namespace lomira {

double T1Pomiar::wartosc(int k) const {
    if (k == 1) {
        return wart_x;
    }
    if (k == 2) {
        return wart_y;
    }
    return k >= 3 && k <= kMaxOdczytow ? odczyty[static_cast<std::size_t>(k)] : 0;
}

double T1Pomiar::SredniaOdczytow(int n) const {
    long double sum = 0;
    int count = 0;
    // Element 0 is skipped; n above 20 is cut to 20, and n below 1 gives 0.
    for (int k = 1; k <= std::min(n, kMaxOdczytow); ++k) {
        if (!odrzuc_odczyt[static_cast<std::size_t>(k)]) {
            sum += odczyty[static_cast<std::size_t>(k)];
            ++count;
        }
    }
    return count == 0 ? 0 : static_cast<double>(sum / count);
}

QString T1Pomiar::NazwiskoOsoby(const StudyNameLookup* names) const {
    return names == nullptr ? QString() : names->Osoba(id_osoby);
}

} // namespace lomira
