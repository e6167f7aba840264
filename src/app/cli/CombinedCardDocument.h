#pragma once

#include "app/cli/CardRequest.h"
#include "base/Result.h"
#include "cards/CombinedReportSections.h"

namespace lomira {
class ReportScript;
struct CardReportSettings;
} // namespace lomira

namespace lomira::cli {

// The options of `raport laczony`: --sekcje LISTA and those naming the previous card.
QStringList CombinedDocumentOptions();

// The sections --sekcje lists (karta, dixon, grubbs, t, f, sygnaly; all of them by default),
// refused for a card kind the combined report does not serve.
Result<SekcjeRaportuLaczonego> CombinedDocumentSections(const CliArguments& args,
                                                        const CardRequest& request);

// "Raport łączony" of the card: the sections in their fixed order, the T and F tests against
// the previous card --poprzednia or --poprzednia-id names, else against a stored card's own
// previous card; without one both tests are left out.
Status PrintCombinedDocument(ReportScript& script, CardSource& source,
                             const SekcjeRaportuLaczonego& sekcje, const CliArguments& args,
                             const CardRequest& request, const CardReportSettings& settings,
                             CliContext& context);

} // namespace lomira::cli
