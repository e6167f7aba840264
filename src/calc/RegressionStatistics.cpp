/*
 * Turns a fitted curve into the printed rows of its statistics table. StatisticsRows picks the
 * rows by formula and report options, computes the values the fit does not hold itself, and hands
 * each to a RowsBuilder, which formats it and appends it, so the order of the calls is the printed
 * order. The curve must be fitted beforehand, since its coefficients, deviations and degrees of
 * freedom are read as they stand.
 */
#include "calc/RegressionStatistics.h"

#include "base/NumberFormat.h"
#include "calc/TRegresja.h"
#include "stats/StudentT.h"

#include <cmath>

namespace lomira {

namespace {

// Magnitudes from this value up, or from its reciprocal 1e-10 down, leave the plain notation.
constexpr double kLimit = 1e10;
// Characters of a test row's text that are kept; the markup signs & and * count towards it as
// well.
constexpr int kMaxTestText = 32;

bool outsidePlainRange(double v) {
    const double magnitude = std::fabs(v);
    return magnitude <= 1 / kLimit || magnitude >= kLimit;
}

// Collects the rows with the formatting every value shares.
class RowsBuilder {
public:
    // The critical t is looked up once, for the fit's own degrees of freedom, and serves every
    // test row of the table.
    RowsBuilder(const TRegresja& fit, QChar separator)
        : m_separator(separator)
        , m_tKryt(TKrytT(fit.Ustawienia().probabilities.t, fit.nF())) {}

    void text(const QString& key, const QString& opis, const QString& symbol,
              const QString& tekst) {
        m_rows.push_back({key, opis, symbol, tekst, std::nullopt, std::nullopt, std::nullopt});
    }

    // A number without a usable text, or a text without a finite number, becomes a "-" row that
    // carries no wartosc, so readers of the optional never meet NaN or infinity.
    void value(const QString& key, const QString& opis, const QString& symbol, double v,
               const QString& tekst) {
        if (!std::isfinite(v) || tekst.isEmpty()) {
            text(key, opis, symbol, QStringLiteral("-"));
            return;
        }
        m_rows.push_back({key, opis, symbol, tekst, v, std::nullopt, std::nullopt});
    }

    void significant(const QString& key, const QString& opis, const QString& symbol, double v,
                     int digits) {
        value(key, opis, symbol, v, FormatSignificant(digits, kLimit, v, m_separator));
    }

    // A t test: the computed t against the critical t(n_F), with or without the
    // critical value in brackets after the verdict.
    void test(const QString& key, const QString& opis, const QString& symbol, double t, int width,
              bool showCritical) {
        if (!std::isfinite(t)) {
            text(key, opis, symbol, QStringLiteral("-"));
            return;
        }
        // A computed t equal to the critical one counts as significant.
        const bool istotny = !(m_tKryt > t);
        QString tekst =
            FormatFixed(width, 3, t, m_separator) +
            (istotny ? QStringLiteral(" t&*obl&>t&*kr&") : QStringLiteral(" t&*obl&<t&*kr& "));
        if (showCritical)
            tekst += QLatin1Char('(') + FormatFixed(2, 3, m_tKryt, m_separator) + QLatin1Char(')');
        m_rows.push_back({key, opis, symbol, tekst.left(kMaxTestText), t, m_tKryt, istotny});
    }

