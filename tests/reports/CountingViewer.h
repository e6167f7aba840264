#pragma once

#include "reports/script/ShowReport.h"

#include <QTextDocument>

namespace lomira::test {

// Counts the reports shown and keeps the text of the last one.
class CountingViewer : public ReportViewer {
public:
    void ShowReportDocument(QTextDocument& document, const QByteArray&) override {
        ++shown;
        text = document.toPlainText();
    }
    int shown = 0;
    QString text;
};

} // namespace lomira::test
