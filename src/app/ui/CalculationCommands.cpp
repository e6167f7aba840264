#include "app/ui/CalculationCommands.h"

#include "app/core/AppContext.h"
#include "app/core/RightsCheck.h"
#include "app/ui/TfrmOblicz.h"
#include "db/study/TLomira.h"

namespace lomira {

void openCalculations(AppContext& context, QWidget* parent) {
    TLomira* study = context.study();
    if (context.openStudyId() == 0 || !study || study->typ_danych != cLomira ||
        !context.dataModule()) {
        return;
    }
    TfrmOblicz window(*study, *context.dataModule(), context.persons(),
                      IsViewingOnly(RightsOf(context.persons())), context.prompt(), parent);
    if (window.przygotuj()) {
        window.exec();
    }
}

} // namespace lomira
