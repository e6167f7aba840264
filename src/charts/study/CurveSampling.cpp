/*
 * Turns a fitted formula or a confidence corridor, both given as callbacks, into polylines in data
 * units. The step comes from the axis range, sample positions are computed by index, and the kind
 * of formula decides between one segment and a broken line. Samples that a callback cannot compute
 * are left out.
 */
#include "charts/study/CurveSampling.h"

#include <cmath>

namespace lomira {

namespace {

// A number of steps, so a full pass has 101 points.
constexpr int kProbek = 100;

// Samples are counted rather than summed so that x = 0 of a range through zero is hit
// exactly and no step drift adds or loses the last sample.
double probkaX(const ObszarKrzywej& obszar, double krok, int i) {
    const double x = obszar.xOd + krok * i;
    // From −0.3 with step 0.1, sample 3 comes out near 5.6e-17 instead of 0. Snapping it lets the
    // x == 0 test in lamana recognise the pole.
    return std::fabs(x) < std::fabs(krok) * 1e-9 ? 0.0 : x;
}

bool wY(const ObszarKrzywej& o, double y) {
    return y >= o.yOd && y <= o.yDo;
}

bool wX(const ObszarKrzywej& o, double x) {
    return x >= o.xOd && x <= o.xDo;
}

// How many samples fit: up to the upper limit, and for curved formulas one step beyond.
int liczbaProbek(const ObszarKrzywej& obszar, double krok, bool zaKoniec) {
    const double zakres = obszar.xDo - obszar.xOd + (zaKoniec ? krok : 0);
    // A quotient such as 0.3 / 0.1 falls just below 3 and would be floored to 2; the tiny factor
    // restores the lost sample.
    return static_cast<int>(std::floor(zakres / krok * (1 + 1e-12)));
}

std::vector<QPolygonF> odcinekProsty(const std::function<std::optional<double>(double)>& krzywa,
                                     const ObszarKrzywej& obszar, double krok) {
    std::optional<QPointF> pierwszy;
    std::optional<QPointF> ostatni;
    const int n = liczbaProbek(obszar, krok, false);
    for (int i = 0; i <= n; ++i) {
        const double x = probkaX(obszar, krok, i);
        const std::optional<double> y = krzywa(x);
        if (!y || !wY(obszar, *y))
            continue;
        if (!pierwszy)
            pierwszy = QPointF(x, *y);
        else
            ostatni = QPointF(x, *y);
    }
    // A single sample inside the limits gives no segment.
    if (!pierwszy || !ostatni)
        return {};
    return {QPolygonF({*pierwszy, *ostatni})};
}

std::vector<QPolygonF> lamana(const std::function<std::optional<double>(double)>& krzywa,
                              TWariantWzoru wzor, const ObszarKrzywej& obszar, double krok) {
    std::vector<QPolygonF> linie;
    QPolygonF biezaca;
    std::optional<QPointF> poprzednia;
    const auto zamknij = [&] {
        if (biezaca.size() >= 2)
            linie.push_back(biezaca);
        biezaca.clear();
    };
    const int n = liczbaProbek(obszar, krok, true);
    for (int i = 0; i <= n; ++i) {
        const double x = probkaX(obszar, krok, i);
        // The callback is not called at the hyperbola's pole.
        const std::optional<double> y = (wzor == kOdwrotn && x == 0) ? std::nullopt : krzywa(x);
        if (!y || !std::isfinite(*y)) {
            zamknij();
            poprzednia.reset();
            continue;
        }
        const QPointF punkt(x, *y);
        // The test is deliberately uneven: the new point must lie within the y limits, but the
        // previous one may lie below them. With limits 0 to 10, a step from −1 to 2 is drawn,
        // while 12 to 8 and 8 to 12 are not. The sample past xDo is joined because only the
        // previous x is tested.
        const bool laczy = poprzednia && wY(obszar, *y) && wX(obszar, poprzednia->x()) &&
                           poprzednia->y() <= obszar.yDo;
        if (laczy) {
            if (biezaca.isEmpty())
                biezaca << *poprzednia;
            biezaca << punkt;
        } else {
            zamknij();
        }
        // Points outside the limits are remembered too, so a curve can enter from below.
        poprzednia = punkt;
    }
    zamknij();
    return linie;
}

} // namespace

std::vector<QPolygonF> ProbkiKrzywej(const std::function<std::optional<double>(double)>& krzywa,
                                     TWariantWzoru wzor, const ObszarKrzywej& obszar,
                                     double zakresX) {
    const double krok = zakresX / kProbek;
    // Written as a negation so that a NaN step is refused too.
    if (!krzywa || !(krok > 0) || !(obszar.xDo >= obszar.xOd))
        return {};
    return IsStraightLine(wzor) ? odcinekProsty(krzywa, obszar, krok)
                               : lamana(krzywa, wzor, obszar, krok);
}

std::pair<QPolygonF, QPolygonF>
LinieKorytarza(const std::function<std::optional<PunktKorytarza>(double, int)>& korytarz, int m,
               const ObszarKrzywej& obszar) {
    QPolygonF dolna;
    QPolygonF gorna;
    if (!korytarz)
        return {dolna, gorna};
    for (int i = 0; i <= kProbek; ++i) {
        const double y = obszar.yOd + (obszar.yDo - obszar.yOd) * i / kProbek;
        const std::optional<PunktKorytarza> p = korytarz(y, m);
        if (!p)
            continue;
        // The two sides are tested separately, so the lines may differ in length. Dropped readings
        // leave no break: their neighbours become adjacent points.
        if (wX(obszar, p->x - p->polowa))
            dolna << QPointF(p->x - p->polowa, y);
        if (wX(obszar, p->x + p->polowa))
            gorna << QPointF(p->x + p->polowa, y);
    }
    return {dolna, gorna};
}

} // namespace lomira
