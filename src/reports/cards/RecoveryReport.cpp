/*
 * Prints a recovery study as two tables, one under the other, followed by the summary, the limits
 * and the study's remarks. The heading is a table of its own because one of its columns spans all
 * the readings, which the data table splits into a column each; both take their widths from the
 * same functions and so line up. A study with volumes gets four more leading columns.
 * ShowRecoveryReport wraps the printing in a page orientation chosen for this report and put back
 * afterwards.
 */
#include "reports/cards/RecoveryReport.h"

#include "base/NumberFormat.h"
#include "cards/RecoveryCard.h"
#include "model/TLomiraV.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "reports/calibration/ReportHeader.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/cards/LimitLines.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ShowReport.h"
#include "reports/script/TMyTable.h"

#include <cmath>
#include <vector>

namespace lomira {

namespace {

constexpr int kRecoveryHeaderRows = 3;

// One column before the readings, or after them, with its three header lines.
struct Column {
    QString lines[3];
    int width;
};

bool volumes(const TLomiraV& s) {
    return s.jak_Odzysk == zObjetosciRrow;
}

// The width of one reading column shrinks as readings are added: 80 for three of them, and 80 *
// 0.8 = 64 with volumes. The heading multiplies it by the number of readings, so a change here
// moves both tables.
int readingWidth(const TLomiraV& s) {
    const int k = s.ilepowt();
    const int width = k == 1 ? 120 : k == 2 ? 90 : k <= 4 ? 80 : 66;
    return volumes(s) ? static_cast<int>(std::lround(width * 0.8)) : width;
}

// Only "ug/" is replaced, so a unit without the slash stays as it is.
QString unit(const TLomiraV& s) {
    QString u = s.Jedn_X();
    return u.replace(QStringLiteral("ug/"), QStringLiteral("µg/"));
}

// The order and number of these columns must match the cells dataTable writes: 4 without volumes
// and 8 with them, the number and the date coming first in both.
std::vector<Column> columnsBefore(const TLomiraV& s) {
    const QString u = unit(s);
    if (!volumes(s))
        return {{{QStringLiteral("Nr"), {}, {}}, 36},
                {{QStringLiteral("Data analizy"), {}, {}}, 70},
                {{QStringLiteral("Stężenie "), QStringLiteral("w próbce"), {}}, 76},
                {{QStringLiteral("Oczekiwany"), QStringLiteral("przyrost stężenia"), u}, 94}};
    return {{{QStringLiteral("Nr"), {}, {}}, 36},
            {{QStringLiteral("Data analizy"), {}, {}}, 74},
            {{QStringLiteral("Stężenie w"), QStringLiteral("próbce"), u}, 74},
            {{QStringLiteral("Objętość"), QStringLiteral("próbki"), QStringLiteral("ml")}, 74},
            {{QStringLiteral("Stężenie"), QStringLiteral("wzorca"), u}, 74},
            {{QStringLiteral("Objętość"), QStringLiteral("dodatku"), QStringLiteral("wzorca,  ml")},
             74},
            {{QStringLiteral("Skoryg. stężenie"), QStringLiteral("w próbce"), u}, 90},
            {{QStringLiteral("Oczekiwany"), QStringLiteral("przyrost stężenia "), u}, 90}};
}

std::vector<Column> columnsAfter(const TLomiraV& s) {
    const int width = volumes(s) ? 74 : 66;
    return {{{QStringLiteral("Średnia"), QStringLiteral("odczytów"), unit(s)}, width},
            {{QStringLiteral("Średni"), QStringLiteral("odzysk"), QStringLiteral("%")}, width},
            {{QStringLiteral("SD"), {}, QStringLiteral("%")}, width}};
}

std::shared_ptr<const ReportFont> recoveryTableFont(const CardReportSettings& settings) {
    return std::make_shared<const ReportFont>(settings.tableFont());
}

std::shared_ptr<TMyTable> headerTable(const TLomiraV& s, const CardReportSettings& settings) {
    const std::vector<Column> before = columnsBefore(s);
    const std::vector<Column> after = columnsAfter(s);
    // The 1 is the column that spans the readings, so without volumes this makes 4 + 1 + 3 = 8
    // however many readings there are.
    const int columns = static_cast<int>(before.size() + 1 + after.size());
    auto table =
        std::make_shared<TMyTable>(columns, kRecoveryHeaderRows, recoveryTableFont(settings));
    int c = 1;
    // c is captured by reference, so each call fills the next column and the calls must run from
    // left to right.
    const auto put = [&table, &c](const Column& column) {
        table->colWidth.at(static_cast<std::size_t>(c - 1)) = column.width;
        for (int r = 1; r <= kRecoveryHeaderRows; ++r)
            table->InsertCellC(c, r, column.lines[r - 1]);
        ++c;
    };
    for (const Column& column : before)
        put(column);
    // Three readings at 80 make this column 240 wide, the width of the three columns below it.
    put({{QStringLiteral("Zmierzone stężenie"), QStringLiteral("w próbce z"),
          QStringLiteral("dodatkiem wzorca")},
         s.ilepowt() * readingWidth(s)});
    for (const Column& column : after)
        put(column);
    table->Wstaw_typowa_siatke(kRecoveryHeaderRows);
    return table;
}

// The date column shows the point's own text; only a study of a single measurement with that text
// blank falls back on its start date.
QString dateText(const TLomiraV& s, int i) {
    const QString typed = s.Punkt(i).uwagi;
    if (s.ile() == 1 && typed.trimmed().isEmpty() && s.data_pocz.isValid())
        return s.data_pocz.date().toString(QStringLiteral("yyyy-MM-dd"));
    return typed;
}

std::shared_ptr<TMyTable> dataTable(const TLomiraV& s, const CardReportSettings& settings) {
    const QChar sep = s.Ustawienia().decimalSeparator;
    const std::vector<Column> before = columnsBefore(s);
    const std::vector<Column> after = columnsAfter(s);
    // The first reading column, counted from 1: 5 without volumes and 9 with them. colWidth counts
    // from 0, hence first - 1 below.
    const int first = static_cast<int>(before.size()) + 1;
    const int columns = static_cast<int>(before.size() + after.size()) + s.ilepowt();
    auto table = std::make_shared<TMyTable>(columns, s.ile(), recoveryTableFont(settings));
    for (std::size_t c = 0; c < before.size(); ++c)
        table->colWidth.at(c) = before[c].width;
    for (int k = 0; k < s.ilepowt(); ++k)
        table->colWidth.at(static_cast<std::size_t>(first - 1 + k)) = readingWidth(s);
    for (std::size_t c = 0; c < after.size(); ++c)
        table->colWidth.at(static_cast<std::size_t>(first - 1 + s.ilepowt()) + c) = after[c].width;
    const auto fixed = [sep](int d, double v) { return FormatFixed(6, d, v, sep); };
    const auto significant = [sep](double v) { return FormatSignificant(4, 1e10, v, sep); };
    for (int i = 1; i <= s.ile(); ++i) {
        const T1Pomiar& p = s.Punkt(i);
        // This table has no heading rows, so measurement i is row i.
        table->InsertCellR(1, i, QString::number(i));
        table->InsertCellC(2, i, dateText(s, i));
        int c = 3;
        if (volumes(s)) {
            // The four stored amounts fill columns 3 to 6 and the two derived ones 7 and 8; c then
            // runs on into the readings.
            for (const double v : {p.wart_x, p.wart_v1, p.wart_v2, p.wart_v3})
                table->InsertCellR(c++, i, fixed(12, v));
            table->InsertCellR(c++, i, significant(s.stezeniePrzedDodatkiem(i)));
            table->InsertCellR(c++, i, significant(s.dodatekOdzysku(i)));
        } else {
            table->InsertCellR(c++, i, fixed(6, p.wart_x));
            table->InsertCellR(c++, i, fixed(6, p.wart_y));
        }
        for (int k = 1; k <= s.ilepowt(); ++k) {
            // Readings are indexed from 1. A rejected one shows a dash but keeps its column.
            const auto at = static_cast<std::size_t>(k);
            table->InsertCellR(c++, i,
                               p.odrzuc_odczyt.at(at) ? QStringLiteral("-")
                                                      : FormatShortest(p.odczyty.at(at), sep));
        }
        // A point without a valid reading or without an added amount has no recovery, which
        // a 0 would misstate.
        const bool found = s.IleWaznychOdczytow(i) > 0;
        // The mean needs only a valid reading, while the recovery and its SD also need an added
        // amount above 0, so a row can show a mean beside two dashes.
        const bool recovered = found && s.dodatekOdzysku(i) > 0;
        const QString mean = found ? significant(s.Srednia_otrzymana(i)) : QStringLiteral("-");
        if (volumes(s))
            table->InsertCellL(c++, i, QLatin1Char(' ') + mean.rightJustified(10));
        else
            table->InsertCellR(c++, i, QLatin1Char(' ') + mean);
        for (const double v : {s.SredniOdzysk(i), s.OdchylOdzysku(i)})
            table->InsertCellR(
                c++, i, recovered ? FormatRounded(1, 2, v, sep).trimmed() : QStringLiteral("-"));
    }
    table->Wstaw_pelna_siatke();
    return table;
}

} // namespace

void PrintRecoveryReport(ReportScript& script, TLomiraV& study,
                         const CardReportSettings& settings) {
    const QChar sep = study.Ustawienia().decimalSeparator;
    script.Clear();
    script.ReportLine(QString());
    script.SetReportFont(settings.fonts.times, 14, 0);
    script.ReportCentredLine(QStringLiteral("Raport z badań odzysku ") + study.Okres_badan());
    // Only the fonts are handed on; the other header settings keep their defaults.
    CalibrationReportSettings header;
    header.fonts = settings.fonts;
    PrintReportHeader(script, study, header);
    script.ReportLine(QStringLiteral(" "));
    script.ReportLine(QStringLiteral(" "));
    script.AddCentred(headerTable(study, settings));
    script.AddCentred(dataTable(study, settings));
    script.ReportLine(QString());
    const auto percent = [sep](double v) {
        return FormatRounded(1, 2, v, sep).trimmed() + QStringLiteral(" %");
    };
    // The summary is read from the study after this call and only when it reports success. The
    // remarks below print in either case.
    if (Oblicz_odzysk(study)) {
        // The 18 spaces bring this label to the 33 characters of the next one.
        script.ReportTwoCells(QStringLiteral("Średni odzysk =") + QString(18, QLatin1Char(' ')),
                              percent(study.srednia));
        script.ReportTwoCells(QStringLiteral("Odchylenie standardowe odzysku = "),
                              percent(study.odchyl));
        script.ReportTwoCells(QStringLiteral("Odchylenie standardowe średniej odzysku = "),
                              percent(study.odchyl_sredn_odzysku));
        script.ReportLine(QString());
        // A single measurement prints no limits. Passing 1 decimal gives the limits two, like the
        // percentages above.
        if (study.ile() > 1)
            PrintLimitLines(script, study.granice, 1, QStringLiteral(" %"), sep);
    }
    script.SetReportFont(settings.fonts.times, 12, 0);
    for (const QString& line : study.uwagi)
        script.ReportLine(line);
}

void ShowRecoveryReport(ReportScript& script, ReportViewer& viewer, TLomiraV& study,
                        const CardReportSettings& settings) {
    // The page is kept so that the orientation set here does not carry over to what the script
    // prints next; it goes back only after the report has been shown.
    const ReportPage remembered = script.page();
    ReportPage page = remembered;
    // With volumes the columns around the readings alone take 586 + 222 = 808, so that layout is
    // landscape even for one reading.
    const bool wide = study.ilepowt() > 4 || volumes(study);
    page.printer.setOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    script.setPage(page);
    PrintRecoveryReport(script, study, settings);
    ShowReport(script, viewer);
    script.setPage(remembered);
}

} // namespace lomira
