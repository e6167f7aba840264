#pragma once

#include "cards/CombinedReportSections.h"
#include "reports/cards/CardReportSettings.h"
#include "stats/TestProbabilities.h"

#include <QString>
#include <functional>
#include <optional>

namespace lomira {

class Prompt;
class ReportScript;
class TLomiraVD;

// What "Raport łączony" works with besides the card and its sections.
struct CombinedReportContext {
    CardReportSettings settings;
    TestProbabilities poziomy;
    // Tells the failures of single sets of the outlier screening, which do not stop it.
    Prompt& prompt;
    // The number of the compared card the T and F sections test against, asked for when
    // they are reached; nullopt leaves both out.
    std::function<std::optional<int>()> porownywanaKarta;
};

// The section that stopped the report, with the caption and the reason to show.
struct CombinedReportFailure {
    QString caption;
    QString text;
};

// Clears the script and appends the chosen sections of the card in their fixed order: the
// card report of its type (both ranges of an analytical-range card, the lower first), the
// Dixon and the Grubbs screening, the T and then the F test against the compared card, and
// the warning signals. The card's current range is kept for the tests. The script is left
// to be shown; the first section that cannot be printed stops the report.
std::optional<CombinedReportFailure> PrintCombinedCardReport(ReportScript& script, TLomiraVD& karta,
                                                             const SekcjeRaportuLaczonego& sekcje,
                                                             CombinedReportContext& context);

} // namespace lomira
