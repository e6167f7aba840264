#pragma once

class QTextDocument;

namespace lomira {

class ReportScript;

// Fills a document with the report script, as the RTF writer writes it: runs
// with their fonts and markup, paragraph ends and framed tables. The preview,
// the printout, PDF and HTML are made from this document.
void BuildReportDocument(const ReportScript& script, QTextDocument& document);

} // namespace lomira
