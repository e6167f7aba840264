#pragma once

#include "app/cli/CardRequest.h"
#include "base/Result.h"

namespace lomira {
class ReportScript;
struct CardReportSettings;
} // namespace lomira

namespace lomira::cli {

// The options of `raport laczony`: --sekcje LISTA and those naming the previous card.
QStringList CombinedDocumentOptions();

// "Raport łączony" of the card: the sections --sekcje lists (karta, dixon, grubbs, t, f,
// sygnaly; all of them by default) in their fixed order, the T and F tests against the
// previous card --poprzednia or --poprzednia-id names, else against a stored card's own
// previous card; without one both tests are left out.
Status PrintCombinedDocument(ReportScript& script, CardSource& source, const CliArguments& args,
                             const CardRequest& request, const CardReportSettings& settings,
                             CliContext& context);

} // namespace lomira::cli
