/*
 * Fits a calibration curve to the points by least squares, with the formula chosen in wariant, and
 * then reads values off it in both directions. Oblicz checks the points, sends them to the routine
 * for straight lines, linearised formulas or polynomials, and keeps the results only when all of
 * them are finite. The readers oblicz_Y, oblicz_X and Delta work from the stored coefficients and
 * so need a successful Oblicz first. Points are numbered from 1 to nn, and failures are explained
 * in errorstr, which oblicz_X also resets.
 */
#include "calc/TRegresja.h"

#include "calc/NewtonPolyRoot.h"
#include "calc/SignedPower.h"
#include "calc/TApprox.h"
#include "stats/StudentT.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lomira {

namespace {

const QString kZaMaloDanych = QStringLiteral("za mała liczba danych");
const QString kBladObliczen = QStringLiteral("błąd w czasie obliczeń");

} // namespace

QString BladObliczenRegresji() {
    return kBladObliczen;
}

QString BladDanychRegresji() {
    return QStringLiteral("wystąpił błąd podczas obliczeń - proszę sprawdzić dane");
}

namespace {

// Replaces an exact zero by a tiny value so that the sums of the straight lines never meet a
// zero X or Y (the through-zero line keeps Σx² positive that way).
long double NonZero(double v) {
    return v == 0 ? 1e-10L : static_cast<long double>(v);
}

bool AllFinite(const TRegresjaPola& p) {
    // The results that Oblicz vouches for; a result field added later is guarded only once it is
    // listed here.
    const double values[] = {p.SXX, p.SYY,  p.RSD,       p.R,      p.AX,      p.BX,     p.CX,
                             p.DX,  p.MaxX, p.MaxY,      p.Xsr,    p.Xsrlog,  p.Ysr,    p.Sb,
                             p.Sa,  p.RSS,  p.wariancja, p.odchyl, p.CI_alfa, p.CI_Beta};
    return std::all_of(std::begin(values), std::end(values),
                       [](double v) { return std::isfinite(v); });
}

// The decimals that show three significant digits of the smallest value; 5 when the
// logarithm cannot be taken.
int ThreeDigitDecimals(long double minimum, long double maximum) {
    // A zero or negative smallest value has no logarithm, so a twentieth of the largest stands in:
    // a maximum of 10 is treated as 0.5 and gives 2 decimals.
    if (minimum <= 0) {
        minimum = maximum / 20;
    }
    // The rounded power of ten of the value is taken from 2: for 0.02 the logarithm -1.7 rounds to
    // -2, giving 4 decimals (0.0200). For 5000 the result is -2, which the max below raises to 0.
    const long double decimals = 2 - std::nearbyint(std::log10(minimum));
    if (!std::isfinite(decimals) || decimals > 1000) {
        return 5;
    }
    return std::max(0, static_cast<int>(decimals));
}

// Why the formula cannot be used with nn points; empty when it can.
QString PointsShortage(TWariantWzoru wariant, int nn) {
    // A minimum of 0 marks a variant that is no formula at all, so it must be told apart before
    // the count is compared.
    const int minimum = MinimumPoints(wariant);
    if (minimum == 0) {
        return QStringLiteral("nie wybrano wzoru");
    }
    return nn < minimum ? kZaMaloDanych : QString();
}

} // namespace

void TRegresja::Clear() {
    // Every result goes: a record cleared for new data must not carry the last fit's
    // coefficients into whatever it stores next.
    static_cast<TRegresjaPola&>(*this) = TRegresjaPola{};
    errorstr.clear();
}

