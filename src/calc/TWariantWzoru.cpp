/*
 * Supplies the captions of the calibration formulas and the point count each one needs, all looked
 * up by the TWariantWzoru value.
 */
#include "calc/TWariantWzoru.h"

namespace lomira {

const QStringList& FormulaNames() {
    // Built on the first call and then shared, so the returned reference stays valid between
    // calls. The three empty entries keep indices 7 to 9 within the list.
    static const QStringList names = {
        QStringLiteral(" Y = b * X"),
        QStringLiteral(" Y = a + b * X"),
        QStringLiteral(" Y = a + b / X "),
        QStringLiteral(" Y = a * EXP(b*X)"),
        QStringLiteral(" Y = a * X ^b "),
        QStringLiteral(" Y = a + b*X +c*X^2"),
        QStringLiteral(" Y = a + b*X+ c*X^2+ d*X^3"),
        QString(),
        QString(),
        QString(),
    };
    return names;
}

const QStringList& FormulaNamesMarkup() {
    static const QStringList names = {
        QStringLiteral(" Y = b * X"),
        QStringLiteral(" Y = a + b * X"),
        QStringLiteral(" Y = a + b / X "),
        QStringLiteral(" Y = a * EXP(b*X)"),
        QStringLiteral(" Y = a * X &^ b& "),
        QStringLiteral(" Y = a + b*X +c*X &^2&"),
        QStringLiteral(" Y = a + b*X+ c*X &^2&+ d*X &^3&"),
        QString(),
        QString(),
        QString(),
    };
    return names;
}

// The minimum is not simply the number of coefficients: kExpX has two but needs 3 points, as many
// as the three-coefficient parabola.
int MinimumPoints(TWariantWzoru wariant) {
    switch (wariant) {
    case kOdzera:
    case kLiniowa:
        return 2;
    case kOdwrotn:
    case kExpX:
    case kXdoPot:
    case kWielomian2st:
        return 3;
    case kWielomian3st:
        return 4;
    default:
        return 0;
    }
}

} // namespace lomira
