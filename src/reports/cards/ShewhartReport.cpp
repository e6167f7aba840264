/*
 * Computes a Shewhart card, compares its mean with the reference value and writes the values,
 * statistics and limits as a report. The comparison is made once, before any text is written, and
 * its result supplies the test, the uncertainty and the confidence interval printed further down.
 * Sections that divide by the mean or by the reference value are printed only when that divisor is
 * positive. The half-width of the confidence interval is also stored in karta.R and remains there
 * after the return.
 */
#include "reports/cards/ShewhartReport.h"

#include "base/NumberFormat.h"
#include "cards/MeanCard.h"
#include "model/TLomiraV.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/cards/CardValueTable.h"
#include "reports/cards/DeviationColumns.h"
#include "reports/cards/FormulaSymbols.h"
#include "reports/cards/LimitLines.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

#include <cmath>

namespace lomira {

namespace {

std::shared_ptr<TMyTable> valueTable(const TLomiraV& karta, const CardReportSettings& settings) {
    std::vector<std::optional<double>> wartosci;
    // Points are counted from 1 and the list from 0, so point i lands at position i - 1 and the
    // table rows follow the order of the points.
    for (int i = 1; i <= karta.ile(); ++i)
        wartosci.push_back(karta.wartY(i));
    CardValueTable table(karta, settings, 3);
    // The deviations are taken from the card's computed mean, not from the reference value: with a
    // mean of 10, a result of 10,3 deviates by 0,3 and its square is 0,09.
    FillDeviationColumns(
        table, 1,
        {QStringLiteral("Wynik"), QStringLiteral("[X&*i&]"), QStringLiteral("[X&*i& - X&*śr&]"),
         QStringLiteral("[X&*i& - X&*śr&]&^2&")},
        wartosci, karta.srednia, karta.KomaOstCyfY(), karta.Ustawienia().decimalSeparator);
    return table.finish();
}

} // namespace

Status PrintShewhartReport(ReportScript& script, TLomiraV& karta,
                           const CardReportSettings& settings, bool standalone) {
    // The check comes before the script is cleared, so a refused card leaves the script as it was.
    if (const Status obliczona = Oblicz_Shewharta(karta); !obliczona)
        return obliczona;
    const QChar separator = karta.Ustawienia().decimalSeparator;
    const auto f = [separator](double v) { return FormatSignificant(5, 1e10, v, separator); };
    const double P = karta.WartNorm.srednia1;
    const double s = karta.odchyl;
    const double srednia = karta.srednia;
    const int n = karta.ile();
    const PorownanieZWzorcem wynik =
        PorownajZWzorcem(srednia, s, n, P, karta.Ustawienia().probabilities.t);
    karta.R = wynik.przedzial;

    if (standalone)
        script.Clear();
    script.ReportLine(QString());
    script.SetReportFont(settings.fonts.times, 13, fsBold);
    script.ReportCentredLine(QStringLiteral("Karta Shewharta dla ") + karta.Substancja());
    script.SetReportFont(settings.fonts.times, 11, 0);
    // P is the same number in both branches; an accepted norm presents it as the set mean together
    // with its SD, otherwise it is named as the reference alone.
    if (karta.WartNorm.przyjete) {
        script.ReportLine(karta.Okres_badan() + QLatin1Char(' ') + karta.metodyka());
        script.ReportLine(QStringLiteral("Zadane wartości normatywne:     średnia = ") + f(P) +
                          QStringLiteral(" odchylenie standardowe = ") + f(karta.WartNorm.odchyl1));
    } else {
        script.ReportLine(QStringLiteral("Wzorzec = ") + f(P) + QStringLiteral("       ") +
                          karta.Okres_badan() + QStringLiteral("   ") + karta.metodyka());
    }
    script.AddCentred(valueTable(karta, settings));

    // The formulas below are laid out with blanks over several lines and need a fixed-pitch font.
    script.SetReportFont(settings.fonts.courier, 9, 0);
    // ReportText and ReportSymbol add pieces to the current line and ReportLine ends it, so the
    // order of these calls is the order of the printed line.
    script.ReportText(QStringLiteral("Liczba                "));
    script.ReportSymbol(formula_symbols::kSigma);
    script.ReportText(QStringLiteral("(X&*i&) = ") + f(karta.suma) + QStringLiteral("    "));
    script.ReportSymbol(formula_symbols::kSigma);
    script.ReportLine(QStringLiteral("(X&*i&-X&*śr&)&^2& = ") + f(karta.suma_odchyl));
    script.ReportLine(QStringLiteral("oznaczeń              (Xi)&*śr&  = ") + f(srednia) +
                      QStringLiteral("      SD = ") + f(s));
    script.ReportLine(QStringLiteral(" n = %1                P   = ").arg(n) + f(P));
    PrintLimitLines(script, karta.granice, karta.KomaOstCyfY(), QString(), separator);

    // The statistic is the distance of the mean from P in units of SD divided by the root of n. A
    // mean of 10,2 with P = 10, SD = 0,3 and n = 9 gives 0,2 / 0,3 * 3 = 2. The sign printed
    // before the critical value follows the verdict rozniSie.
    if (wynik.porownanie) {
        script.ReportLine(QString());
        script.ReportLine(QStringLiteral("Oszacowanie występowania błędu systematycznego"));
        script.ReportLine(QStringLiteral("     | X&*śr& - P |"));
        script.ReportText(QStringLiteral("p  = ----------- * "));
        script.ReportSymbol(formula_symbols::kRoot);
        script.ReportLine(QStringLiteral("n = ") + f(wynik.tObl) +
                          (wynik.rozniSie ? QStringLiteral(" > ") : QStringLiteral(" < ")) +
                          f(wynik.tKryt));
        script.ReportLine(QStringLiteral("          SD"));
    }
    // The line carries both the absolute and the relative uncertainty, so for a mean of zero or
    // less neither is printed.
    if (srednia > 0)
        script.ReportLine(
            QStringLiteral("Niepewność standardowa typu A  S&*x& = ") + f(wynik.niepewnosc) +
            QStringLiteral("  względna niepewność stand. u = ") + f(wynik.niepewnosc / srednia));
    script.ReportLine(QStringLiteral("Przedział ufności  X = ") + f(srednia) +
                      QStringLiteral(" ± ") + f(wynik.przedzial));
    // An SD of 0,3 at a mean of 10 gives a coefficient of 3 %.
    if (srednia > 0) {
        script.ReportLine(QStringLiteral("                                   SD"));
        script.ReportLine(QStringLiteral("Współczynnik zmienności        v = ---- * 100 %   = ") +
                          f(s / srednia * 100) + QStringLiteral(" %"));
        script.ReportLine(QStringLiteral("(precyzja)                         X&*śr&       "));
    }
    // The deviation is taken without its sign: means of 9,8 and 10,2 both give 2 % for P = 10.
    if (P > 0) {
        script.ReportLine(QString());
        script.ReportLine(QStringLiteral("                                   X&*śr& - P"));
        script.ReportLine(QStringLiteral("Poprawność                     v = ------ * 100 %   = ") +
                          f(std::fabs(srednia - P) / P * 100) + QStringLiteral(" %"));
        script.ReportLine(QStringLiteral("                                     P"));
    }
    script.ReportLine(QString());
    for (const QString& linia : karta.uwagi)
        script.ReportLine(linia);
    return success();
}

} // namespace lomira