bool TRegresja::Oblicz() {
    errorstr = PointsShortage(wariant, nn);
    if (!errorstr.isEmpty()) {
        return false;
    }
    // The reciprocal and the logarithm of X do not exist at 0. The exponential formula is refused
    // here too, although its transform leaves X as it is.
    if ((wariant == kOdwrotn || wariant == kExpX || wariant == kXdoPot) && ZeroX()) {
        errorstr = QStringLiteral("występuje zerowe X");
        return false;
    }
    // The fitting routines write their results into the fields as they go, so a failure halfway
    // would leave a mixture of two fits. This copy lets a failed fit put the previous results
    // back.
    const TRegresjaPola before = *this;
    // The fitting routines only ever raise the maxima, so they must start afresh; with no positive
    // value they stay at 0.
    MaxX = 0;
    MaxY = 0;
    QString error;
    if (wariant == kOdzera || wariant == kLiniowa) {
        error = fitStraightLine();
    }
    // The line with an intercept passes through both routines: fitStraightLine gives its
    // deviations and confidence intervals, then fitLinearised replaces SXX, BX, AX and R with
    // values from centred sums of the unaltered points. The order matters, since the second
    // routine returns early for this formula and computes no deviations.
    if (error.isEmpty() && wariant >= kLiniowa && wariant <= kXdoPot) {
        error = fitLinearised();
    }
    if (wariant == kWielomian2st || wariant == kWielomian3st) {
        error = fitPolynomial();
    }
    // Division by zero and the logarithm or root of a negative number give infinities and
    // NaN here instead of stopping the computation; none of them may reach a report.
    if (error.isEmpty() && !AllFinite(*this)) {
        error = kBladObliczen;
    }
    if (!error.isEmpty()) {
        static_cast<TRegresjaPola&>(*this) = before;
        errorstr = error;
        return false;
    }
    return true;
}

// Fits the line through zero or the line with an intercept from plain sums of X, Y and their
// products. For (1, 2), (2, 3), (3, 5) the sums are 6, 10, 14, 38 and 23, so xSpread = 3·14 - 36 =
// 6 and covariance = 3·23 - 60 = 9. The line with an intercept then has b = 3 / 2 = 1.5 and a =
// 10/3 - 3 = 0.33; through zero b = 23 / 14 = 1.64.
QString TRegresja::fitStraightLine() {
    // Empty rows at the end of the data entry grid are not points of the curve.
    while (PustePunktyNaKoncu() && nn > 1 && GetX(nn) + GetY(nn) == 0) {
        --nn;
    }
    // Dropping rows may have taken nn below the minimum that Oblicz checked before, and the
    // degrees of freedom below are counted from the reduced nn.
    if (nn < MinimumPoints(wariant)) {
        return kZaMaloDanych;
    }
    long double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int i = 1; i <= nn; ++i) {
        const double rawX = GetX(i);
        const double rawY = GetY(i);
        MaxX = std::max(MaxX, rawX);
        MaxY = std::max(MaxY, rawY);
        const long double x = NonZero(rawX);
        const long double y = NonZero(rawY);
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
    }
    const long double n = nn;
    Ysr = static_cast<double>(sy / n);
    Xsr = static_cast<double>(sx / n);
    Xsrlog = Xsr;
    const long double t = StudentT(nF());
    const long double df = nF();
    const long double xSpread = n * sxx - sx * sx;
    const long double covariance = n * sxy - sx * sy;
    // Equal readings make this 0/0; the NaN reaches R and Oblicz rejects the fit.
    const long double correlation = covariance / std::sqrt((n * syy - sy * sy) * xSpread);
    const long double centredSxx = xSpread / n;
    SXX = static_cast<double>(centredSxx);

    // The slope minimises the squared distances with the intercept held at 0, so it uses the raw
    // sums. R is still the ordinary correlation about the means.
    if (wariant == kOdzera) {
        const long double b = sxy / sxx;
        const long double rss = syy - b * b * sxx;
        // A perfect fit may leave a rounding residue below zero.
        const long double variance = std::fabs(rss / df);
        const long double rsd = std::sqrt(variance);
        BX = static_cast<double>(b);
        AX = 0;
        RSS = static_cast<double>(rss);
        wariancja = static_cast<double>(variance);
        RSD = static_cast<double>(rsd);
        odchyl = RSD;
        CI_Beta = static_cast<double>(std::sqrt(1 / sxx) * t * rsd);
        R = static_cast<double>(correlation);
        Sa = 0;
        // The slope of a line through zero varies with Σx², not with the centred sum.
        Sb = static_cast<double>(std::sqrt(1 / sxx) * rsd);
        return {};
    }

    const long double b = (covariance / n) / centredSxx;
    BX = static_cast<double>(b);
    AX = static_cast<double>(sy / n - b * (sx / n));
    // Two points lie on their line exactly and leave 0 degrees of freedom: dividing by df would
    // give NaN and fail the fit, so the deviations are set to 0.
    if (nn == 2) {
        R = 1;
        RSS = RSD = Sa = Sb = odchyl = wariancja = CI_alfa = CI_Beta = 0;
        return {};
    }
    R = static_cast<double>(correlation);
    // The residual sum of squares comes from the sums without a second pass over the points: in
    // the example above (3·38 - 100 - 9·1.5) / 3 = 0.167, the same as adding the squared
    // residuals.
    const long double rss = (n * syy - sy * sy - covariance * b) / n;
    const long double variance = std::fabs(rss / df);
    const long double rsd = std::sqrt(variance);
    const long double xMean = sx / n;
    RSS = static_cast<double>(rss);
    wariancja = static_cast<double>(variance);
    RSD = static_cast<double>(rsd);
    if (centredSxx != 0) {
        Sa = static_cast<double>(std::sqrt(1 / n + xMean * xMean / centredSxx) * rsd);
        Sb = static_cast<double>(std::sqrt(1 / centredSxx) * rsd);
    } else {
        Sa = Sb = 0;
    }
    odchyl = RSD;
    CI_alfa = static_cast<double>(std::sqrt(1 / n + xMean * xMean / centredSxx) * t * rsd);
    CI_Beta = static_cast<double>(std::sqrt(1 / centredSxx) * t * rsd);
    return {};
}

