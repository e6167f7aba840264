/*
 * Prints the calculation list to a report script in one size of the script's own font: a bold
 * heading, two regular lines about the curve, then the list lines, split by TformProp to the
 * printable width.
 */
#include "app/ui/ObliczeniaYRaport.h"

#include "model/TLomiraV.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TformProp.h"

namespace lomira {

namespace {

constexpr int kRozmiar = 9;

} // namespace

void RaportObliczenY(ReportScript& script, const TLomiraV& krzywa, const QStringList& linie,
                     const QDate& dzien) {
    script.Clear();
    const QString czcionka = script.font().name;
    script.SetReportFont(czcionka, kRozmiar, fsBold);
    script.ReportLine(QStringLiteral("Wyniki obliczeń w dniu ") +
                      dzien.toString(krzywa.Srodowisko().formatDaty) + QStringLiteral("    ") +
                      krzywa.Substancja());
    script.SetReportFont(czcionka, kRozmiar, 0);
    script.ReportLine(QStringLiteral("Lomira kalibracji z dnia ") + krzywa.Okres_badan() +
                      QStringLiteral("     "));
    script.ReportLine(QStringLiteral("X - ") + krzywa.NazwaX() + QLatin1Char(' ') +
                      krzywa.Jedn_X() + QStringLiteral(" Y - ") + krzywa.NazwaY() +
                      QLatin1Char(' ') + krzywa.Jedn_Y());
    // Created after the switch to the regular font, because it is given the script's current font
    // for the wrapping.
    TformProp zawijanie(script.PrintableWidth(), script.font());
    for (const QString& linia : linie) {
        // Emptied for each list line so that lines are wrapped separately; the resulting pieces
        // are numbered from 1.
        zawijanie.Clear();
        zawijanie.Add(linia);
        for (int i = 1; i <= zawijanie.count(); ++i) {
            script.ReportLine(zawijanie.GetLine(i));
        }
    }
}

} // namespace lomira
