#pragma once

#include "model/StudyEnums.h"
#include "reports/cards/CardReportSettings.h"

namespace lomira {

class Prompt;
class ReportScript;
class ReportViewer;
class TLomiraV;

// What the commands that show the documents of a control card work with: the program's
// report script and preview, the prompt that tells the user why a document is not shown,
// and the settings of the documents.
struct CardCommandContext {
    ReportScript& script;
    ReportViewer& viewer;
    Prompt& prompt;
    CardReportSettings settings;
};

// Each shows its document of the card in the preview, or tells the user once why not;
// true when the document was shown.
bool ShowShewhartReport(TLomiraV& karta, CardCommandContext& context);
bool ShowCusumReport(TLomiraV& karta, CardCommandContext& context);
bool ShowWarningSignals(TLomiraV& karta, CardCommandContext& context);
bool ShowBlankCardReport(TLomiraV& karta, CardCommandContext& context);
bool ShowRangeCardReport(TLomiraV& karta, TZakresy zakres, CardCommandContext& context);
bool ShowRepeatedSamplesReport(TLomiraV& karta, CardCommandContext& context);

} // namespace lomira
