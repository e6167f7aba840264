#pragma once

#include <QString>

namespace lomira {

class PrintProgress;
class PrintTarget;
class TMarginesyQX;
class TRealDrawing;

// Prints a drawing on one page inside the chart margins: page set-up, scaling
// of lines and fonts to the page, the replay with progress and cancel between
// commands, and the drawing's zoom and fit restored afterwards.
class ChartPrintJob {
public:
    ChartPrintJob(TRealDrawing& drawing, PrintTarget& target, PrintProgress& progress,
                  const TMarginesyQX& margins, QString applicationTitle);

    // True when the whole picture went to the device. An empty drawing prints nothing.
    bool Print();

private:
    bool preparePrinter();

    TRealDrawing& m_drawing;
    PrintTarget& m_target;
    PrintProgress& m_progress;
    const TMarginesyQX& m_margins;
    QString m_title;
};

} // namespace lomira
