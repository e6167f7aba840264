#pragma once

#include "reports/cards/CardCommands.h"
#include "reports/templates/RCardTemplate.h"

namespace lomira {

class TLomiraV;

// "Karta \"r\" (wzór użytkown.)": the card through the user's template from
// `dataFolder` (or the program's own when there is none) with the card's
// range chart drawn at its picture field, shown in the preview. A card of more than two results, range limits from the SD of the
// ranges, or a card charting absolute ranges (unless the user switches
// percentage ranges on, in memory only) gets no document; the user is told.
// True when the document was shown.
bool ShowRCardDocument(TLomiraV& karta, CardCommandContext& context, const QString& dataFolder,
                       const RCardSettings& settings);

} // namespace lomira
