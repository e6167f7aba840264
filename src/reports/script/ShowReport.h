#pragma once

#include <QByteArray>

class QTextDocument;

namespace lomira {

class ReportScript;

// The window that shows a finished report (the preview with page headers and
// footers), from which it is printed or saved.
class ReportViewer {
public:
    virtual ~ReportViewer() = default;
    // Shows the report until the user closes it. The document is laid out from
    // the script; rtf is the same report in the file format users keep.
    virtual void ShowReportDocument(QTextDocument& document, const QByteArray& rtf) = 0;
};

// Turns the script into its document and RTF and shows them; the document is
// freed when the viewer returns. The script stays as it is until the next
// report clears it.
void ShowReport(const ReportScript& script, ReportViewer& viewer);

} // namespace lomira
