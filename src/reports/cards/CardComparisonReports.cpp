/*
 * Prints reports that compare control cards. PrintPorownanieZPoprzednia clears the script and
 * writes a finished comparison with the previous card, block by block through printBlock.
 * PrintTestFKart and PrintTestTKart append instead: each has testuj compute both tests for the
 * open card and its comparison card k, then prints the one it is for. They write only after the
 * computation has succeeded, so a failure leaves the script as it was.
 */
#include "reports/cards/CardComparisonReports.h"

#include "base/NumberFormat.h"
#include "model/TLomiraVD.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"
#include "stats/FisherF.h"
#include "stats/StudentT.h"

#include <algorithm>
#include <memory>

namespace lomira {

namespace {

std::shared_ptr<const ReportFont> tableFont(const CardReportSettings& settings) {
    return std::make_shared<const ReportFont>(settings.bodyFont(12));
}

// The result is trimmed so that it can stand right after a label: 3.14159 prints as 3, the
// separator and 14.
QString r2(double v, QChar separator) {
    return FormatRounded(4, 2, v, separator).trimmed();
}

// One block of the comparison report: the tests, the conclusions and the next card's values.
void printBlock(ReportScript& script, const TLomiraV& karta, const TLomiraV& poprzednia,
                const BlokPorownania& b, const PorownanieZPoprzednia& wynik,
                const CardReportSettings& settings) {
    const QChar sep = karta.Ustawienia().decimalSeparator;
    // The range line is left out for a block that names no range.
    if (!b.zakres.isEmpty())
        script.ReportLine(QStringLiteral("zakres  ") + b.zakres);
    // A block may come without tests. If the units of the ranges differ, the message below
    // explains it; otherwise the block goes straight on to the values for the next card.
    if (b.testy) {
        // Here t.t is the result of the T test and t.f that of the F test.
        const PorownanieDwochKart& t = *b.testy;
        auto table = std::make_shared<TMyTable>(2, 3, tableFont(settings));
        table->colWidth[0] = 320;
        table->colWidth[1] = 280;
        table->InsertCellL(1, 1, QStringLiteral("PORÓWNANIE: karty aktualnej nr ") + karta.symbol);
        table->InsertCellL(2, 1, QStringLiteral("poprzedniej nr ") + poprzednia.symbol);
        table->InsertCellL(1, 2, QStringLiteral("T&*obl& = ") + r2(t.t.tObl, sep));
        table->InsertCellL(2, 2, QStringLiteral("T&*kryt& = ") + r2(t.t.tKryt, sep));
        table->InsertCellL(1, 3, QStringLiteral("F&*obl& = ") + r2(t.f.fObl, sep));
        table->InsertCellL(2, 3, QStringLiteral("F&*kryt& = ") + r2(t.f.fKryt, sep));
        table->Cienkie_linie();
        script.AddCentred(table);
        script.ReportLine(QString());
        script.ReportLine(QStringLiteral("Wnioski:"));
        // The verdict comes from the flag of the test and not from the rounded figures above.
        // Values of 3.181 and 3.184 both print as 3.18 and still get a definite conclusion.
        script.ReportLine(t.f.zdany ? QStringLiteral("Wariancje dwóch populacji są jednolite. "
                                                     "F&*obl&< F&*kryt&")
                                    : QStringLiteral("Wariancje dwóch populacji nie są jednolite. "
                                                     "F&*obl& > F&*kryt&"));
        script.ReportLine(t.t.zdany
                              ? QStringLiteral("Różnica między średnimi dwóch populacji nie jest "
                                               "istotna. T&*obl&< T&*kryt&")
                              : QStringLiteral("Różnica między średnimi dwóch populacji jest "
                                               "istotna. T&*obl& > T&*kryt&"));
    } else if (wynik.rozneJednostkiRozstepu) {
        // Carriage returns in the message become spaces, so that it stays on one report line.
        script.ReportLine(
            KomunikatRoznychJednostekRozstepu().replace(QLatin1Char('\r'), QLatin1Char(' ')));
    }
    script.ReportLine(QString());
    // The larger number of decimals of X and Y is used for all values below, so neither loses
    // digits.
    const int koma = std::max(karta.KomaOstCyfX(), karta.KomaOstCyfY());
    const auto v = [&karta, koma](double x) { return karta.Usg_z(koma, 1, x).trimmed(); };
    // The limits below are built from these two values and not from the raw ones of the block, so
    // they agree with the mean and deviation printed for the new card.
    const double srednia = WartoscDlaNowejKarty(b, b.srednia);
    const double sd = WartoscDlaNowejKarty(b, b.odchyl);
    script.SetReportFont(settings.fonts.times, 12, fsBold);
    script.ReportLine(QStringLiteral("Wartości naniesione na kolejną kartę nr....."));
    // The bold font is for the heading only. Going back to the body font here also means that the
    // next block, or the signature lines, start in it.
    script.setFont(settings.bodyFont(12));
    // A block of ranges ends with its mean and deviation; the warning and control limits are
    // printed only for the other kinds.
    if (b.rodzaj == BlokPorownania::bRozstepy) {
        script.ReportLine(QStringLiteral("Rśr = ") + v(srednia) + QStringLiteral("   s&*r& = ") +
                          v(sd));
        return;
    }
    script.ReportLine(QStringLiteral("Xśr = ") + v(srednia) + QStringLiteral("   S = ") + v(sd));
    // The upper limit comes first. With a mean of 10 and S of 0.5 the warning limits are 11 and 9,
    // and the control limits 11.5 and 8.5. They are computed before rounding, so the last digit
    // may differ from a sum of the printed values.
    script.ReportLine(QStringLiteral("Granica ostrzegawcza Xśr ± 2*S = ") + v(srednia + 2 * sd) +
                      QStringLiteral(" ; ") + v(srednia - 2 * sd));
    script.ReportLine(QStringLiteral("Granica kontrolna Xśr ± 3*S = ") + v(srednia + 3 * sd) +
                      QStringLiteral(" ; ") + v(srednia - 3 * sd));
}

// The text completes the heading "Test F dla dwóch ", so a new case needs the same grammatical
// form. Types without a case get the wording of the mean card.
QString rodzajKartF(Ttyp_danych typ) {
    switch (typ) {
    case cKartaProbSlepych:
        return QStringLiteral("kart prób ślepych");
    case cKartaProbPowtorz:
        return QStringLiteral("kart prób powtórzonych");
    default:
        return QStringLiteral("kart kontrolnych średniej");
    }
}

// Unlike rodzajKartF, this gives the whole heading, with a text of its own for the card of the
// analytical range.
QString tytulT(Ttyp_danych typ) {
    switch (typ) {
    case cKartaProbSlepych:
        return QStringLiteral("Test T dla dwóch kart próbek ślepych");
    case cKartaZakresu:
        return QStringLiteral("Test T dla dwóch kart kontrolnych zakresu analitycznego");
    case cKartaProbPowtorz:
        return QStringLiteral("Test T dla dwóch kart prób powtórzonych");
    default:
        return QStringLiteral("Test T dla dwóch kart kontrolnych średniej");
    }
}

// Both cards of a two-card report tested in the card's current range.
Result<PorownanieDwochKart> testuj(TLomiraVD& karta, int k, const CardReportSettings& settings,
                                   const TestProbabilities& poziomy) {
    // Comparison cards are counted from 1. The check must come before Dodatkowe(k) is used: with
    // two comparison cards, k of 0 or 3 is refused here with a message.
    if (k < 1 || k > std::min(karta.ile_porown_kart, kMaxPorownan))
        return Result<PorownanieDwochKart>::failure(
            QStringLiteral("Nie wybrano karty do porównania"));
    // The current range of the open card is applied to both cards, so that the two series describe
    // the same range.
    const TZakresy zakres = karta.Srodowisko().biezacyZakres;
    const Result<SeriaKarty> pierwsza = ObliczSerieKarty(karta, zakres, settings.opcje);
    if (!pierwsza)
        return Result<PorownanieDwochKart>::failure(pierwsza.error());
    const Result<SeriaKarty> druga = ObliczSerieKarty(karta.Dodatkowe(k), zakres, settings.opcje);
    if (!druga)
        return Result<PorownanieDwochKart>::failure(druga.error());
    return PorownajDwieKarty(*pierwsza, *druga, poziomy);
}

} // namespace

// An empty result means there are enough readings. With a minimum of 10, a card of 10 passes,
// while a card of 9 gets the message with its count.
QString ZaMaloOdczytowDoZestawienia(const TLomiraV& karta, int minimum) {
    if (karta.ile() >= minimum)
        return QString();
    return QStringLiteral("Zestawienie niedostępne\rZa mało odczytów (%1)   ").arg(karta.ile());
}

// The issue date comes from the caller, so the report depends only on its arguments and not on the
// clock.
void PrintPorownanieZPoprzednia(ReportScript& script, const TLomiraV& karta,
                                const TLomiraV& poprzednia, const PorownanieZPoprzednia& wynik,
                                const CardReportSettings& settings, QDate dzis) {
    script.Clear();
    script.setFont(settings.bodyFont(12));
    script.ReportLine(QStringLiteral("DATA WYDANIA ") +
                      dzis.toString(QStringLiteral("yyyy-MM-dd")));
    script.ReportLine(QString());
    for (const BlokPorownania& b : wynik.bloki) {
        printBlock(script, karta, poprzednia, b, wynik, settings);
        script.ReportLine(QString());
    }
    script.ReportLine(QString());
    script.ReportLine(QStringLiteral("........................"));
    script.ReportLine(QStringLiteral("Data i podpis"));
}

Status PrintTestFKart(ReportScript& script, TLomiraVD& karta, int k,
                      const CardReportSettings& settings, const TestProbabilities& poziomy) {
    // This comes before the first line is written, because the script may already hold other
    // sections that a failure must not disturb.
    const Result<PorownanieDwochKart> p = testuj(karta, k, settings, poziomy);
    if (!p)
        return Status::failure(p.error());
    const QChar sep = karta.Ustawienia().decimalSeparator;
    const auto f = [sep](double v) { return FormatSignificant(4, 1e10, v, sep); };
    const TestFKart& t = p->f;
    script.SetReportFont(settings.fonts.times, 11, fsBold);
    script.ReportCentredLine(QStringLiteral("Test F dla dwóch ") + rodzajKartF(karta.typ_danych));
    script.setFont(settings.bodyFont(10));
    script.ReportLine(QStringLiteral("Oznaczenie: ") + karta.Substancja());
    script.ReportLine(QStringLiteral("I  populacja  n= ") + karta.LiniaInf(true));
    // testuj has already refused a k outside the range, so the comparison card exists here.
    script.ReportLine(QStringLiteral("II populacja  n= ") + karta.Dodatkowe(k).LiniaInf(true));
    script.ReportLine(QString());
    script.ReportLine(QStringLiteral("Wariancja dla  I  populacji ") + f(p->pierwsza.wariancja) +
                      QStringLiteral("  odchylenie stand.") + f(p->pierwsza.odchyl()));
    script.ReportLine(QStringLiteral("Wariancja dla  II populacji ") + f(p->druga.wariancja) +
                      QStringLiteral("  odchylenie stand.") + f(p->druga.odchyl()));
    // The label names the variance that stands on top of the quotient. With variances of 0.04 and
    // 0.09 the larger is the second, so the line reads s2²/s1² with F = 2.25.
    script.ReportLine((t.pierwszaWieksza
                           ? QStringLiteral("Stosunek wariancji F = s1&^2&/s2&^2& = ")
                           : QStringLiteral("Stosunek wariancji F = s2&^2&/s1&^2& = ")) +
                      FormatRounded(3, 2, t.fObl, sep).trimmed());
    // The critical value depends on which degrees of freedom come first, so nu1 and nu2 must keep
    // this order in the label.
    script.ReportLine(QStringLiteral("Odczyt z tabeli Fkryt") +
                      FKrytLabel(poziomy.f, t.nu1, t.nu2) + QStringLiteral("= ") +
                      FormatRounded(4, 2, t.fKryt, sep).trimmed());
    script.SetReportFont(settings.fonts.times, 10, fsBold);
    script.ReportLine(t.zdany ? QStringLiteral("F < Fkryt") : QStringLiteral("F > Fkryt"));
    script.setFont(settings.bodyFont(10));
    // A common deviation makes sense only when the variances do not differ significantly, so it is
    // left out when the test is not passed.
    if (t.zdany)
        script.ReportLine(QStringLiteral("Średnie odchylenie dla nowej karty wynosi: ") +
                          f(p->odchylWspolne));
    return success();
}

Status PrintTestTKart(ReportScript& script, TLomiraVD& karta, int k,
                      const CardReportSettings& settings, const TestProbabilities& poziomy) {
    // The F test is computed here as well, but this report does not show it.
    const Result<PorownanieDwochKart> p = testuj(karta, k, settings, poziomy);
    if (!p)
        return Status::failure(p.error());
    const QChar sep = karta.Ustawienia().decimalSeparator;
    const auto f = [sep](double v) { return FormatSignificant(5, 1e10, v, sep); };
    const TestTKart& t = p->t;
    script.SetReportFont(settings.fonts.times, 11, fsBold);
    script.ReportCentredLine(tytulT(karta.typ_danych));
    script.setFont(settings.bodyFont(10));
    script.ReportLine(QStringLiteral("Oznaczenie: ") + karta.Substancja());
    script.ReportLine(QString());
    // The 5 rows are the heading and the four statistics listed below; another statistic needs a
    // higher table.
    auto table =
        std::make_shared<TMyTable>(3, 5, std::make_shared<const ReportFont>(settings.tableFont()));
    table->colWidth[0] = 80;
    table->colWidth[1] = 130;
    table->colWidth[2] = 130;
    table->InsertCellC(1, 1, QStringLiteral("-"));
    table->InsertCellC(2, 1, QStringLiteral("Karta I"));
    table->InsertCellC(3, 1, QStringLiteral("Karta II"));
    // Gathering the texts of both cards first lets one loop fill the table, so each statistic
    // keeps its label and its two values together.
    const struct {
        const char* nazwa;
        QString pierwsza;
        QString druga;
    } rows[] = {
        {"n", QString::number(p->pierwsza.n), QString::number(p->druga.n)},
        {"X&*śr&", f(p->pierwsza.srednia), f(p->druga.srednia)},
        {"s", f(p->pierwsza.odchyl()), f(p->druga.odchyl())},
        {"s&^2& ", f(p->pierwsza.wariancja), f(p->druga.wariancja)},
    };
    int r = 2;
    for (const auto& row : rows) {
        // The labels are plain char strings and one holds the letter ś, so they must be read as
        // UTF-8; Latin-1 would garble it.
        table->InsertCellL(1, r, QString::fromUtf8(row.nazwa));
        table->InsertCellR(2, r, row.pierwsza);
        table->InsertCellR(3, r, row.druga);
        ++r;
    }
    table->Wstaw_typowa_siatke(1);
    script.AddCentred(table);
    script.ReportLine(QString());
    script.ReportLine(QStringLiteral("   Tobl =") + r2(t.tObl, sep) + QStringLiteral("   Tkr") +
                      TKrytLabel(poziomy.t, t.stopnie) + QStringLiteral("= ") + r2(t.tKryt, sep));
    script.SetReportFont(settings.fonts.times, 10, fsBold);
    script.ReportLine(t.zdany ? QStringLiteral("Tobl < Tkr") : QStringLiteral("Tobl > Tkr"));
    script.setFont(settings.bodyFont(10));
    // As with the deviation in the F report, a common mean is offered for the new card only when
    // the two means do not differ significantly.
    if (t.zdany) {
        script.ReportLine(QStringLiteral("Średnia dla nowej karty:"));
        script.ReportLine(QStringLiteral("x&*3& = ") + f(t.sredniaWspolna));
    }
    return success();
}

} // namespace lomira
