// Writes the sample report as RTF, and as PDF through the report document, so
// that word processors and the program's own rendering can be compared.
#include "ReportSample.h"
#include "reports/script/ReportDocumentBuilder.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ReportScriptRtf.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s report.rtf [report.pdf]\n", argv[0]);
        return 2;
    }
    lomira::ReportScript script;
    lomira::FillSampleReport(script, 12, 6);
    QFile rtf(QString::fromLocal8Bit(argv[1]));
    if (!rtf.open(QIODevice::WriteOnly) || rtf.write(lomira::ReportScriptToRtf(script)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc > 2) {
        QTextDocument document;
        lomira::BuildReportDocument(script, document);
        QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
        pdf.setPageLayout(script.page().printer);
        pdf.setResolution(96);
        // Painted as laid out on the screen (96 dots per inch): the sample fits
        // one page, so no paginating is needed.
        document.setTextWidth(script.PrintableWidth());
        QPainter painter(&pdf);
        document.drawContents(&painter);
    }
    return 0;
}
