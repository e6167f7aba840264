#pragma once

#include "base/Result.h"

#include <QSize>
#include <QSizeF>
#include <QString>

class QPainter;

namespace lomira {

// What a print job needs to know about the page.
struct PrintPage {
    int dpiX = 600;
    int dpiY = 600;
    // The whole sheet in device pixels and in millimetres, as oriented.
    QSize pixels;
    QSizeF millimetres;
    bool landscape = false;
};

// A paged device a chart is printed on: a printer, or a PDF file.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    // The page set-up; a failure carries the device's own error text.
    virtual Result<PrintPage> page() = 0;
    // Starts the job; false when it cannot start.
    virtual bool begin(const QString& title) = 0;
    // Painter of the started job, device coordinates from the sheet's corner.
    virtual QPainter& painter() = 0;
    // Finishes the job; false when the device could not take it.
    virtual bool end() = 0;
    virtual void abort() = 0;
    virtual bool aborted() const = 0;
};

// The progress window of a print job. setPosition lets pending window events
// run, so the cancel button works while the picture is being sent.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    virtual void open(const QString& label) = 0;
    virtual void setPosition(int percent) = 0;
    virtual bool cancelRequested() const = 0;
    virtual void close() = 0;
};

} // namespace lomira
