/*
 * Screens a study in two stages: RefuseOutlierTest decides whether the test can run at all, then
 * RaportOdrzutow does the work and its screening goes back to the caller. The study is const here,
 * so acting on the outliers found is left to that caller.
 */
#include "app/core/OutlierCommand.h"

#include "app/core/CardOptionsSettings.h"
#include "base/Prompt.h"

namespace lomira {

std::optional<OutlierScreening> ScreenForOutliers(const TLomiraV& study, OutlierTest test,
                                                  bool fromDataEntry,
                                                  const StartupSettings& settings,
                                                  const ProgramFonts& fonts, ReportScript& script,
                                                  ReportViewer& viewer, Prompt& prompt,
                                                  QStringList* dixonLines) {
    if (const std::optional<OutlierRefusal> refusal =
            RefuseOutlierTest(study, test, fromDataEntry)) {
        prompt.showMessage(refusal->information ? MessageIcon::Information : MessageIcon::Warning,
                           refusal->caption, refusal->text);
        return std::nullopt;
    }
    // Cleared only after the refusal check, so a refused test leaves the Dixon lines the caller
    // already holds as they were.
    if (dixonLines)
        dixonLines->clear();
    OutlierReportContext context{script,
                                 &viewer,
                                 prompt,
                                 fonts,
                                 settings.probabilities.grubbs,
                                 OpcjeKartZUstawien(settings),
                                 dixonLines};
    return RaportOdrzutow(test, study, true, context);
}

} // namespace lomira