// Brings the formula to the form of a straight line, fits that, and turns the intercept back. The
// reciprocal formula uses 1/X, the exponential ln Y, the power both logarithms; the line with an
// intercept goes through unchanged.
QString TRegresja::fitLinearised() {
    const auto transform = [this](double x, double y) {
        long double tx = x;
        long double ty = y;
        if (wariant == kOdwrotn) {
            tx = x == 0 ? 0 : 1 / tx;
        } else if (wariant == kExpX) {
            ty = std::log(ty);
        } else if (wariant == kXdoPot) {
            tx = std::log(tx);
            ty = std::log(ty);
        }
        return std::pair<long double, long double>(tx, ty);
    };
    // The means have to be complete before the centred sums can be formed, hence two passes over
    // the points.
    long double sx = 0, sy = 0;
    for (int i = 1; i <= nn; ++i) {
        const double x = GetX(i);
        const double y = GetY(i);
        MaxX = std::max(MaxX, x);
        MaxY = std::max(MaxY, y);
        const auto [tx, ty] = transform(x, y);
        sx += tx;
        sy += ty;
    }
    const long double n = nn;
    const long double xMean = sx / n;
    const long double yMean = sy / n;
    long double sxxCentred = 0, sxyCentred = 0, sxx = 0, syy = 0, sxy = 0;
    for (int i = 1; i <= nn; ++i) {
        const auto [tx, ty] = transform(GetX(i), GetY(i));
        sxxCentred += (tx - xMean) * (tx - xMean);
        sxyCentred += (tx - xMean) * (ty - yMean);
        sxx += tx * tx;
        syy += ty * ty;
        sxy += tx * ty;
    }
    const long double b = sxyCentred / sxxCentred;
    long double a = yMean - b * xMean;
    // The fitted intercept is ln a for these two formulas. For (1, 2), (2, 4), (3, 8) with the
    // exponential, the slope is 0.693 and the intercept 1.386 - 0.693·2 = 0, so a = 1.
    if (wariant == kExpX || wariant == kXdoPot) {
        a = std::exp(a);
    }
    SXX = static_cast<double>(sxxCentred);
    BX = static_cast<double>(b);
    AX = static_cast<double>(a);
    // This is the correlation of the transformed values, not of the original X and Y.
    R = static_cast<double>((sxy - sx * sy / n) /
                            std::sqrt((sxx - sx * sx / n) * (syy - sy * sy / n)));
    if (wariant == kLiniowa) {
        return {};
    }
    // Residuals are measured in the original readings, not in their logarithms. oblicz_Y reads AX
    // and BX, so both must be stored before this loop.
    long double rss = 0;
    for (int i = 1; i <= nn; ++i) {
        const long double r = static_cast<long double>(oblicz_Y(GetX(i))) - GetY(i);
        rss += r * r;
    }
    const long double variance = rss / (n - 2);
    RSS = static_cast<double>(rss);
    wariancja = static_cast<double>(variance);
    RSD = static_cast<double>(std::sqrt(variance));
    odchyl = RSD;
    return {};
}

