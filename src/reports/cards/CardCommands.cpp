/*
 * Turns the outcome of printing a card document into what the user sees. Each command prints into
 * the script of the context and hands the status, with a caption for failures, to one helper that
 * either warns or opens the preview. The same script serves all the commands, so printing must
 * finish before the preview is shown.
 */
#include "reports/cards/CardCommands.h"

#include "base/Prompt.h"
#include "cards/CardComputation.h"
#include "model/TLomiraV.h"
#include "reports/cards/BlankCardReport.h"
#include "reports/cards/CusumReport.h"
#include "reports/cards/RangeCardReport.h"
#include "reports/cards/RepeatedSamplesReport.h"
#include "reports/cards/ShewhartReport.h"
#include "reports/cards/WarningSignalsReport.h"
#include "reports/script/ShowReport.h"

namespace lomira {

namespace {

// Printing has already run when this is entered, since its status is an argument. On failure the
// viewer is not touched, and the caption serves as the title of the warning.
bool shown(const Status& printed, const QString& caption, CardCommandContext& context) {
    if (!printed) {
        context.prompt.warning(caption, printed.error());
        return false;
    }
    ShowReport(context.script, context.viewer);
    return true;
}

} // namespace

bool ShowShewhartReport(TLomiraV& karta, CardCommandContext& context) {
    return shown(PrintShewhartReport(context.script, karta, context.settings, true),
                 TytulBleduKarty(cShewhart), context);
}

bool ShowCusumReport(TLomiraV& karta, CardCommandContext& context) {
    return shown(PrintCusumReport(context.script, karta, context.settings),
                 QStringLiteral("Karta CUSUM"), context);
}

bool ShowWarningSignals(TLomiraV& karta, CardCommandContext& context) {
    return shown(PrintWarningSignals(context.script, karta, context.settings, true),
                 WarningSignalsFailureCaption(), context);
}

bool ShowBlankCardReport(TLomiraV& karta, CardCommandContext& context) {
    // Passing true makes the blank card clear the shared script first, so the preview does not
    // also show an earlier document.
    return shown(PrintBlankCardReport(context.script, karta, context.settings, true),
                 TytulBleduKarty(cKartaProbSlepych), context);
}

bool ShowRangeCardReport(TLomiraV& karta, TZakresy zakres, CardCommandContext& context) {
    return shown(PrintRangeCardReport(context.script, karta, zakres, context.settings, true),
                 TytulBleduKarty(cKartaZakresu), context);
}

bool ShowRepeatedSamplesReport(TLomiraV& karta, CardCommandContext& context) {
    return shown(PrintRepeatedSamplesReport(context.script, karta, context.settings, true),
                 TytulBleduKarty(cKartaProbPowtorz), context);
}

} // namespace lomira
