/*
 * Builds the comparison as one table, with a column for a card and a row for a statistic. The rows
 * are first described as a list of labels with functions that turn a card's statistics into text,
 * and one loop then runs them over the cards. The order of that list is the order of print.
 * Descriptions and columns are both numbered from 1, so opisy and kolumny have to name the cards
 * in the same order.
 */
#include "reports/cards/CardsComparisonReport.h"

#include "base/NumberFormat.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

#include <functional>
#include <memory>

namespace lomira {

namespace {

// One heading row and the 15 entries of wiersze. A row added to that list needs this number raised
// too, as it sizes the table before the rows are filled.
constexpr int kWiersze = 16;

struct Wiersz {
    QString etykieta;
    std::function<QString(const StatystykaKarty&)> wartosc;
    bool rowniezBledna = false; // shown for a card that could not be computed
};

} // namespace

void PrintPorownanieKart(ReportScript& script, const QString& substancja, const QStringList& opisy,
                         const std::vector<StatystykaKarty>& kolumny,
                         const CardReportSettings& settings, const TestProbabilities& poziomy,
                         QChar separator) {
    const auto sig = [separator](double v) { return FormatSignificant(4, 1e10, v, separator); };
    const auto fixed = [separator](int w, int d, double v) {
        return FormatFixed(w, d, v, separator);
    };
    // An empty optional gives an empty cell, so a value the card lacks is not shown as 0.
    const auto opt = [](const std::optional<double>& v, const std::function<QString(double)>& f) {
        return v ? f(*v) : QString();
    };
    // These functions capture the formatting lambdas by reference, so the list must not outlive
    // this call.
    const std::vector<Wiersz> wiersze{
        {QStringLiteral("n"), [](const StatystykaKarty& k) { return QString::number(k.n); }},
        {QStringLiteral("Średnia"),
         [&](const StatystykaKarty& k) {
             // This is the one row kept for a card that was not computed, so its column shows
             // "Błąd!" alone, with even n left blank.
             return k.obliczona ? sig(k.srednia) : QStringLiteral("Błąd!");
         },
         true},
        {QStringLiteral("Odchylenie standardowe"),
         [&](const StatystykaKarty& k) { return sig(k.odchyl); }},
        {QStringLiteral("Współczynnik zmienności"),
         [&](const StatystykaKarty& k) { return fixed(10, 4, k.zmiennosc); }},
        {QStringLiteral("Przedział ufności      ±"),
         [&](const StatystykaKarty& k) { return sig(k.przedzialUfnosci); }},
        {QStringLiteral("Kurtoza"), [&](const StatystykaKarty& k) { return sig(k.kurtoza); }},
        {QStringLiteral("Skośność"), [&](const StatystykaKarty& k) { return sig(k.skosnosc); }},
        {QStringLiteral("Test na błąd systematyczny"),
         [&](const StatystykaKarty& k) { return sig(k.bladSystematyczny); }},
        {QStringLiteral("     wartość krytyczna"),
         [&](const StatystykaKarty& k) { return fixed(10, 4, k.tKrytWlasne); }},
        {QStringLiteral("Próbka prawdziwa"),
         [&](const StatystykaKarty& k) { return sig(k.wzorzec); }},
        {QStringLiteral("Średnia wariancja"),
         [&](const StatystykaKarty& k) { return opt(k.sredniaWariancja, sig); }},
        {QStringLiteral("Test F  P=") + ProbabilityText(poziomy.f),
         [&](const StatystykaKarty& k) {
             return opt(k.f, [&](double v) { return fixed(12, 5, v); });
         }},
        {QStringLiteral("     F&*kryt&"),
         [&](const StatystykaKarty& k) {
             return opt(k.fKryt, [&](double v) { return fixed(10, 3, v); });
         }},
        {QStringLiteral("Test T  P=") + ProbabilityText(poziomy.t),
         [&](const StatystykaKarty& k) {
             return opt(k.t, [&](double v) { return fixed(12, 5, v); });
         }},
        {QStringLiteral("     T&*kryt&"),
         [&](const StatystykaKarty& k) {
             return opt(k.tKryt, [&](double v) { return fixed(10, 4, v); });
         }},
    };

    script.Clear();
    script.SetReportFont(settings.fonts.times, 12, fsBold);
    script.ReportCentredLine(QStringLiteral("Porównanie matematyczno-statystyczne"));
    script.ReportLine(QString());
    script.setFont(settings.bodyFont(10));
    script.ReportLine(QStringLiteral("Oznaczenie: ") + substancja);
    script.ReportLine(QString());
    script.ReportLine(QStringLiteral("Karty:"));
    for (int i = 0; i < opisy.size(); ++i)
        script.ReportLine(QStringLiteral("%1. ").arg(i + 1) + opisy.at(i));
    script.ReportLine(QString());

    const int karty = static_cast<int>(kolumny.size());
    // karty includes the first card, so the narrow columns begin at eight cards: 155 + 8 * 76 =
    // 763 wide, where the wide ones would take 170 + 8 * 95 = 930.
    const bool wiele = karty - 1 > 6;
    ReportFont font = settings.tableFont();
    if (karty >= 7)
        font.size = 7;
    auto table =
        std::make_shared<TMyTable>(1 + karty, kWiersze, std::make_shared<const ReportFont>(font));
    table->colWidth[0] = wiele ? 155 : 170;
    table->InsertCellL(1, 1, QStringLiteral("Nr karty"));
    for (int c = 0; c < karty; ++c) {
        // Column 1 holds the labels, so card c, counted from 0, has width index c + 1 and table
        // column c + 2.
        table->colWidth[static_cast<std::size_t>(c + 1)] = wiele ? 76 : 95;
        table->InsertCellR(c + 2, 1, QString::number(c + 1));
    }
    int r = 2;
    for (const Wiersz& w : wiersze) {
        table->InsertCellL(1, r, w.etykieta);
        for (int c = 0; c < karty; ++c) {
            const StatystykaKarty& k = kolumny[static_cast<std::size_t>(c)];
            if (k.obliczona || w.rowniezBledna)
                table->InsertCellR(c + 2, r, w.wartosc(k).trimmed());
        }
        ++r;
    }
    table->Wstaw_typowa_siatke(1);
    script.AddCentred(table);
}

} // namespace lomira
