/*
 * Opens the calculation window modally for an open calibration curve and returns silently in any
 * other state.
 */
#include "app/ui/CalculationCommands.h"

#include "app/core/AppContext.h"
#include "app/core/RightsCheck.h"
#include "app/ui/ReportTools.h"
#include "app/ui/TfrmOblicz.h"
#include "db/study/TLomira.h"
#include "reports/ui/TfrmPodglad.h"

namespace lomira {

void openCalculations(AppContext& context, ReportTools& reports, QWidget* parent) {
    TLomira* study = context.study();
    if (context.openStudyId() == 0 || !study || study->typ_danych != cLomira ||
        !context.dataModule()) {
        return;
    }
    // The window works on the context's own study by reference and is told whether this person may
    // only view.
    TfrmOblicz window(*study, *context.dataModule(), context.persons(),
                      IsViewingOnly(RightsOf(context.persons())), context.prompt(),
                      reports.script(), reports.preview(), parent);
    // When preparation returns false the window is never shown.
    if (window.przygotuj()) {
        window.exec();
    }
}

} // namespace lomira
