#pragma once

#include "charts/PrintTarget.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <memory>

namespace lomira {

// A print job into a PDF file: the page as the layout says, the file written
// only when the job ends and dropped when it is aborted.
class PdfPrintTarget : public PrintTarget {
public:
    PdfPrintTarget(QString fileName, const QPageLayout& layout, int dpi);
    ~PdfPrintTarget() override;

    Result<PrintPage> page() override;
    bool begin(const QString& title) override;
    QPainter& painter() override { return m_painter; }
    bool end() override;
    void abort() override;
    bool aborted() const override { return m_aborted; }
    QString errorString() const { return m_file.errorString(); }

private:
    QSaveFile m_file;
    QPageLayout m_layout;
    int m_dpi;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    bool m_aborted = false;
};

} // namespace lomira
