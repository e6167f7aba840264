/*
 * Fits a recorded drawing to one printer page and replays it there. Print first has the page
 * set-up write offsets, resolution and scale into the shared drawing, then begins the job and
 * replays through a canvas on the target's painter. A gate called during the replay reports
 * progress and stops it on a cancel or an aborted job. The job is ended only after a complete
 * replay and aborted otherwise, and the drawing's zoom and fit are put back on both paths.
 */
#include "charts/ChartPrintJob.h"

#include "charts/DeviceRounding.h"
#include "charts/PrintTarget.h"
#include "charts/QtCanvas.h"
#include "charts/TMarginesyQX.h"
#include "charts/TRealDrawing.h"

namespace lomira {

ChartPrintJob::ChartPrintJob(TRealDrawing& drawing, PrintTarget& target, PrintProgress& progress,
                             const TMarginesyQX& margins, QString applicationTitle)
    : m_drawing(drawing)
    , m_target(target)
    , m_progress(progress)
    , m_margins(margins)
    , m_title(std::move(applicationTitle)) {}

std::optional<PrintRefusal> ChartPrintJob::preparePrinter() {
    TRealDrawing& d = m_drawing;
    d.offsetX = 240;
    d.offsetY = 400;
    d.offsetD = 100;
    d.dpiX = 600;
    d.dpiY = 600;
    const Result<PrintPage> page = m_target.page();
    // A page without a positive resolution counts as unreadable, since the ratios below divide by
    // it. The drawing then holds the fixed fallback values and the job is refused before it
    // begins.
    if (!page || page->dpiX <= 0 || page->dpiY <= 0) {
        d.propdr_x = 1;
        d.propdr_Y = 1;
        d.papersize = 4700;
        d.linew_ratio = 1;
        d.FontMult = 0.2;
        return PrintRefusal{
            QStringLiteral("Błąd drukarki"),
            QStringLiteral("Błąd podczas odczytu ustawień drukarki\n%1").arg(page.error())};
    }
    const long double zoom = d.Zoom;
    d.dpiX = page->dpiX;
    d.dpiY = page->dpiY;
    const double perMM = page->dpiX / 25.4;
    const int left = TMarginesyQX::ToPixels(m_margins.FLewy, perMM);
    const int right = TMarginesyQX::ToPixels(m_margins.FPrawy, perMM);
    const int top = TMarginesyQX::ToPixels(m_margins.FGorny, perMM);
    const int bottom = TMarginesyQX::ToPixels(m_margins.FDolny, perMM);
    d.offsetX = left;
    d.offsetY = top;
    d.offsetD = bottom;
    if (!page->landscape) {
        d.papersize = RoundOrZero(zoom * (page->pixels.width() - left - right));
        d.propdr_x = 1;
        // The axis that gives papersize keeps the factor 1 and the other takes the ratio of
        // resolutions: 600 × 1200 dpi in portrait gives propdr_Y = 2.
        d.propdr_Y = static_cast<double>(page->dpiY) / page->dpiX;
        // The factor 10 brings the margins to millimetres: 210 mm of paper with margins of 1 and 1
        // leaves 190.
        d.printWidthMM = page->millimetres.width() - 10 * (m_margins.FLewy + m_margins.FPrawy);
    } else {
        d.papersize = RoundOrZero(zoom * (page->pixels.height() - top - bottom));
        d.propdr_Y = 1;
        d.propdr_x = static_cast<double>(page->dpiX) / page->dpiY;
        d.printWidthMM = page->millimetres.height() - 10 * (m_margins.FGorny + m_margins.FDolny);
    }
    d.linew_ratio = d.papersize / 800.0;
    if (d.ScalePrintFonts)
        d.FontMult = std::max(0.1, static_cast<double>(d.papersize / 800.0L / 4 / zoom));
    else
        d.FontMult = 1;
    return std::nullopt;
}

PrintOutcome ChartPrintJob::Print() {
    PrintOutcome outcome;
    if (m_drawing.Drawcount() == 0)
        return outcome;
    outcome.refusal = preparePrinter();
    if (outcome.refusal)
        return outcome;
    if (!m_target.begin(QStringLiteral("Wykres %1").arg(m_title))) {
        outcome.refusal = PrintRefusal{QStringLiteral("Błąd"),
                                       QStringLiteral("drukarka nie włączona lub brak papieru")};
        return outcome;
    }
    const bool autoSize = m_drawing.AutoSize;
    const double zoom = m_drawing.Zoom;
    m_drawing.AutoSize = false;
    m_progress.open(QStringLiteral("Drukowanie na drukarce"));
    m_progress.setPosition(0);
    bool complete = false;
    if (m_target.aborted()) {
        outcome.refusal = PrintRefusal{QStringLiteral("Nie można drukować"),
                                       QStringLiteral("Zadania drukowania zostały przerwane")};
    } else {
        QtCanvas canvas(m_target.painter(), m_drawing.dpiY);
        const Result<bool> drawn = m_drawing.Draw(canvas, dPrinter, [this](int index, int count) {
            // Returning false stops the replay; that leaves complete false without a refusal, so a
            // cancelled job is not reported as an error.
            if (m_target.aborted() || m_progress.cancelRequested())
                return false;
            // Halves go to the even number: command 1 of 8 is 12.5 per cent and shows 12, command
            // 3 of 8 is 37.5 and shows 38.
            m_progress.setPosition(RoundOrZero(100.0L * index / count));
            return true;
        });
        if (!drawn)
            outcome.refusal = PrintRefusal{QStringLiteral("Błąd"), drawn.error()};
        complete = drawn && *drawn;
    }
    if (!complete) {
        m_target.abort();
    } else if (!m_target.end()) {
        // A fully replayed page still counts as not printed when the device fails to finish the
        // job.
        complete = false;
        outcome.refusal = PrintRefusal{QStringLiteral("Błąd drukarki"),
                                       QStringLiteral("Nie udało się zakończyć wydruku.")};
    }
    m_progress.close();
    m_drawing.setReady(true);
    m_drawing.AutoSize = autoSize;
    m_drawing.Zoom = zoom;
    outcome.printed = complete;
    return outcome;
}

} // namespace lomira