QString TRegresja::fitPolynomial() {
    TApprox approx(nn);
    for (int i = 1; i <= nn; ++i) {
        const double x = GetX(i);
        const double y = GetY(i);
        MaxX = std::max(MaxX, x);
        MaxY = std::max(MaxY, y);
        approx.SetXY(i, x, y);
    }
    // The argument is the number of coefficients, the degree + 1, so the enum values of the two
    // polynomials must stay 2 above it: 3 coefficients for the second degree, 4 for the third.
    switch (approx.Oblicz(wariant - 2)) {
    case TApprox::kOk:
        break;
    case TApprox::kOsobliwa:
        return QStringLiteral("macierz układu jest osobliwa");
    default:
        return kZaMaloDanych;
    }
    if (!std::isfinite(approx.R2)) {
        return kBladObliczen;
    }
    wariancja = static_cast<double>(approx.wariancja);
    RSD = static_cast<double>(approx.odchyl);
    odchyl = RSD;
    R = static_cast<double>(approx.R);
    // TApprox counts coefficients from 1, the first being the constant term, so AX to DX belong to
    // rising powers of X.
    AX = static_cast<double>(approx.wspolczynnik(1));
    BX = static_cast<double>(approx.wspolczynnik(2));
    CX = static_cast<double>(approx.wspolczynnik(3));
    DX = static_cast<double>(approx.wspolczynnik(4));
    return {};
}

// The reading for X, in the scale the curve was fitted in: with a logarithmic X the caller passes
// the logarithm. The reciprocal and power formulas return 0 at X = 0.
double TRegresja::oblicz_Y(double X) const {
    const long double x = X;
    switch (wariant) {
    case kOdzera:
        return static_cast<double>(x * BX);
    case kLiniowa:
        return static_cast<double>(AX + BX * x);
    case kOdwrotn:
        return X == 0 ? 0 : static_cast<double>(AX + BX / x);
    case kExpX:
        return static_cast<double>(AX * std::exp(BX * x));
    case kXdoPot:
        return X == 0 ? 0 : static_cast<double>(AX * std::pow(x, static_cast<long double>(BX)));
    case kWielomian2st:
        return static_cast<double>(AX + x * (BX + x * CX));
    case kWielomian3st:
        return static_cast<double>(AX + x * (BX + x * (CX + x * DX)));
    default:
        return 0;
    }
}

// Inverts the fitted formula. Because 0 is returned for a failure as well as for a genuine zero,
// callers have to look at errorstr to tell them apart. A zero slope of a straight line or of the
// exponential returns 0 without a message.
double TRegresja::oblicz_X(double Y) {
    errorstr.clear();
    const long double y = Y;
    long double x = 0;
    switch (wariant) {
    case kOdzera:
        x = BX == 0 ? 0 : y / BX;
        break;
    case kLiniowa:
        x = BX == 0 ? 0 : y / BX - AX / static_cast<long double>(BX);
        break;
    case kOdwrotn:
        x = BX / (y - AX);
        break;
    case kExpX:
        x = BX == 0 ? 0 : std::log(y / AX) / BX;
        break;
    case kXdoPot:
        x = (AX == 0 || BX == 0)
                ? 0
                : (y / AX == 0 ? 0 : std::pow(y / AX, 1 / static_cast<long double>(BX)));
        break;
    case kWielomian2st:
        return quadraticRoot(Y);
    case kWielomian3st:
        return cubicRoot(Y);
    default:
        return 0;
    }
    // Y = a of Y = a + b/X, or Y/a <= 0 of the exponential: no X gives this reading.
    if (!std::isfinite(x)) {
        errorstr = kBladObliczen;
        return 0;
    }
    return static_cast<double>(x);
}

