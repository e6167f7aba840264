#include "reports/cards/ShewhartReport.h"

#include "base/NumberFormat.h"
#include "cards/MeanCard.h"
#include "model/TLomiraV.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/cards/CardValueTable.h"
#include "reports/cards/LimitLines.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

#include <cmath>
#include <limits>

namespace lomira {

namespace {

// The Symbol-font letters the formulas draw.
constexpr char16_t kSigma = u'S';
constexpr char16_t kRoot = 0xD6;

// Deviations too small for the card's decimals are written in the exponent form.
bool needsExponent(const std::vector<double>& values, int decimals) {
    double smallest = std::numeric_limits<double>::max();
    for (const double v : values)
        if (std::fabs(v) >= 1e-15)
            smallest = std::min(smallest, std::fabs(v));
    return smallest < 1e-4 || smallest < std::pow(10.0, -decimals);
}

QString deviationText(double v, int decimals, bool exponent, QChar separator) {
    if (std::fabs(v) < 1e-15)
        return QStringLiteral("0");
    if (exponent)
        return FormatExponent(4, false, v, separator);
    return FormatRounded(1, decimals, v, separator).trimmed();
}

std::shared_ptr<TMyTable> valueTable(const TLomiraV& karta, const CardReportSettings& settings) {
    const QChar separator = karta.Ustawienia().decimalSeparator;
    const int d = karta.KomaOstCyfY();
    std::vector<double> odchylenia;
    std::vector<double> kwadraty;
    for (int i = 1; i <= karta.ile(); ++i) {
        odchylenia.push_back(karta.wartY(i) - karta.srednia);
        kwadraty.push_back(odchylenia.back() * odchylenia.back());
    }
    const bool wykladnikOdchylen = needsExponent(odchylenia, d);
    const bool wykladnikKwadratow = needsExponent(kwadraty, d);
    CardValueTable table(karta, settings, 3);
    table.heading(1, QStringLiteral("Wynik"), QStringLiteral("[X&*i&]"), 90);
    table.heading(2, QStringLiteral("[X&*i& - X&*śr&]"), QString(), 110);
    table.heading(3, QStringLiteral("[X&*i& - X&*śr&]&^2&"), QString(), 120);
    for (int i = 1; i <= karta.ile(); ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        table.cell(1, i, FormatRounded(1, d, karta.wartY(i), separator).trimmed());
        table.cell(2, i, deviationText(odchylenia[k], d, wykladnikOdchylen, separator));
        table.cell(3, i, deviationText(kwadraty[k], d, wykladnikKwadratow, separator));
    }
    return table.finish();
}

} // namespace

Status PrintShewhartReport(ReportScript& script, TLomiraV& karta,
                           const CardReportSettings& settings, bool standalone) {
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
    if (karta.WartNorm.przyjete) {
        script.ReportLine(karta.Okres_badan() + QLatin1Char(' ') + karta.metodyka());
        script.ReportLine(QStringLiteral("Zadane wartości normatywne:     średnia = ") + f(P) +
                          QStringLiteral(" odchylenie standardowe = ") + f(karta.WartNorm.odchyl1));
    } else {
        script.ReportLine(QStringLiteral("Wzorzec = ") + f(P) + QStringLiteral("       ") +
                          karta.Okres_badan() + QStringLiteral("   ") + karta.metodyka());
    }
    script.AddCentred(valueTable(karta, settings));

    script.SetReportFont(settings.fonts.courier, 9, 0);
    script.ReportText(QStringLiteral("Liczba                "));
    script.ReportSymbol(kSigma);
    script.ReportText(QStringLiteral("(X&*i&) = ") + f(karta.suma) + QStringLiteral("    "));
    script.ReportSymbol(kSigma);
    script.ReportLine(QStringLiteral("(X&*i&-X&*śr&)&^2& = ") + f(karta.suma_odchyl));
    script.ReportLine(QStringLiteral("oznaczeń              (Xi)&*śr&  = ") + f(srednia) +
                      QStringLiteral("      SD = ") + f(s));
    script.ReportLine(QStringLiteral(" n = %1                P   = ").arg(n) + f(P));
    PrintLimitLines(script, karta.granice, karta.KomaOstCyfY(), QString(), separator);

    if (wynik.porownanie) {
        script.ReportLine(QString());
        script.ReportLine(QStringLiteral("Oszacowanie występowania błędu systematycznego"));
        script.ReportLine(QStringLiteral("     | X&*śr& - P |"));
        script.ReportText(QStringLiteral("p  = ----------- * "));
        script.ReportSymbol(kRoot);
        script.ReportLine(QStringLiteral("n = ") + f(wynik.tObl) +
                          (wynik.rozniSie ? QStringLiteral(" > ") : QStringLiteral(" < ")) +
                          f(wynik.tKryt));
        script.ReportLine(QStringLiteral("          SD"));
    }
    if (srednia > 0)
        script.ReportLine(
            QStringLiteral("Niepewność standardowa typu A  S&*x& = ") + f(wynik.niepewnosc) +
            QStringLiteral("  względna niepewność stand. u = ") + f(wynik.niepewnosc / srednia));
    script.ReportLine(QStringLiteral("Przedział ufności  X = ") + f(srednia) +
                      QStringLiteral(" ± ") + f(wynik.przedzial));
    if (srednia > 0) {
        script.ReportLine(QStringLiteral("                                   SD"));
        script.ReportLine(QStringLiteral("Współczynnik zmienności        v = ---- * 100 %   = ") +
                          f(s / srednia * 100) + QStringLiteral(" %"));
        script.ReportLine(QStringLiteral("(precyzja)                         X&*śr&       "));
    }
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
