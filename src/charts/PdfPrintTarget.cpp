/*
 * Runs a print job as a painter on a QPdfWriter that writes into a QSaveFile. begin opens the
 * file, then the writer, then the painter; end and abort release them in the reverse order, since
 * each one uses the one before it. The file takes its final name only when end commits it, and a
 * target destroyed while still painting drops it.
 */
#include "charts/PdfPrintTarget.h"

namespace lomira {

PdfPrintTarget::PdfPrintTarget(QString fileName, const QPageLayout& layout, int dpi)
    : m_file(std::move(fileName))
    , m_layout(layout)
    , m_dpi(dpi) {}

PdfPrintTarget::~PdfPrintTarget() {
    if (m_painter.isActive())
        abort();
}

Result<PrintPage> PdfPrintTarget::page() {
    if (m_dpi <= 0 || !m_layout.isValid())
        return Result<PrintPage>::failure(QStringLiteral("Nieprawidłowy układ strony PDF."));
    PrintPage page;
    page.dpiX = m_dpi;
    page.dpiY = m_dpi;
    page.pixels = m_layout.fullRectPixels(m_dpi).size();
    page.millimetres = m_layout.fullRect(QPageLayout::Millimeter).size();
    page.landscape = m_layout.orientation() == QPageLayout::Landscape;
    return page;
}

bool PdfPrintTarget::begin(const QString& title) {
    if (!m_file.open(QIODevice::WriteOnly))
        return false;
    m_writer = std::make_unique<QPdfWriter>(&m_file);
    m_writer->setResolution(m_dpi);
    QPageLayout layout = m_layout;
    // Without margins the painter's origin is the sheet's corner, matching the full-sheet size
    // that page reports.
    layout.setMargins(QMarginsF(0, 0, 0, 0));
    m_writer->setPageLayout(layout);
    m_writer->setTitle(title);
    m_aborted = false;
    return m_painter.begin(m_writer.get());
}

bool PdfPrintTarget::end() {
    const bool painted = m_painter.end();
    m_writer.reset();
    return m_file.commit() && painted;
}

void PdfPrintTarget::abort() {
    m_aborted = true;
    if (m_painter.isActive())
        m_painter.end();
    m_writer.reset();
    m_file.cancelWriting();
}

} // namespace lomira
