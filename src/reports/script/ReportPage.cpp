/*
 * Joins the printer's page with the user's report margins and derives the line width on which
 * tables are centred. ReadReportPage gathers the values; PrintableWidth converts them to the same
 * units in which ReportMetrics measures texts.
 */
#include "reports/script/ReportPage.h"

#include "charts/TMarginesyQX.h"
#include "reports/script/ReportMetrics.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace lomira {

ReportPage ReadReportPage(const QPageLayout& printer, IniFile& settings) {
    TMarginesyQX margins(settings, TMarginesyQX::kReportsRv);
    margins.Read();
    ReportPage page;
    // The minimum margins also serve as the page margins, so paintRect leaves out just the
    // unprintable edges and any wider margins of the caller's layout are dropped.
    page.printer = QPageLayout(printer.pageSize(), printer.orientation(), printer.minimumMargins(),
                               printer.units(), printer.minimumMargins());
    page.leftCm = margins.FLewy;
    page.topCm = margins.FGorny;
    page.bottomCm = margins.FDolny;
    return page;
}

int CmToScreenPixels(double cm) {
    return static_cast<int>(std::lround(kTableUnitsPerInch * static_cast<long double>(cm) / 2.54L));
}

int PrintableWidth(const ReportPage& page) {
    const QRectF printable = page.printer.paintRect(QPageLayout::Millimeter);
    const auto pixels = [](qreal millimetres) {
        return static_cast<int>(
            std::lround(static_cast<long double>(millimetres) * kTableUnitsPerInch / 25.4L));
    };
    // For a 210 mm sheet without unprintable edges and a left margin of 1.3 cm this is 794 - 49 =
    // 745.
    const int x = pixels(printable.width()) - CmToScreenPixels(page.leftCm);
    // The bottom margin is added here, as the program has always measured it;
    // in portrait the width is the smaller value anyway.
    const int y =
        pixels(printable.height()) - CmToScreenPixels(page.topCm) + CmToScreenPixels(page.bottomCm);
    return page.printer.orientation() == QPageLayout::Portrait ? std::min(x, y) : std::max(x, y);
}

} // namespace lomira
