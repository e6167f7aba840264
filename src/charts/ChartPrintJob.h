#pragma once

#include <QString>
#include <optional>

namespace lomira {

class PrintProgress;
class PrintTarget;
class TMarginesyQX;
class TRealDrawing;

// Why a print job printed nothing: the caption and the text the user is shown.
struct PrintRefusal {
    QString caption;
    QString text;
};

// What a print job did: the whole picture went to the device, or not; a job the user
// cancelled, or an empty drawing, is neither printed nor refused.
struct PrintOutcome {
    bool printed = false;
    std::optional<PrintRefusal> refusal;
};

// Prints a drawing on one page inside the chart margins: page set-up, scaling
// of lines and fonts to the page, the replay with progress and cancel between
// commands, and the drawing's zoom and fit restored afterwards. The window that
// printed tells the user why a job failed.
class ChartPrintJob {
public:
    ChartPrintJob(TRealDrawing& drawing, PrintTarget& target, PrintProgress& progress,
                  const TMarginesyQX& margins, QString applicationTitle);

    PrintOutcome Print();

private:
    std::optional<PrintRefusal> preparePrinter();

    TRealDrawing& m_drawing;
    PrintTarget& m_target;
    PrintProgress& m_progress;
    const TMarginesyQX& m_margins;
    QString m_title;
};

} // namespace lomira
