/*
 * Computes a blank-sample control card and writes its document to the report script. The card is
 * checked and computed before anything is written, because the mean, SD and limit lines are then
 * read from the card itself. One choice of view, made from the card's mode and the settings,
 * decides which values the table lists, how many decimals they get, which statistics follow and
 * whether the detection and quantification limits are divided by the slope.
 */
#include "reports/cards/BlankCardReport.h"

#include "base/NumberFormat.h"
#include "cards/BlankCard.h"
#include "cards/MeanCard.h"
#include "model/TLomiraV.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/cards/CardValueTable.h"
#include "reports/cards/DeviationColumns.h"
#include "reports/cards/LimitLines.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

#include <optional>

namespace lomira {

namespace {

// The three ways the card is printed: concentrations from signals, the signal itself
// (concentrations from signals, printed as their SD over b), and results entered directly.
enum class Widok { StezeniaZSygnalu, Sygnal, Wyniki };

// The deviation option counts only for cards in mode jStezzAbsorb. In any other mode the card is
// printed as entered results, even when jakOdchyleniaKPS is 1.
Widok widok(const TLomiraV& karta, const CardReportSettings& settings) {
    if (karta.jak_KPS != jStezzAbsorb)
        return Widok::Wyniki;
    return settings.opcje.jakOdchyleniaKPS == 1 ? Widok::Sygnal : Widok::StezeniaZSygnalu;
}

// Concentrations computed from the signals get one decimal more than the entered signals.
int dziesietne(const TLomiraV& karta, Widok w) {
    // The value table and the limit lines both take their decimals from here, so they stay
    // consistent. With KomaOstCyfY() at 3, concentrations from signals are printed with 4 decimals
    // and the other two views with 3.
    return karta.KomaOstCyfY() + (w == Widok::StezeniaZSygnalu ? 1 : 0);
}

std::shared_ptr<TMyTable> valueTable(const TLomiraV& karta, const CardReportSettings& settings,
                                     Widok w) {
    const QChar separator = karta.Ustawienia().decimalSeparator;
    const bool sygnal = w == Widok::Sygnal;
    std::vector<std::optional<double>> wartosci;
    // Points are numbered from 1, so the loop includes ile(). The signal view lists wart_y, the
    // other two wart_x.
    for (int i = 1; i <= karta.ile(); ++i)
        wartosci.push_back(sygnal ? karta.Punkt(i).wart_y : karta.Punkt(i).wart_x);
    const bool zAbsorbancja = w == Widok::StezeniaZSygnalu;
    // The deviation columns take three places. The signal column, when shown, comes before them,
    // which makes four columns and moves their start from 1 to 2. This count and the start column
    // given to FillDeviationColumns must change together.
    CardValueTable table(karta, settings, zAbsorbancja ? 4 : 3);
    if (zAbsorbancja) {
        table.heading(1, QStringLiteral("Absorbancja"), QString(), 90);
        for (int i = 1; i <= karta.ile(); ++i)
            table.cell(
                1, i,
                FormatRounded(1, karta.KomaOstCyfY(), karta.Punkt(i).wart_y, separator).trimmed());
    }
    const DeviationHeadings headings =
        sygnal ? DeviationHeadings{QStringLiteral("Wynik Y&*i& "), QString(),
                                   QStringLiteral("Y&*i& - Y&*śr&"),
                                   QStringLiteral("(Y&*i& - Y&*śr&)&^2&")}
               : DeviationHeadings{zAbsorbancja ? QStringLiteral("X&*i& (stężenie)")
                                                : QStringLiteral("Wynik X&*i& "),
                                   QString(), QStringLiteral("X&*i& - X&*śr&"),
                                   QStringLiteral("(X&*i& - X&*śr&)&^2&")};
    FillDeviationColumns(table, zAbsorbancja ? 2 : 1, headings, wartosci, karta.srednia,
                         dziesietne(karta, w), separator);
    return table.finish();
}

} // namespace

Status PrintBlankCardReport(ReportScript& script, TLomiraV& karta,
                            const CardReportSettings& settings, bool standalone) {
    // The slope is tested before the computation because the signal view later divides both limits
    // by it. Cards with entered results never use b and pass with b at 0.
    if (karta.jak_KPS == jStezzAbsorb && karta.b_do_KPS == 0)
        return Status::failure(QStringLiteral("Nie wpisano współczynnika pochylenia - b"));
    if (const Status obliczona = Oblicz_KPS(karta, settings.opcje); !obliczona)
        return obliczona;
    const QChar separator = karta.Ustawienia().decimalSeparator;
    const auto f = [separator](double v) { return FormatSignificant(5, 1e10, v, separator); };
    const Widok w = widok(karta, settings);
    const int n = karta.ile();

    // Clearing waits until both refusals are behind, so a card that cannot be printed leaves the
    // script as it was. When not standalone, the document is appended to what the script already
    // holds.
    if (standalone)
        script.Clear();
    script.setFont(settings.bodyFont(11));
    script.ReportLine(QStringLiteral("Oznaczenie : ") + karta.Substancja() + QLatin1Char(' ') +
                      karta.Jedn_X());
    script.SetReportFont(settings.fonts.times, 12, fsBold);
    script.ReportCentredLine(QStringLiteral("KARTA KONTROLNA PRÓBY ŚLEPEJ"));
    script.setFont(settings.bodyFont(10));
    script.AddCentred(valueTable(karta, settings, w));
    // Both coefficients are listed when the table shows concentrations. The signal view lists just
    // b, the one it uses below, and entered results have no such line.
    if (w == Widok::StezeniaZSygnalu)
        script.ReportLine(QStringLiteral("Współczynniki z krzywej kalibracji: a = ") +
                          f(karta.a_do_KPS) + QStringLiteral(" b = ") + f(karta.b_do_KPS));
    else if (w == Widok::Sygnal)
        script.ReportLine(QStringLiteral("Współczynniki pochylenia b = ") + f(karta.b_do_KPS));

    const bool sygnal = w == Widok::Sygnal;
    const double srednia = sygnal ? karta.srednia_absorb : karta.srednia;
    const double s = sygnal ? karta.SD_absorb : karta.odchyl;
    // Of the comparison only przedzial is printed, as the half-width after "±". No verdict against
    // the value 0 passed here reaches the document.
    const PorownanieZWzorcem przedzial =
        PorownajZWzorcem(srednia, s, n, 0, karta.Ustawienia().probabilities.t);
    const QString dzielnik = sygnal ? QStringLiteral("/b = ") : QStringLiteral(" = ");
    // Dividing by b turns a multiple of the signal SD into a concentration. With a multiplier of
    // 3, an SD of 0.002 and b = 0.05, the line reads 3*SD/b = 0.12. In the other views the SD is
    // already in result units, so the divisor is 1 and the label omits "/b".
    const double skala = sygnal ? karta.b_do_KPS : 1;
    script.ReportLine(QStringLiteral("n = %1").arg(n) +
                      (sygnal ? QStringLiteral("  Y&*śr& = ") : QStringLiteral("  X&*śr& = ")) +
                      f(srednia));
    script.ReportLine(QStringLiteral("SD = ") + f(s) + QStringLiteral("  przedział ufności = ") +
                      f(srednia) + QStringLiteral(" ± ") + f(przedzial.przedzial));
    script.ReportLine(QStringLiteral("Granica wykrywalności  = ") + f(settings.mnoznikDL) +
                      QStringLiteral("*SD") + dzielnik + f(settings.mnoznikDL * s / skala) +
                      QStringLiteral("  granica oznaczania ilościowego  = ") +
                      f(settings.mnoznikQL) + QStringLiteral("*SD") + dzielnik +
                      f(settings.mnoznikQL * s / skala));
    if (karta.WartNorm.przyjete)
        script.ReportLine(QStringLiteral("Przyjęte wartości normatywne: średnia = ") +
                          f(karta.WartNorm.srednia1) +
                          QStringLiteral(" odchylenie standardowe = ") + f(karta.WartNorm.odchyl1));
    PrintLimitLines(script, karta.granice, dziesietne(karta, w), QLatin1Char(' ') + karta.Jedn_X(),
                    separator);
    script.ReportLine(QString());
    for (const QString& linia : karta.uwagi)
        script.ReportLine(linia);
    return success();
}

} // namespace lomira
