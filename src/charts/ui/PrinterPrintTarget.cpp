/*
 * Carries one print job from page measurements through painting to its end or abort, on a printer
 * owned by the caller. The painter is usable between a successful begin() and end() or abort().
 */
#include "charts/ui/PrinterPrintTarget.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace lomira {

PrinterPrintTarget::PrinterPrintTarget(QPrinter& printer)
    : m_printer(printer) {
    // The origin becomes the paper's corner, which matches page(), where the full sheet is
    // reported and not the printable area.
    m_printer.setFullPage(true);
}

PrinterPrintTarget::~PrinterPrintTarget() {
    // A painter still active here means that end() was not reached, so the unfinished job is
    // dropped.
    if (m_painter.isActive())
        abort();
}

Result<PrintPage> PrinterPrintTarget::page() {
    if (!m_printer.isValid())
        return Result<PrintPage>::failure(
            QStringLiteral("Drukarka „%1” jest niedostępna.").arg(m_printer.printerName()));
    const QPageLayout layout = m_printer.pageLayout();
    const int dpi = m_printer.resolution();
    PrintPage page;
    page.dpiX = m_printer.logicalDpiX() > 0 ? m_printer.logicalDpiX() : dpi;
    page.dpiY = m_printer.logicalDpiY() > 0 ? m_printer.logicalDpiY() : dpi;
    // An A4 sheet at 600 dpi gives about 4960 by 7016 pixels.
    page.pixels = layout.fullRectPixels(dpi).size();
    page.millimetres = layout.fullRect(QPageLayout::Millimeter).size();
    page.landscape = layout.orientation() == QPageLayout::Landscape;
    return page;
}

bool PrinterPrintTarget::begin(const QString& title) {
    m_printer.setDocName(title);
    return m_painter.begin(&m_printer);
}

bool PrinterPrintTarget::end() {
    return m_painter.end();
}

void PrinterPrintTarget::abort() {
    // The printer is told first, because ending the painter first would complete the job normally.
    m_printer.abort();
    if (m_painter.isActive())
        m_painter.end();
}

bool PrinterPrintTarget::aborted() const {
    return m_printer.printerState() == QPrinter::Aborted;
}

std::optional<QSizeF> InstalledPaperSize() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::nullopt;
    return info.defaultPageSize().size(QPageSize::Millimeter);
}

} // namespace lomira
