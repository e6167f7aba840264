/*
 * Computes one Y from a typed X and words the texts around it. ObliczY returns either a number or
 * the title and text of a message, never both, and leaves the showing to its caller. The other two
 * functions only build strings.
 */
#include "app/core/ObliczenieY.h"

#include "model/TLomiraV.h"

#include <cmath>

namespace lomira {

TWynikY ObliczY(TLomiraV& krzywa, TWariantWzoru wzor, double x) {
    // Tested on the typed X, before any logarithm is taken.
    if (wzor == kOdwrotn && x == 0) {
        return {std::nullopt, QStringLiteral("Dzielenie przez zero"),
                QStringLiteral("nie można obliczyć Y wg. tego wzoru bo X=0")};
    }
    krzywa.TestujZaleznLogarytm();
    if (krzywa.ZaleznoscLog) {
        if (x <= 0) {
            return {std::nullopt, QStringLiteral("Tej liczby nie da się logarytmować"), QString()};
        }
        // From here x is on the scale the curve is fitted in: a typed 100 becomes 2.
        x = std::log10(x);
    }
    // A failed fit is turned into NAN, so the one isfinite test below covers it together with an
    // overflow or a division by zero in oblicz_Y.
    const double y = krzywa.Obliczenie_krzywej(wzor) ? krzywa.oblicz_Y(x) : NAN;
    if (!std::isfinite(y)) {
        return {std::nullopt, QStringLiteral("Uwaga:"),
                QStringLiteral("Nastąpił błąd w czasie obliczeń - nie można zastosować "
                               "wybranych wzorów do podanych zmiennych")};
    }
    return {y, QString(), QString()};
}

QString LiniaObliczeniaY(const QString& xTekst, const QString& yTekst) {
    return QStringLiteral("X = ") + xTekst.leftJustified(10, QLatin1Char(' '), true) +
           QStringLiteral(" Y = ") + yTekst;
}

// Adds the ending to the stem "oblicze": 1 gives "obliczenie", 2 to 4 and 22 give "obliczenia", 0,
// 5, 21 and 101 give "obliczeń". The last two digits are tested first, so 112 gets "obliczeń"
// although it ends in 2.
QString LicznikObliczen(int n) {
    const int reszta100 = n % 100;
    const int ostatnia = n % 10;
    QString koncowka;
    if (n == 1) {
        koncowka = QStringLiteral("nie");
    } else if ((reszta100 >= 5 && reszta100 <= 21) || ostatnia == 0 || ostatnia == 1 ||
               ostatnia >= 5) {
        koncowka = QStringLiteral("ń");
    } else {
        koncowka = QStringLiteral("nia");
    }
    return QStringLiteral("Wykonano %1 oblicze").arg(n) + koncowka;
}

} // namespace lomira