    // Moves the rows out, so it has to be the last call on the builder.
    std::vector<StatisticsRow> take() { return std::move(m_rows); }

private:
    QChar m_separator;
    double m_tKryt;
    std::vector<StatisticsRow> m_rows;
};

} // namespace

QString FixedOrExponent(double v, int decimals, QChar separator) {
    // Zero has to be caught first, because outsidePlainRange counts it among the tiny magnitudes
    // and would send it to the exponent form. Of other values, 12.5 is printed fixed, while 5e-11
    // and 2e10 get an exponent.
    if (v == 0)
        return QStringLiteral("0");
    if (outsidePlainRange(v))
        return FormatExponent(4, false, v, separator);
    return FormatRounded(0, decimals, v, separator).trimmed();
}

std::vector<StatisticsRow> StatisticsRows(const TRegresja& fit, const CurveFacts& facts,
                                          const RegressionReportOptions& options) {
    const QChar sep = fit.Ustawienia().decimalSeparator;
    RowsBuilder rows(fit, sep);
    const bool prosta = fit.wariant == kOdzera || fit.wariant == kLiniowa;
    const bool liniowa = fit.wariant == kLiniowa;
    const double b = fit.BX;
    const double a = fit.AX;
    const double s = fit.odchyl;

    // The confidence interval of coefficient `name` of the line and the t test of its
    // significance (none while its SD is 0), each where the options ask for it.
    const auto coefficientTests = [&](const QString& name, const QString& ofCoefficient,
                                      double value, double sd, double ci, bool showCritical) {
        // The half-width stored by the fit is scaled by the study's multiplier here, at printing;
        // the fit itself stays unscaled.
        if (options.przedzialUfnosci)
            rows.significant(QStringLiteral("CI_") + name,
                             QStringLiteral("Przedział ufności dla współ. ") + ofCoefficient,
                             QStringLiteral("CI(%1)").arg(name), facts.mnoznikCI * ci, 3);
        // With an SD of 0, as a line through two points has, the ratio would be infinite, so the
        // row is left out instead of printed as "-". The sign of the coefficient does not matter:
        // a value of -1.5 with an SD of 0.1 gives t = 15.
        if (options.istotnoscAB && sd != 0)
            rows.test(QStringLiteral("t_") + name,
                      QStringLiteral("Test istotności współczynnika ") + ofCoefficient,
                      QStringLiteral("t&*%1&").arg(name), std::fabs(value / sd), 3, showCritical);
    };

    // Only the two straight lines have a slope to show; the other formulas print the whole
    // equation in its place.
    if (prosta)
        rows.significant(QStringLiteral("b"), QStringLiteral("Współczynnik pochylenia prostej"),
                         QStringLiteral("(b)"), b, 5);
    else
        rows.text(QStringLiteral("wzor"), QStringLiteral("Zastosowany wzór regresji"), QString(),
                  fit.zapis_wzoru_ind());
    // K turns a reading into a concentration by multiplication, which works only without an
    // intercept: b = 0.25 gives K = 4.
    if (fit.wariant == kOdzera && b > 0)
        rows.significant(QStringLiteral("K"), QStringLiteral("Współczynnik (faktor) K = 1/b  "),
                         QString(), 1 / b, 5);
    if (liniowa)
        rows.significant(QStringLiteral("a"), QStringLiteral("Współczynnik przesunięcia prostej"),
                         QStringLiteral("(a)"), a, 5);
    // The number in this row is the residual variance, the sum of squares divided by the degrees
    // of freedom, and not the sum held in fit.RSS.
    rows.significant(QStringLiteral("RSS"),
                     QStringLiteral("Wariancja całkowita dla prostej regresji"),
                     QStringLiteral("RSS"), fit.wariancja, 5);
    rows.significant(QStringLiteral("RSD"), QStringLiteral("Resztowe odchylenie standardowe"),
                     QStringLiteral("RSD"), s, 5);

    if (prosta) {
        if (options.zmiennosc && b != 0) {
            // The residual deviation is carried over to X through the slope and related to the
            // mean X: s = 0.02, b = 0.5 and a mean of 2 give 0.04 / 2 · 100 = 2 %. A mean of 0
            // makes the value non-finite and the row "-".
            const double xsr = facts.log ? fit.Xsrlog : fit.Xsr;
            const double vm = s / b / xsr * 100;
            rows.value(QStringLiteral("Vm"), QStringLiteral("Współczynnik zmienności metody"),
                       QStringLiteral("V&*m&"), vm,
                       FormatFixed(3, 2, vm, sep) + QStringLiteral(" %"));
        }
        if (options.Sa && liniowa)
            rows.significant(QStringLiteral("Sa"),
                             QStringLiteral("Odchylenie standardowe współczynnika przesunięcia"),
                             QStringLiteral("Sa"), fit.Sa, 5);
        if (options.Sb)
            rows.significant(QStringLiteral("Sb"),
                             QStringLiteral("Odchylenie standardowe współczynnika pochylenia"),
                             QStringLiteral("Sb"), fit.Sb, 5);
        coefficientTests(QStringLiteral("b"), QStringLiteral("nachylenia"), b, fit.Sb, fit.CI_Beta,
                         true);
    }
    if (liniowa)
        coefficientTests(QStringLiteral("a"), QStringLiteral("przesunięcia"), a, fit.Sa,
                         fit.CI_alfa, false);
    // The limits divide by the slope, so a flat or falling line gets none.
    if (prosta && b > 0) {
        // A limit of a logarithmic dependence is the concentration of the logarithm.
        const auto limit = [&](double multiplier) {
            // With s = 0.02, a multiplier of 3 and b = 0.5 the limit is 0.12; with a logarithmic X
            // that is an exponent and the concentration is 10^0.12, about 1.32.
            const double l = s * multiplier / b;
            return facts.log ? std::pow(10.0, l) : l;
        };
        if (options.wykrywalnosc) {
            const double dl = limit(facts.mnoznikDL);
            rows.value(QStringLiteral("DL"), QStringLiteral("Granica wykrywalności"),
                       QStringLiteral("DL"), dl, FixedOrExponent(dl, facts.xDecimals + 2, sep));
        }
        if (options.oznaczalnosc)
            rows.significant(QStringLiteral("QL"), QStringLiteral("Granica oznaczalności"),
                             QStringLiteral("QL"), limit(facts.mnoznikQL), 3);
    }
    const double r = fit.R;
    // Printed for every formula. For the curved ones it is whatever the fit stored in R, which is
    // why the test below is limited to the lines.
    rows.value(QStringLiteral("r"), QStringLiteral("Współczynnik korelacji liniowej zmiennych"),
               QStringLiteral("r"), r,
               outsidePlainRange(r) ? FormatExponent(5, false, r, sep) : FormatFixed(5, 6, r, sep));
    // The t test of r belongs to the straight lines; for the other formulas r is
    // not a correlation of X and Y with N - 2 degrees of freedom.
    if (prosta && options.istotnoscR && 1 - r * r > 0) {
        // Two-sided: a falling curve is as well correlated as a rising one.
        const double tr = std::fabs(r) / std::sqrt(1 - r * r) * std::sqrt(facts.levels - 2.0);
        // For r = 0.99 and 5 levels t is 0.99 / √0.0199 · √3, about 12.16. Fewer than 2 levels put
        // a negative number under the root, and the NaN becomes a "-" row.
        rows.test(QStringLiteral("t_r"), QStringLiteral("Test istotności współczynnika korelacji"),
                  QStringLiteral("t&*obl&"), tr, 5, true);
    }
    return rows.take();
}

} // namespace lomira