// Solves c·X² + b·X + (a - Y) = 0 and picks the root nearer the mean X of the points, as the other
// one usually lies on the far branch of the parabola. With a = 0, b = 4, c = -1 and Y = 3 the
// roots are 3 and 1; a mean of 1.2 selects 1.
double TRegresja::quadraticRoot(double Y) {
    const long double a = AX, b = BX, c = CX;
    const long double d = b * b - 4 * c * (a - Y);
    long double x = 0;
    if (d < 0) {
        errorstr = QStringLiteral("funkcja nie ma miejsc zerowych");
        return 0;
    }
    if (d == 0) {
        x = -b / 2 / c;
    } else {
        const long double x1 = (-b - std::sqrt(d)) / 2 / c;
        const long double x2 = (std::sqrt(d) - b) / 2 / c;
        const long double mean = OblSredniaX();
        x = std::fabs(x1 - mean) < std::fabs(x2 - mean) ? x1 : x2;
        errorstr.clear();
    }
    // A zero quadratic coefficient ends here, since the divisions by c above then give infinity or
    // NaN.
    if (!std::isfinite(x)) {
        errorstr = kBladObliczen;
        return 0;
    }
    return static_cast<double>(x);
}

double TRegresja::cubicRoot(double Y) {
    const long double a = AX, b = BX, c = CX, d = DX;
    if (d == 0) {
        errorstr = QStringLiteral("dzielenie przez zero");
        return 0;
    }
    // Cardano's form of d·X³ + c·X² + b·X + (a - Y) = 0.
    const long double p = (3 * d * b - c * c) / 9 / d / d;
    const long double q = 2 * c * c * c / 54 / d / d / d - c * b / 6 / d / d + (a - Y) / 2 / d;
    // Substituting X = t - c/(3d) leaves t³ + 3p·t + 2q = 0, and the sign of delta tells how many
    // real roots that has. For X³ = 8, p = 0, q = -4 and delta = 16, so x = ∛(4 + 4) + ∛(4 - 4) =
    // 2.
    const long double delta = q * q + p * p * p;
    // Three distinct real roots: Cardano's formula would need complex numbers here, so the root is
    // sought by iteration.
    if (delta < 0) {
        return Oblicz_X_Newton(Y);
    }
    const long double root = std::sqrt(delta);
    const long double x =
        SignedPower(root - q, 1.0L / 3) + SignedPower(-q - root, 1.0L / 3) - c / 3 / d;
    if (!std::isfinite(x)) {
        errorstr = QStringLiteral("przy obliczaniu pierwiastka");
        return 0;
    }
    return static_cast<double>(x);
}

double TRegresja::Oblicz_X_Newton(double Y) {
    // A fit that failed for want of points leaves nn too small for the coefficient array,
    // and the coefficients are those of no curve of these points.
    errorstr = PointsShortage(wariant, nn);
    if (!errorstr.isEmpty()) {
        return 0;
    }
    // Sized from the number of points; entries above the degree of the formula stay 0. The
    // constant term is lowered by Y, which makes a root of the polynomial the X that gives this
    // reading.
    Tcoef coef(static_cast<std::size_t>(std::max(nn, 0) + 2), 0.0);
    coef[0] = AX - Y;
    coef[1] = BX;
    coef[2] = CX;
    if (wariant == kWielomian3st) {
        coef[3] = DX;
    }
    // Starting at the mean X favours a root near the calibrated points. An estimate left when the
    // 100 iterations run out is accepted like a converged one.
    const NewtonResult result = NewtonPolyRoot(coef, OblSredniaX(), 1e-16L, 100);
    switch (result.status) {
    case NewtonStatus::Converged:
    case NewtonStatus::IterationLimit:
        return std::isfinite(result.root) ? static_cast<double>(result.root) : 0;
    case NewtonStatus::ZeroDerivative:
        errorstr = QStringLiteral("dzielnie przez zero");
        return 0;
    case NewtonStatus::NothingDone:
        break;
    }
    return 0;
}

double TRegresja::OblSredniaX() const {
    if (nn <= 0) {
        return 0;
    }
    long double sum = 0;
    for (int i = 1; i <= nn; ++i) {
        sum += GetX(i);
    }
    return static_cast<double>(sum / nn);
}

// Points less the coefficients fitted: 6 points leave 4 for a line with an intercept and 2 for the
// third-degree polynomial. Each divisor of a residual sum has to agree with this, as must the n -
// 2 in fitLinearised.
int TRegresja::nF() const {
    switch (wariant) {
    case kOdzera:
        return nn - 1;
    case kLiniowa:
    case kOdwrotn:
    case kExpX:
    case kXdoPot:
        return nn - 2;
    case kWielomian2st:
        return nn - 3;
    case kWielomian3st:
        return nn - 4;
    default:
        return 0;
    }
}

