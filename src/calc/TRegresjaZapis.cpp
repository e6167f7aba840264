// The fitted formula as text, for reports, chart labels and the study list.
#include "calc/TRegresja.h"
#include "base/NumberFormat.h"

#include <cmath>

namespace lomira {

namespace {

// Both values go into the one FormatSignificant call here, so every coefficient of a formula is
// rounded by the same rule.
constexpr int kCyfry = 5;
constexpr double kGranica = 1e10;
// Only zapis_wzoru applies the two length limits. Its longest form, the cubic, comes to at most
// 5+20+1+20+5+20+8+20+6 = 105 characters, so the 120 limit starts to cut only if the fixed texts
// or the coefficient limit grow.
constexpr int kDlugoscWspolczynnika = 20;
constexpr int kDlugoscZapisu = 120;

class Coefficients {
public:
    explicit Coefficients(QChar separator)
        : m_separator(separator) {}
    // The coefficient as it stands.
    QString plain(double v) const { return FormatSignificant(kCyfry, kGranica, v, m_separator); }
    // The coefficient after another term: a "+" in front unless it is negative.
    QString signedText(double v) const { return v < 0 ? plain(v) : QLatin1Char('+') + plain(v); }

private:
    QChar m_separator;
};

// Rejects NaN as well as both infinities. Callers answer a false with an empty string.
bool Finite(std::initializer_list<double> values) {
    for (const double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

} // namespace

// Puts exponents between "&^" and "&" and, unlike zapis_wzoru, does not shorten anything.
QString TRegresja::zapis_wzoru_ind() const {
    const Coefficients f(Ustawienia().decimalSeparator);
    // All four coefficients are tested whatever wariant is, so a non-finite DX empties the text of
    // a straight line too.
    if (!Finite({AX, BX, CX, DX})) {
        return {};
    }
    const QString head = QStringLiteral(" Y = ");
    switch (wariant) {
    case kOdzera:
        return head + f.plain(BX) + QStringLiteral(" * X");
    case kLiniowa:
        // The sign belongs to the second coefficient: a = 1 with b = 2 reads "1 +2 * X", with b =
        // -2 "1 -2 * X".
        return head + f.plain(AX) + QLatin1Char(' ') + f.signedText(BX) + QStringLiteral(" * X");
    case kOdwrotn:
        return head + f.plain(AX) + QLatin1Char(' ') + f.signedText(BX) + QStringLiteral(" / X");
    case kExpX:
        return head + f.plain(AX) + QStringLiteral(" *  EXP ( ") + f.plain(BX) +
               QStringLiteral(" * X )");
    case kXdoPot:
        // A positive exponent keeps its plus here, while zapis_wzoru writes it without one.
        return head + f.plain(AX) + QStringLiteral(" * X &^ ") + f.signedText(BX) +
               QLatin1Char('&');
    case kWielomian2st:
        return head + f.plain(AX) + QLatin1Char(' ') + f.signedText(BX) + QStringLiteral(" * X ") +
               f.signedText(CX) + QStringLiteral(" * X&^2&");
    case kWielomian3st:
        return head + f.plain(AX) + QLatin1Char(' ') + f.signedText(BX) + QStringLiteral(" * X ") +
               f.signedText(CX) + QStringLiteral(" * X&^2&  ") + f.signedText(DX) +
               QStringLiteral(" * X&^3&");
    // A value with no formula, such as kNone, yields just the " Y = " head.
    default:
        return head;
    }
}

QString TRegresja::zapis_wzoru() const {
    const Coefficients f(Ustawienia().decimalSeparator);
    if (!Finite({AX, BX, CX, DX})) {
        return {};
    }
    // The cut counts the sign, so a positive coefficient after another term has 19 characters left
    // for its number.
    const auto plain = [&f](double v) { return f.plain(v).left(kDlugoscWspolczynnika); };
    const auto withSign = [&f](double v) { return f.signedText(v).left(kDlugoscWspolczynnika); };
    QString text = QStringLiteral(" Y = ");
    switch (wariant) {
    case kOdzera:
        text += plain(BX) + QStringLiteral(" * X");
        break;
    case kLiniowa:
        text += plain(AX) + QLatin1Char(' ') + withSign(BX) + QStringLiteral(" * X");
        break;
    case kOdwrotn:
        text += plain(AX) + QLatin1Char(' ') + withSign(BX) + QStringLiteral(" / X");
        break;
    case kExpX:
        text += plain(AX) + QStringLiteral(" *  EXP ( ") + plain(BX) + QStringLiteral(" * X )");
        break;
    case kXdoPot:
        text += plain(AX) + QStringLiteral(" * X ^  ") + plain(BX);
        break;
    case kWielomian2st:
        text += plain(AX) + QLatin1Char(' ') + withSign(BX) + QStringLiteral(" * X ") +
                withSign(CX) + QStringLiteral(" * X^2");
        break;
    case kWielomian3st:
        text += plain(AX) + QLatin1Char(' ') + withSign(BX) + QStringLiteral(" * X ") +
                withSign(CX) + QStringLiteral(" * X^2  ") + withSign(DX) + QStringLiteral(" * X^3");
        break;
    default:
        break;
    }
    return text.left(kDlugoscZapisu);
}

QString TRegresja::zapis_po_X() const {
    const Coefficients f(Ustawienia().decimalSeparator);
    const long double a = AX;
    const long double b = BX;
    // The forms solved for X divide by b; a flat curve has no inverse to show.
    const bool dividesByB = wariant == kOdzera || wariant == kLiniowa || wariant == kXdoPot;
    // Only AX and BX matter, as no inverse below uses CX or DX.
    if ((dividesByB && b == 0) || !Finite({AX, BX})) {
        return {};
    }
    const auto v = [](long double x) { return static_cast<double>(x); };
    switch (wariant) {
    case kOdzera:
        return QStringLiteral(" X = Y * ") + f.plain(v(1 / b));
    case kLiniowa:
        // Solving Y = a + b*X gives X = Y/b - a/b: a = 1 and b = 2 become a factor of 0.5 and a
        // term of -0.5.
        return QStringLiteral(" X = Y * ") + f.plain(v(1 / b)) + QLatin1Char(' ') +
               f.signedText(v(-a / b));
    case kOdwrotn:
        // AX is negated before the sign is chosen, so a = 3 is written as "-3" after Y.
        return QStringLiteral(" X = ") + f.plain(BX) + QStringLiteral("/ (  Y  ") +
               f.signedText(-AX) + QStringLiteral(" )");
    case kExpX:
        return QStringLiteral(" X = LN ( Y / ") + f.plain(AX) + QStringLiteral(") / ") +
               f.plain(BX);
    case kXdoPot:
        // The power is undone by its reciprocal: b = 2 gives the exponent 0.5.
        return QStringLiteral(" X = ( Y / ") + f.plain(AX) + QStringLiteral(") ^  ") +
               f.plain(v(1 / b));
    // The polynomials end here, with no inverse written out.
    default:
        return {};
    }
}

} // namespace lomira
