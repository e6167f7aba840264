#pragma once

#include "base/Result.h"
#include "reports/preview/ReportPaginator.h"

#include <QByteArray>

class QTextDocument;

namespace lomira {

// Saves the shown report by the file's extension: ".htm" and ".html" as HTML
// (the body, its fields filled), ".pdf" as the printed pages with headers and
// footers, anything else as RTF with the header, footer and live fields. A
// file that does not exist yet is created; failures carry the reason.
Status SaveRichDocument(const QString& fileName, QTextDocument& body, const QPageLayout& page,
                        const PageDecoration& decoration);

// The pages with headers and footers as a PDF file.
Status SaveReportPdf(const QString& fileName, QTextDocument& body, const QPageLayout& page,
                     const PageDecoration& decoration);

} // namespace lomira
