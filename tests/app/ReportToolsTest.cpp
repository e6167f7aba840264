/*
 * Checks that a report page takes its size and orientation from the preview's printer and its
 * margins from the saved report margins. The margins are written to the settings file before the
 * tools are built, and the printer is changed afterwards, so the page has to follow both.
 */
#include "app/ui/ReportTools.h"

#include "TempAppContext.h"
#include "base/IniFile.h"
#include "charts/TMarginesyQX.h"
#include "reports/ui/TfrmPodglad.h"

#include <QPageLayout>
#include <QPageSize>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

TEST(ReportTools, ReportsAreLaidOutForTheReportPrinterAndTheReportMargins) {
    test::TempAppContext app;
    {
        IniFile settings(app.context().userSettingsFile());
        // The margins are saved under the reports key, and the inner scope ends the settings
        // object before ReportTools is made.
        TMarginesyQX margins(settings, TMarginesyQX::kReportsRv);
        margins.FLewy = 2.2;
        margins.FGorny = 0.8;
        margins.FDolny = 1.7;
        ASSERT_TRUE(margins.Save());
    }
    ReportTools reports(app.context(), nullptr);
    QPrinter& printer = reports.preview().printer();
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                      QMarginsF(), QPageLayout::Millimeter));

    const ReportPage& page = reports.script().page();
    EXPECT_EQ(page.printer.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(page.printer.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(page.leftCm, 2.2);
    EXPECT_EQ(page.topCm, 0.8);
    EXPECT_EQ(page.bottomCm, 1.7);

    // A later change of the printer reaches the next report.
    printer.setPageOrientation(QPageLayout::Portrait);
    // The page is asked for again, as the new orientation has to come through without building the
    // tools anew.
    EXPECT_EQ(reports.script().page().printer.orientation(), QPageLayout::Portrait);
}

} // namespace
