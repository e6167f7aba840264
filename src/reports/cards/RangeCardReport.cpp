/*
 * One range of a card is computed and then written out from top to bottom: the expected values,
 * the table of results and deviations, the sums and the comparison of means. Obliczenie_karty
 * leaves its results in the card itself, so the range must be set before it runs and the mean, SD
 * and sums read after it. PorownajZWzorcem supplies the confidence interval and the t test, which
 * are formatted here without further calculation.
 */
#include "reports/cards/RangeCardReport.h"

#include "base/NumberFormat.h"
#include "cards/CardComputation.h"
#include "cards/MeanCard.h"
#include "cards/RangeCard.h"
#include "model/TLomiraV.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/cards/CardValueTable.h"
#include "reports/cards/DeviationColumns.h"
#include "reports/cards/FormulaSymbols.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

#include <optional>

namespace lomira {

namespace {} // namespace

Status PrintRangeCardReport(ReportScript& script, TLomiraV& karta, TZakresy zakres,
                            const CardReportSettings& settings, bool standalone) {
    // The card stays on this range after the return, also when the computation fails. A caller
    // that needs the earlier range must save and restore it, as the combined report does.
    karta.Srodowisko().biezacyZakres = zakres;
    if (const Status obliczona = Obliczenie_karty(karta, settings.opcje); !obliczona)
        return obliczona;
    const QChar separator = karta.Ustawienia().decimalSeparator;
    const auto f = [separator](double v) { return FormatSignificant(5, 1e10, v, separator); };
    const bool gorny = zakres == zGorny;
    // Each range has its own pair of normative values; the expected mean chosen here is also what
    // the t test compares with.
    const double Xo = gorny ? karta.WartNorm.srednia2 : karta.WartNorm.srednia1;
    const double sdNorm = gorny ? karta.WartNorm.odchyl2 : karta.WartNorm.odchyl1;
    const std::vector<int> punkty = PunktyZakresu(karta, zakres);
    const int n = static_cast<int>(punkty.size());
    const double srednia = karta.srednia;
    const double s = karta.odchyl;
    const PorownanieZWzorcem wynik =
        PorownajZWzorcem(srednia, s, n, Xo, karta.Ustawienia().probabilities.t);

    // Cleared after the computation has succeeded, so a refused card leaves the script as it was.
    if (standalone)
        script.Clear();
    script.setFont(settings.bodyFont(11));
    script.ReportLine(QStringLiteral("Oznaczenie : ") + karta.Substancja());
    // Accepted normative values are printed with their SD. Failing that, an expected value is
    // printed alone if it is above 0, and otherwise the line is left out.
    if (karta.WartNorm.przyjete)
        script.ReportLine(QStringLiteral("Przyjęte wartości normatywne: średnia Xo = ") + f(Xo) +
                          QStringLiteral(" odchylenie standardowe = ") + f(sdNorm) +
                          QLatin1Char(' ') + karta.Jedn_X());
    else if (Xo > 0)
        script.ReportLine(QStringLiteral("Wartość oczekowana Xo= ") + f(Xo) + QLatin1Char(' ') +
                          karta.Jedn_X());
    script.SetReportFont(settings.fonts.times, 12, fsBold);
    script.ReportCentredLine(QStringLiteral("KARTA KONTROLNA"));
    script.ReportCentredLine(karta.nazwy_zakr.at(static_cast<std::size_t>(zakres)) +
                             QStringLiteral(" % ZAKRESU ANALITYCZNEGO"));
    script.setFont(settings.bodyFont(10));

    // One place for each measurement of the card, filled just for those that count in this range.
    // Measurement numbers start at 1 and the vector at 0. With five measurements and punkty 1, 2,
    // 4 and 5, the third place stays empty and n is 4, so the rows still match the card's
    // numbering.
    std::vector<std::optional<double>> wartosci(static_cast<std::size_t>(karta.ile()));
    for (const int i : punkty)
        wartosci[static_cast<std::size_t>(i - 1)] = karta.WartZ(zakres, i);
    CardValueTable table(karta, settings, 3);
    FillDeviationColumns(table, 1,
                         {QStringLiteral("Wynik X&*i& "), QString(),
                          QStringLiteral("X&*i& - X&*śr&"), QStringLiteral("(X&*i& - X&*śr&)&^2&")},
                         wartosci, srednia, karta.KomaOstCyfX(), separator);
    script.AddCentred(table.finish());

    // The t formula further down is drawn over several lines and lined up with spaces, which needs
    // a fixed-width font.
    script.SetReportFont(settings.fonts.courier, 9, 0);
    script.ReportText(QStringLiteral(" n = %1   ").arg(n));
    script.ReportSymbol(formula_symbols::kSigma);
    script.ReportText(QStringLiteral("X&*i& = ") + f(karta.suma) + QStringLiteral("   "));
    script.ReportSymbol(formula_symbols::kSigma);
    script.ReportLine(QStringLiteral("(X&*i&-X&*śr&)&^2& = ") + f(karta.suma_odchyl));
    script.ReportLine(QStringLiteral("  X&*śr& = ") + f(srednia) + QStringLiteral("   SD = ") +
                      f(s));
    // Left out for a mean of 0, which would be a division by zero. A mean of 50 with an SD of 2
    // gives 4 %.
    if (srednia != 0)
        script.ReportLine(QStringLiteral("Współczynnik zmienności v = (SD/X&*śr&)*100 = ") +
                          f(s / srednia * 100) + QStringLiteral("%"));
    script.ReportText(QStringLiteral("Przedział ufności W = X&*śr& + t/"));
    script.ReportSymbol(formula_symbols::kRoot);
    script.ReportLine(QStringLiteral("n * SD   = ") + f(srednia) + QStringLiteral(" ± ") +
                      f(wynik.przedzial));
    // Printed when PorownajZWzorcem reports that a comparison was made. Its rozniSie flag picks
    // both the sign and the advice: a differing mean means keeping the one from the previous card,
    // otherwise the new mean may be taken.
    if (wynik.porownanie) {
        script.ReportLine(QString());
        script.ReportLine(QStringLiteral("Sprawdzenie porównywalności wartości średniej"));
        script.ReportLine(QStringLiteral("   |X&*śr&-Xo|"));
        script.ReportText(QStringLiteral("t =--------"));
        script.ReportSymbol(formula_symbols::kRoot);
        script.ReportLine(QStringLiteral("n   t = ") + f(wynik.tObl) +
                          (wynik.rozniSie
                               ? QStringLiteral(" > ") + f(wynik.tKryt) +
                                     QStringLiteral(" należy przyjąć średnią z poprzedniej karty")
                               : QStringLiteral(" < ") + f(wynik.tKryt) +
                                     QStringLiteral(" można przyjąć wyliczoną wartość średnią")));
        // The denominator of the fraction begun two printed lines above; the t value sits on the
        // middle line, beside the bar.
        script.ReportLine(QStringLiteral("      SD"));
    }
    script.ReportLine(QString());
    // The card's remarks close the report, one line each; with none, it ends on the blank line.
    for (const QString& linia : karta.uwagi)
        script.ReportLine(linia);
    return success();
}

} // namespace lomira
