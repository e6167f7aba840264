/*
 * Prints the results of the pattern tests that point to assignable causes of variation. For each
 * range of the card, DaneSygnalow prepares the data, signalsTable runs the tests and counts their
 * hits, and the total decides the closing sentence. A card of type cKartaZakresu goes through two
 * ranges, other cards through one.
 */
#include "reports/cards/WarningSignalsReport.h"

#include "cards/WarningSignals.h"
#include "model/TLomiraV.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

namespace lomira {

namespace {

// Fills one row per test and returns the sum of the hits through wszystkie. A point reported by
// two tests counts twice, so the sum serves to tell none from some, not to count points.
std::shared_ptr<TMyTable> signalsTable(const TDanedoSygnOstrz& dane,
                                       const CardReportSettings& settings, int& wszystkie) {
    auto table = std::make_shared<TMyTable>(
        2, kLiczbaTestow + 1, std::make_shared<const ReportFont>(settings.bodyFont(10)));
    table->colWidth[0] = 520;
    table->colWidth[1] = 110;
    table->InsertCellL(1, 1, QStringLiteral("  Test"));
    table->InsertCellC(2, 1, QStringLiteral("Występuje"));
    wszystkie = 0;
    for (int t = 1; t <= kLiczbaTestow; ++t) {
        const int ile = static_cast<int>(PunktyTestu(t, dane).size());
        wszystkie += ile;
        // Row 1 is the heading, so test t sits in row t + 1.
        table->InsertCellL(1, t + 1, QStringLiteral("  %1.  ").arg(t) + NazwaTestu(t));
        table->InsertCellL(2, t + 1, WynikTestu(ile));
    }
    table->Wstaw_typowa_siatke(1);
    return table;
}

} // namespace

QString WarningSignalsFailureCaption() {
    return QStringLiteral("Nie można sporządzić zestawienia");
}

Status PrintWarningSignals(ReportScript& script, TLomiraV& karta,
                           const CardReportSettings& settings, bool standalone) {
    if (standalone)
        script.Clear();
    script.SetReportFont(settings.fonts.times, 12, fsBold);
    script.ReportCentredLine(QStringLiteral("Testy konfiguracji świadczących o przyczynach "
                                            "wyznaczalnych zmienności wg. PN-ISO 8258+AC1"));
    if (standalone)
        script.ReportCentredLine(QStringLiteral("dla: ") + karta.Substancja() +
                                 QStringLiteral("      ") + karta.Okres_badan());
    script.ReportLine(QString());
    script.setFont(settings.bodyFont(10));
    const bool dwaZakresy = karta.typ_danych == cKartaZakresu;
    // The lower range comes first and is the one used by cards without two ranges, which leave the
    // loop before the upper one.
    for (const TZakresy zakres : {zDolny, zGorny}) {
        if (zakres == zGorny && !dwaZakresy)
            break;
        // The data are prepared afresh for each range, so an error in the upper range comes after
        // the lower section has been written.
        const Result<TDanedoSygnOstrz> dane = DaneSygnalow(karta, zakres, settings.opcje);
        if (!dane)
            return Status::failure(QStringLiteral("wystąpił błąd w czasie obliczeń\n") +
                                   dane.error());
        if (dwaZakresy)
            script.ReportCentredLine(QStringLiteral("Zakres ") +
                                     karta.nazwy_zakr.at(static_cast<std::size_t>(zakres)));
        int wszystkie = 0;
        // The table must be built in its own statement, because it sets the total that the next
        // one reads.
        script.AddCentred(signalsTable(*dane, settings, wszystkie));
        script.ReportCentredLine(wszystkie > 0
                                     ? QStringLiteral("Występują przyczyny wyznaczalnych "
                                                      "zmienności.")
                                     : QStringLiteral("Brak przyczyn wyznaczalnych zmienności."));
        script.ReportLine(QString());
    }
    return success();
}

} // namespace lomira
