/*
 * Makes the document and the RTF from the same script and hands both to the viewer.
 */
#include "reports/script/ShowReport.h"

#include "reports/script/ReportDocumentBuilder.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ReportScriptRtf.h"

#include <QTextDocument>

namespace lomira {

void ShowReport(const ReportScript& script, ReportViewer& viewer) {
    QTextDocument document;
    BuildReportDocument(script, document);
    // Set after the build, because BuildReportDocument first clears the document, and its title
    // with it.
    document.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Raport"));
    viewer.ShowReportDocument(document, ReportScriptToRtf(script));
}

} // namespace lomira
