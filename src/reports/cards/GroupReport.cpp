/*
 * Prints the result of a group calculation that has already been done; nothing is computed here
 * beyond rounding. PrintGroupReport writes the title lines once and then hands each pass to
 * printPass, which prints the start values, the table from membersTable and the conclusions. Card
 * 0 of a pass holds the start values and is printed as a line of text, while the cards from 1 on
 * fill the table.
 */
#include "reports/cards/GroupReport.h"

#include "base/NumberFormat.h"
#include "cards/CardGroup.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

namespace lomira {

namespace {

// Opens the subscript and the bracket that follow a critical value. The caller must add the
// degrees of freedom and close both with ")&", or the markup runs on.
QString levelLabel(Tprawd_testu P) {
    return P == Tprawd_testu::p99 ? QStringLiteral("&*(0,01;") : QStringLiteral("&*(0,05;");
}

std::shared_ptr<TMyTable> membersTable(const Toblicz_grupe& g, const CardReportSettings& settings,
                                       QChar sep) {
    // Both fonts are shared by the cells that use them. Mean and SD are judged separately, so one
    // row may have either, both or neither struck out.
    const auto font = std::make_shared<const ReportFont>(settings.tableFont());
    ReportFont struck = settings.tableFont();
    struck.style = fsStrikeOut;
    const auto struckFont = std::make_shared<const ReportFont>(struck);
    // Two heading rows plus one row for each card except card 0 make Count() + 1 rows. With
    // Count() 4, cards 1 to 3 go to rows 3 to 5. Changing the heading rows means changing this
    // size, the row offset in the loop and the argument of the grid together.
    auto table = std::make_shared<TMyTable>(8, g.Count() + 1, font);
    const QStringList headings = QStringLiteral("Nr karty| Data  |Symbol  |   n  |   X&*śr&    "
                                                "   |  s          |  F/ Fkryt   |  T /Tkryt  |")
                                     .split(QLatin1Char('|'));
    const int widths[] = {50, 70, 90, 40, 80, 80, 150, 130};
    for (int c = 1; c <= 8; ++c) {
        // Table columns count from 1, but colWidth, the widths and the headings count from 0. The
        // headings end in a separator, so the split gives a ninth, empty piece that the loop does
        // not reach.
        table->colWidth.at(static_cast<std::size_t>(c - 1)) = widths[c - 1];
        table->InsertCellC(c, 1, headings.at(c - 1));
    }
    const auto f = [sep](double v) { return FormatSignificant(4, 1e10, v, sep); };
    const auto two = [sep](double v) { return FormatRounded(1, 2, v, sep).trimmed(); };
    for (int i = 1; i < g.Count(); ++i) {
        const TLomiraP& k = g.karta(i);
        const int r = i + 2;
        table->InsertCellR(1, r, QString::number(k.id));
        table->InsertCellC(2, r, k.data.toString(QStringLiteral("yyyy-MM-dd")));
        table->InsertCellL(3, r, k.symbol);
        table->InsertCellR(4, r, QString::number(k.n));
        table->InsFCell(5, r, f(k.srednia), taRightJustify, k.przyjeta_sr ? font : struckFont);
        table->InsFCell(6, r, f(k.odchyl), taRightJustify, k.przyjete_odchyl ? font : struckFont);
        // When F could not be computed, the text about division by zero replaces the whole cell,
        // critical value included. Otherwise F 1.5 against 4.28 at the 0.05 level with nu1 5 and
        // nu2 6 gives "1,50 / 4,28" with the subscript "(0,05;5,6)", if the separator is a comma.
        table->InsertCellC(7, r,
                           k.fNieobliczalne
                               ? QStringLiteral("dzielenie przez zero")
                               : two(k.FNarast) + QStringLiteral(" / ") + two(k.Fkryt) +
                                     levelLabel(g.P) + QString::number(k.nu1) + QLatin1Char(',') +
                                     QString::number(k.nu2) + QStringLiteral(")&"));
        table->InsertCellC(8, r,
                           two(k.TNarast) + QStringLiteral(" / ") + two(k.TKryt) + levelLabel(g.P) +
                               QString::number(k.tsum) + QStringLiteral(")&"));
    }
    table->Wstaw_typowa_siatke(2);
    return table;
}

} // namespace

namespace {

// What one pass of the group gave: its start values, its cards and its normative values.
void printPass(ReportScript& script, const Toblicz_grupe& g, const CardReportSettings& settings,
               QChar sep) {
    const auto f = [sep](double v) { return FormatSignificant(4, 1e10, v, sep); };
    // An empty group has no card 0 to read, so the line of start values is left out.
    if (g.Count() > 0) {
        const TLomiraP& start = g.karta(0);
        script.ReportLine(QStringLiteral("Przyjęte wartości początkowe: X&*śr& = ") +
                          f(start.srednia) + QStringLiteral(" s = ") + f(start.odchyl) +
                          QStringLiteral(" n = ") + QString::number(start.n));
    }
    script.AddCentred(membersTable(g, settings, sep));
    script.ReportLine(QString());
    // Either value alone is enough for this block, and each is then printed on its own condition.
    // The call for corrective action appears when the group has neither.
    if (g.jest_wspolne_odchyl() || g.jest_wspolna_srednia()) {
        script.ReportLine(QStringLiteral("Obliczone wartości normatywne     (P= ") +
                          (g.P == Tprawd_testu::p99 ? QStringLiteral("99") : QStringLiteral("95")) +
                          QStringLiteral(" %):"));
        // The mean is rounded to 4 significant figures and the SD below to 3. Both counters stand
        // one above the number of cards reported, so an n_srednia of 5 prints as 4 cards.
        if (g.jest_wspolna_srednia())
            script.ReportLine(QStringLiteral("średnia: ") +
                              f(RoundSignificant(4, g.wspolna_srednia)) + QStringLiteral("   z ") +
                              QString::number(g.n_srednia - 1) + QStringLiteral(" kart."));
        if (g.jest_wspolne_odchyl())
            script.ReportLine(QStringLiteral("odchylenie std.: ") +
                              f(RoundSignificant(3, g.wspolne_odchyl)) + QStringLiteral("  z ") +
                              QString::number(g.n_odchyl - 1) + QStringLiteral(" kart."));
    } else {
        script.ReportLine(QStringLiteral("Należy podjąć działania korygujące."));
    }
    // Checked apart from the block above, so this line can follow the normative values or the call
    // for corrective action.
    if (!g.wszystkie_odchyl() || !g.wszystkie_srednie())
        script.ReportLine(QStringLiteral("Nie wszystkie karty zostały przyjęte do ustalania "
                                         "wartości normatywnych - należy wdrożyć działania "
                                         "zapobiegawcze."));
}

// Goes back to the body font after the bold name, because printPass sets no font of its own and
// would print its lines in bold.
void rangeHeading(ReportScript& script, const CardReportSettings& settings, const QString& name) {
    script.SetReportFont(settings.fonts.times, 10, fsBold);
    script.ReportLine(name);
    script.setFont(settings.bodyFont(10));
}

} // namespace

// The title, substance, method and date are taken from g for both ranges. Without gorny there is a
// single pass and no range heading; with it, g is printed as the lower range.
void PrintGroupReport(ReportScript& script, const Toblicz_grupe& g,
                      const CardReportSettings& settings, QChar sep, const Toblicz_grupe* gorny) {
    script.Clear();
    script.SetReportFont(settings.fonts.times, 12, 0);
    script.ReportCentredLine(QStringLiteral("Wyniki obliczeń wartości normatywnych"));
    script.ReportCentredLine(g.opis);
    script.setFont(settings.bodyFont(10));
    script.ReportLine(QStringLiteral("Substancja/wskaźnik: ") + g.wskaznik +
                      QStringLiteral(", metoda: ") + g.metoda + QStringLiteral(", data: ") +
                      g.data_proj.toString(QStringLiteral("yyyy-MM-dd")));
    if (gorny)
        rangeHeading(script, settings, QStringLiteral("Zakres dolny"));
    printPass(script, g, settings, sep);
    if (!gorny)
        return;
    script.ReportLine(QString());
    rangeHeading(script, settings, QStringLiteral("Zakres górny"));
    printPass(script, *gorny, settings, sep);
}

} // namespace lomira
