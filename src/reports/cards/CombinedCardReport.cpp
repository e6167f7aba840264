/*
 * Several card reports are gathered into one script. It is cleared once at the start, and the
 * chosen sections are then appended in turn; the range reports are called as not standalone so
 * that they do not clear it again. A section that returns a Status has its error paired with a
 * caption, and the first such failure ends the run, leaving in the script what was already
 * printed. The outlier screenings return nothing here, so the run goes on after them whatever they
 * find.
 */
#include "reports/cards/CombinedCardReport.h"

#include "cards/CardComparison.h"
#include "cards/CardComputation.h"
#include "model/TLomiraVD.h"
#include "reports/cards/BlankCardReport.h"
#include "reports/cards/CardComparisonReports.h"
#include "reports/cards/RangeCardReport.h"
#include "reports/cards/RepeatedSamplesReport.h"
#include "reports/cards/ShewhartReport.h"
#include "reports/cards/WarningSignalsReport.h"
#include "reports/outliers/OutlierReport.h"
#include "reports/script/ReportScript.h"

namespace lomira {

namespace {

// Gives nothing for a section that printed, otherwise its error under the caption, so a caller can
// pass the result straight on as its own.
std::optional<CombinedReportFailure> failed(const Status& printed, const QString& caption) {
    if (printed)
        return std::nullopt;
    return CombinedReportFailure{caption, printed.error()};
}

Status printCardSection(ReportScript& script, TLomiraV& karta, const CardReportSettings& settings) {
    switch (karta.typ_danych) {
    case cKartaProbSlepych:
        return PrintBlankCardReport(script, karta, settings, false);
    case cKartaZakresu: {
        // The range reports move the card's current range; the tests after them use the
        // range the user chose.
        const TZakresy biezacy = karta.Srodowisko().biezacyZakres;
        Status printed = PrintRangeCardReport(script, karta, zDolny, settings, false);
        // The upper range is tried after the lower one has printed; if the lower one fails, its
        // error is what the caller gets.
        if (printed)
            printed = PrintRangeCardReport(script, karta, zGorny, settings, false);
        // Restored before the return on success and failure alike, because PrintRangeCardReport
        // leaves the card on the range it was given.
        karta.Srodowisko().biezacyZakres = biezacy;
        return printed;
    }
    case cKartaProbPowtorz:
        return PrintRepeatedSamplesReport(script, karta, settings, false);
    default:
        return PrintShewhartReport(script, karta, settings, false);
    }
}

void printScreening(ReportScript& script, const TLomiraV& karta, OutlierTest test,
                    CombinedReportContext& context) {
    QStringList dixonLines;
    // The list passed by pointer is local to this call, so the Dixon and the Grubbs run each start
    // with an empty one.
    OutlierReportContext outliers{script,
                                  nullptr,
                                  context.prompt,
                                  context.settings.fonts,
                                  context.poziomy.grubbs,
                                  context.settings.opcje,
                                  &dixonLines};
    RaportOdrzutow(test, karta, false, outliers);
}

std::optional<CombinedReportFailure> printTests(ReportScript& script, TLomiraVD& karta,
                                                const SekcjeRaportuLaczonego& sekcje,
                                                CombinedReportContext& context) {
    if (!sekcje.testT && !sekcje.testF)
        return std::nullopt;
    // Asked once for both tests, and not at all when neither is chosen. Having no number is not a
    // failure: the report goes on to the warning signals.
    const std::optional<int> k = context.porownywanaKarta();
    if (!k)
        return std::nullopt;
    // A failed T test returns at once, so the F test is not tried against the same card.
    if (sekcje.testT)
        if (auto failure =
                failed(PrintTestTKart(script, karta, *k, context.settings, context.poziomy),
                       TytulBleduPorownania()))
            return failure;
    if (sekcje.testF)
        return failed(PrintTestFKart(script, karta, *k, context.settings, context.poziomy),
                      TytulBleduPorownania());
    return std::nullopt;
}

} // namespace

std::optional<CombinedReportFailure> PrintCombinedCardReport(ReportScript& script, TLomiraVD& karta,
                                                             const SekcjeRaportuLaczonego& sekcje,
                                                             CombinedReportContext& context) {
    script.Clear();
    if (sekcje.karta)
        if (auto failure = failed(printCardSection(script, karta, context.settings),
                                  TytulBleduKarty(karta.typ_danych)))
            return failure;
    if (sekcje.dixon)
        printScreening(script, karta, OutlierTest::Dixon, context);
    if (sekcje.grubbs)
        printScreening(script, karta, OutlierTest::Grubbs, context);
    if (auto failure = printTests(script, karta, sekcje, context))
        return failure;
    if (sekcje.sygnaly)
        return failed(PrintWarningSignals(script, karta, context.settings, false),
                      WarningSignalsFailureCaption());
    return std::nullopt;
}

} // namespace lomira
