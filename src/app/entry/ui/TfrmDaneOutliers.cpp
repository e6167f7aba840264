// The outlier buttons of the data entry window.
#include "app/entry/ui/TfrmDane.h"

#include "app/core/AppContext.h"
#include "app/core/OutlierCommand.h"
#include "app/entry/EntryOutliers.h"
#include "base/IniFile.h"
#include "reports/preview/HeaderFooterSettings.h"
#include "reports/script/ReportScript.h"
#include "reports/ui/TMyAdvGrid.h"
#include "reports/ui/TfrmPodglad.h"

#include <QCheckBox>
#include <QSpinBox>

namespace lomira {

// Stores the controls first, because the test works on m_work and not on the cells. A read-only
// window still gets the screening but is never offered a rejection.
void TfrmDane::screenOutliers(OutlierTest test) {
    if (!writeControls())
        return;
    IniFile previewSettings(
        m_context.folders().SettingsFilePath(QStringLiteral("preview.ini")));
    IniFile userSettings(m_context.userSettingsFile());
    THeaderFooterSettings headerFooter = ReadHeaderFooterSettings(userSettings);
    TfrmPodglad preview(PreviewContext{previewSettings, userSettings, m_context.userSettingsFile(),
                                       headerFooter, m_context.prompt()},
                        this);
    // The script draws on the preview's page, so the preview must be created first.
    ReportScript script(preview.reportPage());
    const std::optional<OutlierScreening> screening =
        ScreenForOutliers(m_work, test, true, m_context.startupSettings(),
                          ReadProgramFonts(userSettings), script, preview, m_context.prompt());
    if (!screening || m_readOnly)
        return;
    const OutlierRejection rejection =
        OfferOutlierRejection(m_work, *screening, test, m_context.prompt());
    TGridModel& cells = m_grid->cells();
    // The numbers count from 1 and each removal moves the rows below up, so the order matters: 7
    // then 3 removes those two, while 3 then 7 would take what was row 8.
    for (const int row : rejection.usunWiersze)
        cells.removeRowAt(row - 1);
    if (!rejection.usunWiersze.empty()) {
        cells.numberRows();
        // A hand-set count of 20 becomes 18 when two rows go.
        if (!m_auto->isChecked())
            m_count->setValue(m_count->value() - static_cast<int>(rejection.usunWiersze.size()));
    }
    // Needed even when no row was removed, since single readings may have changed colour.
    recount();
}

} // namespace lomira