bool TRegresja::ZeroX() const {
    for (int i = 1; i <= nn; ++i) {
        if (GetX(i) == 0) {
            return true;
        }
    }
    return false;
}

// Tells whether the readings vary at all; one differing from the first is enough, and the
// comparison is exact.
bool TRegresja::ischangeability() const {
    if (nn <= 1) {
        return false;
    }
    const double first = GetY(1);
    for (int i = 2; i <= nn; ++i) {
        if (GetY(i) != first) {
            return true;
        }
    }
    return false;
}

// Standard and expanded uncertainty of the X read from yodcz, by the formula for a straight line.
// With 5 points, m = 1, RSD = 0.1, b = 2 and a reading equal to Ysr, ustd = √(1/5 + 1 + 0) · 0.1 /
// 2 = 0.055. The further the reading lies from Ysr, the larger the last term under the root.
TNiepewnosc TRegresja::Delta(double yodcz, int m, bool log) const {
    TNiepewnosc result;
    const long double b = BX;
    long double spread = 0;
    for (int i = 1; i <= nn; ++i) {
        const long double d = Xsr - static_cast<long double>(GetX(i));
        spread += d * d;
    }
    // Both the slope and the spread of X are divisors below; without them the default result is
    // returned.
    if (b == 0 || b * b * spread == 0 || nn < 1) {
        return result;
    }
    const RegressionSettings settings = Ustawienia();
    // The sample's own scatter shrinks with its m replicates; 0 leaves only the uncertainty of the
    // curve.
    const long double replicates = (m < 1 || settings.precisionOfCalibrationOnly) ? 0 : 1.0L / m;
    const long double dy = yodcz - static_cast<long double>(Ysr);
    long double ustd =
        std::fabs(std::sqrt(1.0L / nn + replicates + dy * dy / (b * b * spread)) * RSD / b);
    if (log) {
        // X is log10 of the concentration: the uncertainty of the logarithm goes over to the
        // concentration 10^X through the slope of 10^X, ln 10 · 10^X at the X read. Ten to the
        // power of the uncertainty itself would be at least 1 whatever the scatter.
        const long double logX = (yodcz - static_cast<long double>(AX)) / b;
        // For a logarithm of 2 with an uncertainty of 0.01 this gives 2.303 · 100 · 0.01, about
        // 2.3 in units of concentration.
        ustd *= std::log(10.0L) * std::pow(10.0L, logX);
    }
    const long double uext = ustd * StudentT(nF());
    // Both values are stored or neither, so a result never pairs a computed uncertainty with a
    // default one.
    if (std::isfinite(ustd) && std::isfinite(uext)) {
        result.ustd = static_cast<double>(ustd);
        result.uext = static_cast<double>(uext);
    }
    return result;
}

int TRegresja::Koma3cyfX() const {
    if (nn < 1) {
        return 5;
    }
    // The minimum starts from a real point, because starting from 0 would hide every positive
    // value; the maximum may start from 0, as it matters only when the minimum is not positive.
    long double minimum = GetX(1), maximum = 0;
    for (int i = 1; i <= nn; ++i) {
        minimum = std::min<long double>(minimum, GetX(i));
        maximum = std::max<long double>(maximum, GetX(i));
    }
    return ThreeDigitDecimals(minimum, maximum);
}

int TRegresja::Koma3CyfY() const {
    if (nn < 1) {
        return 5;
    }
    long double minimum = GetY(1), maximum = 0;
    for (int i = 1; i <= nn; ++i) {
        minimum = std::min<long double>(minimum, GetY(i));
        maximum = std::max<long double>(maximum, GetY(i));
    }
    return ThreeDigitDecimals(minimum, maximum);
}

// The probability is taken from the settings at each call, so a changed level applies from the
// next computation on, while intervals already stored keep the old one until the curve is fitted
// again.
double TRegresja::StudentT(int nu) const {
    return TKrytT(Ustawienia().probabilities.t, nu);
}

} // namespace lomira
