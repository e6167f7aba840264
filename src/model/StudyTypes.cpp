/*
 * Holds the study type names in one list, built on the first call and shared by reference
 * afterwards.
 */
#include "model/StudyTypes.h"

namespace lomira {

const QStringList& StudyTypeNames() {
    // The order must follow Ttyp_danych: index 6 is the recovery study.
    static const QStringList names = {
        QStringLiteral("Lomira wzorcowania"),
        QStringLiteral("Karta kontrolna średniej (analiz pojedynczych)"),
        QStringLiteral("Karta CUSUM"),
        QStringLiteral("Karta kontrolna próbek ślepych"),
        QStringLiteral("Karta kontrolna zakresu analitycznego"),
        QStringLiteral("Karta kontrolna próbek powtórzonych"),
        QStringLiteral("Badania odzysku"),
    };
    return names;
}

} // namespace lomira
