/*
 * Tabulates how far each result lies from its reference, in per cent, and the running sum of these
 * deviations. The study is checked first, the table is filled in one pass and only then is the
 * script cleared, so a refused study leaves the script as it was.
 */
#include "reports/cards/CusumReport.h"

#include "base/NumberFormat.h"
#include "model/TLomiraV.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/cards/CardValueTable.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

namespace lomira {

Status PrintCusumReport(ReportScript& script, const TLomiraV& karta,
                        const CardReportSettings& settings) {
    if (karta.ile() == 0)
        return Status::failure(QStringLiteral("Karta nie ma wyników"));
    const QChar separator = karta.Ustawienia().decimalSeparator;
    const int kx = karta.KomaOstCyfX();
    const int ky = karta.KomaOstCyfY();
    CardValueTable table(karta, settings, 4);
    table.heading(1, QStringLiteral("ri"), karta.Jedn_X(), 90);
    table.heading(2, QStringLiteral("xi"), karta.Jedn_X(), 90);
    table.heading(3, QStringLiteral("(xi-ri)/ri*100%"), QString(), 120);
    table.heading(4, QStringLiteral("cusum"), QStringLiteral("%"), 90);
    double suma = 0;
    for (int i = 1; i <= karta.ile(); ++i) {
        const double r = karta.Punkt(i).wart_x;
        const double x = karta.Punkt(i).wart_y;
        // With r = 50 and x = 51 the deviation is 2 %; a next x of 49 gives -2 % and brings the
        // sum back to 0.
        const double d = r > 0 ? (x - r) / r * 100 : 0;
        // The sum adds unrounded deviations, so it can differ in the last digit from a sum of the
        // printed ones.
        suma += d;
        table.cell(1, i, FormatRounded(1, kx, r, separator).trimmed());
        table.cell(2, i, FormatRounded(1, ky, x, separator).trimmed());
        table.cell(3, i, FormatRounded(1, 2, d, separator).trimmed());
        table.cell(4, i, FormatRounded(1, 2, suma, separator).trimmed());
    }
    script.Clear();
    script.ReportLine(QString());
    script.SetReportFont(settings.fonts.times, 13, 0);
    script.ReportCentredLine(QStringLiteral("Karta CUSUM dla ") + karta.Substancja().trimmed());
    script.ReportCentredLine(karta.Okres_badan().trimmed());
    script.ReportLine(QString());
    script.AddCentred(table.finish());
    return success();
}

} // namespace lomira
