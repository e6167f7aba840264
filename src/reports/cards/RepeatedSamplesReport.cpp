/*
 * Computes the card of repeated measurements and writes its report to the script: the table of
 * repeats, the range formulas, the statistics, the limits when the settings ask for them, and the
 * remarks. The computation runs first, because the table and the later lines read results held in
 * the study. The printing function also stores a distance in karta.R, and both limit helpers
 * multiply it by one, two or three, so it has to be set before they are called. One formatter,
 * passed down as f, gives the numbers in the text lines the same form and decimal separator.
 */
#include "reports/cards/RepeatedSamplesReport.h"

#include "base/NumberFormat.h"
#include "cards/ChartFactors.h"
#include "cards/RepeatedSamplesCard.h"
#include "model/TLomiraV.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/cards/CardValueTable.h"
#include "reports/cards/LimitLines.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

#include <array>
#include <cmath>
#include <functional>

namespace lomira {

namespace {

std::shared_ptr<TMyTable> repeatsTable(const TLomiraV& karta, const CardReportSettings& settings) {
    const QChar separator = karta.Ustawienia().decimalSeparator;
    const int n = karta.ilepowt();
    const int d = karta.KomaOstCyfY();
    // The columns are numbered from 1: n repeats, then the mean, the absolute range and the
    // percentage range. With n = 2 the mean stands in column 3, the range in 4 and the percentage
    // in 5, so a column added in front shifts the numbers used in both loops.
    CardValueTable table(karta, settings, n + 3);
    for (int k = 1; k <= n; ++k)
        table.heading(k, QStringLiteral("X&*%1& ").arg(k), karta.Jedn_Y(), 70);
    table.heading(n + 1, QStringLiteral("X&*śr& "), karta.Jedn_Y(), 80);
    table.heading(n + 2, QStringLiteral("Rozstęp R&*x&"), karta.Jedn_Y(), 80);
    table.heading(n + 3, QStringLiteral("R&*x& %"), QString(), 70);
    const auto fixed = [separator](int decimals, double v) {
        return FormatRounded(1, decimals, v, separator).trimmed();
    };
    for (int i = 1; i <= karta.ile(); ++i) {
        for (int k = 1; k <= n; ++k)
            table.cell(k, i, fixed(d, karta.Punkt(i).wartosc(k)));
        // The mean gets one decimal more than the readings, so readings shown as 1,23 have a mean
        // such as 1,235. The range keeps the decimals of the readings, and the percentage has one
        // decimal whatever the readings use.
        table.cell(n + 1, i, fixed(d + 1, SredniaPowtorzen(karta, i)));
        table.cell(n + 2, i, fixed(d, RozstepAbs(karta, i, settings.opcje)));
        table.cell(n + 3, i, fixed(1, RozstepProc(karta, i, settings.opcje)));
    }
    return table.finish();
}

void rangeFormulas(ReportScript& script, const TLomiraV& karta, const CardReportSettings& s,
                   const std::function<QString(double)>& f) {
    // With more than two repeats the range is the largest reading minus the smallest, and the
    // formulas for a pair below would not apply, so the function ends here. The mean range is
    // added for a one-level card alone.
    if (karta.ilepowt() > 2) {
        script.ReportLine(QStringLiteral("R&*x& = max(X&*1&..X&*n&) - min(X&*1&..X&*n&)") +
                          (karta.JedenPoziomRozstepu
                               ? QStringLiteral("  Rśr = R&*x&/m = ") + f(karta.Rbezwzgl)
                               : QString()));
        return;
    }
    // This line, the next and the last one together draw fractions: numerator, bar, denominator.
    // They align by counted blanks, so the caller selects the Courier font first and no other line
    // may come between them. For readings 10,2 and 9,8 the first fraction gives 2 * 0,4 * 100 / 20
    // = 4 %.
    script.ReportLine(
        QStringLiteral("         2(X&*1&-X&*2&)*100                            _    R%"));
    script.ReportLine(
        (s.opcje.rozstepBezwzgl
             ? QStringLiteral(
                   "    R% = -------------     Rx= |X&*1&-X&*2&|           r% = ----- = ")
             : QStringLiteral(
                   "    R% = -------------     Rx= X&*1&-X&*2&             r% = ----- = ")) +
        f(karta.Rproc) + QStringLiteral(" %"));
    script.ReportLine(
        QStringLiteral("           (X&*1&+X&*2&)                                      n   "));
}

// The limits of the means and of the repeatability of a one-level card, side by side.
std::shared_ptr<TMyTable> oneLevelLimits(const TLomiraV& karta, const CardReportSettings& s,
                                         const std::function<QString(double)>& f) {
    // Method 0 puts the repeatability limits into a third column. For method 1 the caller has
    // already written the range lines as text, so the table keeps two columns.
    const bool powtarzalnosc = s.opcje.metodaGranicRozstepu == 0;
    auto table = std::make_shared<TMyTable>(powtarzalnosc ? 3 : 2, 6,
                                            std::make_shared<const ReportFont>(s.tableFont()));
    table->colWidth[0] = 200;
    table->colWidth[1] = 130;
    table->colWidth[2] = 150;
    table->InsertCellC(2, 1, QStringLiteral("granice dla średniej"));
    if (powtarzalnosc)
        table->InsertCellC(3, 1, QStringLiteral("granice dla powtarzalności"));
    // An accepted normative mean takes the place of the computed one as the central line.
    const double centre = karta.WartNorm.przyjete ? karta.WartNorm.srednia1 : karta.srednia;
    // The rows run from the highest limit to the lowest, which is not the index order of granice:
    // 5 and 4 are the upper outer and warning limits, 1 and 2 the lower warning and outer ones.
    // The repeatability texts are distances from zero: R = 0,5 gives +1,5, +1, 0, -1 and -1,5.
    const struct {
        const char* nazwa;
        double srednia;
        QString powtarzalnosc;
    } rows[] = {
        {"górna granica dopuszczalna", karta.granice[5], QStringLiteral("+") + f(3 * karta.R)},
        {"górna granica ostrzegawcza", karta.granice[4], QStringLiteral("+") + f(2 * karta.R)},
        {"linia centralna", centre, QStringLiteral("0      ")},
        {"dolna granica ostrzegawcza", karta.granice[1], QStringLiteral("-") + f(2 * karta.R)},
        {"dolna granica dopuszczalna", karta.granice[2], QStringLiteral("-") + f(3 * karta.R)},
    };
    // Row 1 holds the headings, so the five limits fill rows 2 to 6 of the six-row table.
    int r = 2;
    for (const auto& row : rows) {
        table->InsertCellL(1, r, QString::fromUtf8(row.nazwa));
        table->InsertCellR(2, r, f(row.srednia));
        if (powtarzalnosc)
            table->InsertCellR(3, r, row.powtarzalnosc);
        ++r;
    }
    table->Wstaw_typowa_siatke(1);
    return table;
}

void limits(ReportScript& script, const TLomiraV& karta, const CardReportSettings& s,
            const std::function<QString(double)>& f) {
    const QChar separator = karta.Ustawienia().decimalSeparator;
    const TWartNormat& norm = karta.WartNorm;
    const int n = karta.ilepowt();
    // Method 1 describes the ranges by a central line and a single upper line, each upper line
    // being a factor for n repeats times a normative or mean value. With a factor of 3,27 and a
    // normative range of 0,2 the line stands at 0,654.
    if (s.opcje.metodaGranicRozstepu == 1) {
        const QString jm = karta.RozstepProcnaWykr ? QStringLiteral(" %") : QString();
        const double sredni = karta.RozstepProcnaWykr ? karta.Rproc : karta.Rbezwzgl;
        if (norm.przyjete_r) {
            script.ReportLine(QStringLiteral("Linia centralna rozstępu R&*o& = ") +
                              f(norm.odchyl2));
            // A positive srednia2 is multiplied by D2(n); without it the normative range odchyl2
            // is multiplied by D4(n) instead. The two factors belong to different base values and
            // cannot be exchanged.
            script.ReportLine(norm.srednia2 > 0
                                  ? QStringLiteral("Linia dopuszczalna &*R& *") + f(D2(n)) +
                                        QStringLiteral(" = ") + f(D2(n) * norm.srednia2)
                                  : QStringLiteral("Linia dopuszczalna Rśr*") + f(D4(n)) +
                                        QStringLiteral(" = ") + f(D4(n) * norm.odchyl2));
        } else {
            script.ReportLine(QStringLiteral("Linia centralna rozstępu Rśr = ") +
                              f(karta.RozstepProcnaWykr ? RprocSr(karta, s.opcje) : sredni) + jm);
            script.ReportLine(QStringLiteral("Linia dopuszczalna Rśr*") + f(D4(n)) +
                              QStringLiteral(" = ") + f(D4(n) * sredni) + jm);
        }
    }
    // A one-level card ends with the combined table; the separate limit lines further down serve
    // cards without a single level.
    if (karta.JedenPoziomRozstepu) {
        if (norm.przyjete)
            script.ReportLine(QStringLiteral("Przyjęte wartości normatywne: średnia = ") +
                              f(norm.srednia1) + QStringLiteral(" odchylenie standardowe = ") +
                              f(norm.odchyl1));
        script.AddCentred(oneLevelLimits(karta, s, f));
        return;
    }
    if (s.opcje.metodaGranicRozstepu != 0)
        return;
    // The limits lie around the accepted normative range unless the options call for a zero
    // centre; in all other cases they are symmetrical about zero.
    const double c =
        norm.przyjete_r && !Zerowy_srodek_zmienn_rozstepu(karta, s.opcje) ? norm.odchyl2 : 0;
    // The order is that of karta.granice: indices 0 to 2 lie one, two and three R below the
    // centre, 3 to 5 the same distances above. With c = 0 and R = 0,5 this gives -0,5, -1, -1,5,
    // 0,5, 1, 1,5.
    const std::array<double, 6> granice{c - karta.R, c - 2 * karta.R, c - 3 * karta.R,
                                        c + karta.R, c + 2 * karta.R, c + 3 * karta.R};
    PrintLimitLines(script, granice, karta.KomaOstCyfY(),
                    karta.RozstepProcnaWykr ? QStringLiteral(" %") : QString(), separator);
}

} // namespace

Status PrintRepeatedSamplesReport(ReportScript& script, TLomiraV& karta,
                                  const CardReportSettings& settings, bool standalone) {
    // A refused card returns before the script is cleared or written to, so the earlier content
    // survives the failure.
    if (const Status obliczona = Oblicz_proby_powt(karta, settings.opcje); !obliczona)
        return obliczona;
    const QChar separator = karta.Ustawienia().decimalSeparator;
    const std::function<QString(double)> f = [separator](double v) {
        return FormatSignificant(5, 1e10, v, separator);
    };
    const int n = karta.ilepowt();
    const QString procent = karta.RozstepProcnaWykr ? QStringLiteral("%") : QString();

    if (standalone)
        script.Clear();
    script.setFont(settings.bodyFont(11));
    script.ReportLine(QStringLiteral("Oznaczenie : ") + karta.Substancja());
    script.SetReportFont(settings.fonts.times, 12, fsBold);
    script.ReportCentredLine(QStringLiteral("KARTA KONTROLNA PRÓBEK POWTÓRZONYCH"));
    script.setFont(settings.bodyFont(10));
    script.AddCentred(repeatsTable(karta, settings));
    script.SetReportFont(settings.fonts.courier, 9, 0);
    rangeFormulas(script, karta, settings, f);
    // The relative width of the confidence interval is left out for a mean of zero, which would be
    // a zero divisor. A mean of 50 with an interval of ±2 adds 4%.
    if (karta.JedenPoziomRozstepu)
        script.ReportLine(QStringLiteral("Średnia = ") + f(karta.srednia) +
                          QStringLiteral(";  odchylenie standardowe średniej s&*x& = ") +
                          f(karta.odchyl) + QStringLiteral(";  przedział ufności = ±") +
                          f(karta.przedz_ufn) +
                          (karta.srednia != 0
                               ? QStringLiteral(" ( ") + f(karta.przedz_ufn / karta.srednia * 100) +
                                     QStringLiteral("% )")
                               : QString()));
    if (!karta.RozstepProcnaWykr && n <= 2)
        script.ReportLine(QStringLiteral("Średni rozstęp Rśr = ") + f(karta.Rbezwzgl));
    script.ReportLine(QStringLiteral("Odchylenie standardowe powtarzalności s&*r&= ") +
                      f(karta.odchyl_powtarz) + procent);
    // The value is set for each card, though printed for one-level cards only, because the limits
    // are built from it. Two repeats with a repeatability SD of 0,5 give about 0,707. It stays in
    // the study after the report.
    karta.R = std::sqrt(static_cast<double>(n)) * karta.odchyl_powtarz;
    if (karta.JedenPoziomRozstepu)
        script.ReportLine(
            QStringLiteral("Zmienność analiz podwójnych wokół wartości średniej r = ") +
            f(karta.R));
    if (karta.WartNorm.przyjete_r) {
        script.ReportLine(QStringLiteral("Wartości normatywne rozstępu R&*o& = ") +
                          f(karta.WartNorm.odchyl2));
        if (karta.WartNorm.srednia2 > 0) {
            script.ReportLine(QStringLiteral("&*R& = ") + f(karta.WartNorm.srednia2));
            // The normative value replaces R only after the computed one has been printed, so the
            // text shows the measured variability while the limits follow the norm. Four repeats
            // and srednia2 = 0,3 give R = 0,6.
            karta.R = std::sqrt(static_cast<double>(n)) * karta.WartNorm.srednia2;
        }
    }
    if (settings.drukujGranicePowtorzonych)
        limits(script, karta, settings, f);
    script.ReportLine(QString());
    for (const QString& linia : karta.uwagi)
        script.ReportLine(linia);
    return success();
}

} // namespace lomira
