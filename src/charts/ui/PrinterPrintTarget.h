#pragma once

#include "charts/PrintTarget.h"

#include <QPainter>
#include <QSizeF>
#include <optional>

class QPrinter;

namespace lomira {

// A print job on a printer (or the printer's PDF output), painting from the
// sheet's corner: the chart margins are the program's own.
class PrinterPrintTarget : public PrintTarget {
public:
    explicit PrinterPrintTarget(QPrinter& printer);
    ~PrinterPrintTarget() override;

    Result<PrintPage> page() override;
    bool begin(const QString& title) override;
    QPainter& painter() override { return m_painter; }
    bool end() override;
    void abort() override;
    bool aborted() const override;

private:
    QPrinter& m_printer;
    QPainter m_painter;
};

// Millimetres of the printer's sheet, or nothing when no printer is installed.
std::optional<QSizeF> InstalledPaperSize();

} // namespace lomira
