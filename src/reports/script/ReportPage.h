#pragma once

#include <QPageLayout>

namespace lomira {

class IniFile;

// The page a report is laid out for: the report printer's page (its margins
// being the printer's unprintable edges) and the left, top and bottom report
// margins of the "MarginesyRv" settings, in centimetres.
struct ReportPage {
    QPageLayout printer{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
    double leftCm = 1.3;
    double topCm = 1.5;
    double bottomCm = 1.0;
};

// The page of the report printer (its sheet, orientation and unprintable
// edges) with the report margins kept in the user settings under "MarginesyRv".
ReportPage ReadReportPage(const QPageLayout& printer, IniFile& settings);

// Centimetres as table units (pixels at 96 dots per inch).
int CmToScreenPixels(double cm);

// The width of the printable line in table units.
int PrintableWidth(const ReportPage& page);

} // namespace lomira
