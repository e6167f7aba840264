#pragma once

#include "reports/calibration/CalibrationReportSettings.h"

namespace lomira {

class Prompt;
class ReportScript;
class ReportViewer;
class TLomiraV;

// What the commands that show the documents of a calibration curve work with:
// the program's report script and preview, the prompt that tells the user why
// a document is not shown, and the settings of the documents.
struct CalibrationCommandContext {
    ReportScript& script;
    ReportViewer& viewer;
    Prompt& prompt;
    CalibrationReportSettings settings;
};

// Each shows its document of the study in the preview, or tells the user why
// not (too few points, a formula the document is not made for, a fit that
// failed, a test that cannot be made); true when the document was shown.
bool ShowRegressionReport(TLomiraV& study, CalibrationCommandContext& context);
bool ShowCorrelationComparison(TLomiraV& study, CalibrationCommandContext& context);
bool ShowLinearityTest(TLomiraV& study, CalibrationCommandContext& context);

// The confidence band needs a curve of one of the straight lines, fitted with
// at least 2 points; false after telling the user why the study has none.
bool PrepareConfidenceBand(TLomiraV& study, Prompt& prompt);

} // namespace lomira
