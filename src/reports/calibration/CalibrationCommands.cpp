/*
 * Stands between the user's commands and the calibration documents: a study is checked first, then
 * its document is written into the shared script and opened in the preview. A refused check or a
 * failed calculation ends in a prompt and false, and the preview stays closed. The number of
 * points is tested before the formula, so a study that fails both gets one message. The confidence
 * band is only prepared here: its command fits the curve and shows nothing.
 */
#include "reports/calibration/CalibrationCommands.h"

#include "base/Prompt.h"
#include "model/TLomiraV.h"
#include "reports/calibration/CorrelationReport.h"
#include "reports/calibration/LinearityReport.h"
#include "reports/calibration/RegressionReport.h"
#include "reports/script/ShowReport.h"

namespace lomira {

namespace {

// Two points are the fewest that determine a straight line.
constexpr int kMinimumPoints = 2;
const QString kFitFailed = QStringLiteral("Wystąpił błąd w czasie obliczeń");

bool EnoughPoints(const TLomiraV& study, Prompt& prompt) {
    if (study.ile() >= kMinimumPoints)
        return true;
    prompt.information(
        QStringLiteral("Zestawienie niedostępne\rZa mało odczytów (%1)   ").arg(study.ile()));
    return false;
}

// The comparisons of the formulas and the band are made for curves whose
// formula is one of the straight lines.
bool StraightLineCurve(const TLomiraV& study, Prompt& prompt) {
    if (study.domyslny_wzor == kOdzera || study.domyslny_wzor == kLiniowa)
        return true;
    prompt.information(QStringLiteral("Opcja dostępna tylko dla liniowych równań regresji"));
    return false;
}

// Answers true so that a command can end by returning it.
bool Show(CalibrationCommandContext& context) {
    ShowReport(context.script, context.viewer);
    return true;
}

} // namespace

bool ShowRegressionReport(TLomiraV& study, CalibrationCommandContext& context) {
    if (!EnoughPoints(study, context.prompt))
        return false;
    if (const Status printed = PrintRegressionReport(context.script, study, context.settings);
        !printed) {
        context.prompt.warning(kFitFailed, printed.error());
        return false;
    }
    return Show(context);
}

bool ShowCorrelationComparison(TLomiraV& study, CalibrationCommandContext& context) {
    if (!EnoughPoints(study, context.prompt) || !StraightLineCurve(study, context.prompt))
        return false;
    // Gives no status to test: a formula that cannot be fitted shows its error in its own row, and
    // the document is shown all the same.
    PrintCorrelationComparison(context.script, study, context.settings);
    return Show(context);
}

bool ShowLinearityTest(TLomiraV& study, CalibrationCommandContext& context) {
    if (!EnoughPoints(study, context.prompt) || !StraightLineCurve(study, context.prompt))
        return false;
    const Status printed = PrintLinearityTest(context.script, study, context.settings);
    if (!printed) {
        // A test that cannot be made is told as information, not as the warning used for a failed
        // fit.
        context.prompt.information(printed.error());
        return false;
    }
    return Show(context);
}

bool PrepareConfidenceBand(TLomiraV& study, Prompt& prompt) {
    if (!EnoughPoints(study, prompt) || !StraightLineCurve(study, prompt))
        return false;
    // On success the study is left fitted with its default formula, ready for the band.
    if (study.Obliczenie_krzywej(study.domyslny_wzor))
        return true;
    prompt.warning(kFitFailed, study.errorstr);
    return false;
}

} // namespace lomira
