/*
 * Writes a report to disk as PDF, HTML or RTF, chosen by the file name's extension. PDF pages are
 * cut and painted by ReportPaginator, HTML comes from Qt's own conversion of the body, and RTF
 * from WriteRtfDocument with the decoration copied into its own structure. Each path writes
 * through a QSaveFile, so the target is replaced at commit.
 */
#include "reports/preview/ReportExport.h"

#include "base/FileErrorText.h"
#include "reports/preview/RtfDocumentWriter.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace lomira {

namespace {

// A short write counts as a failure too, and without a commit the old file stays.
Status writeFile(const QString& fileName, const QByteArray& data) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return Status::failure(QStringLiteral("Nie można zapisać pliku %1:\n%2")
                                   .arg(fileName, FileErrorText(file, FileUse::Writing)));
    return success();
}

} // namespace

Status SaveReportPdf(const QString& fileName, QTextDocument& body, const QPageLayout& page,
                     const PageDecoration& decoration) {
    // Written aside first, so a failed print leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(QStringLiteral("Nie można zapisać pliku %1:\n%2")
                                   .arg(fileName, FileErrorText(file, FileUse::Writing)));
    {
        // The inner scope destroys the PDF writer before the commit below, because the end of the
        // PDF must reach the file before it takes the target's place.
        QPdfWriter pdf(&file);
        pdf.setResolution(600);
        pdf.setTitle(body.metaInformation(QTextDocument::DocumentTitle));
        pdf.setCreator(QStringLiteral("Lomira c/s"));
        const ReportPaginator pages(body, page, decoration);
        if (const Status printed = pages.print(pdf); !printed) {
            file.cancelWriting();
            return printed;
        }
    }
    if (!file.commit())
        return Status::failure(QStringLiteral("Nie można zapisać pliku %1:\n%2")
                                   .arg(fileName, FileErrorText(file, FileUse::Writing)));
    return success();
}

Status SaveRichDocument(const QString& fileName, QTextDocument& body, const QPageLayout& page,
                        const PageDecoration& decoration) {
    // The text after the last dot decides, whatever its case: "raport.v2.PDF" gives "pdf". A name
    // without an extension falls through to RTF.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"pdf")
        return SaveReportPdf(fileName, body, page, decoration);
    if (suffix == u"htm" || suffix == u"html")
        return writeFile(fileName, body.toHtml().toUtf8());
    // Of the field context just the first page number is handed over, since RTF fields are worked
    // out by the program that opens the file.
    RtfHeaderFooter rtf;
    rtf.header = decoration.header;
    rtf.headerPlacement = decoration.headerPlacement;
    rtf.footer = decoration.footer;
    rtf.footerPlacement = decoration.footerPlacement;
    rtf.firstPageNumber = decoration.fields.firstPageNumber;
    return writeFile(fileName, WriteRtfDocument(body, page, rtf));
}

} // namespace lomira
