/*
 * Tests saving a report as PDF, RTF and HTML, and the storing of its header and footer. The
 * fixture builds a sample report that fills three pages and decorates it with a header from the
 * second page on and a footer throughout. Each export test saves to a temporary folder and reads
 * the file back: the PDF through pdftotext, the RTF through RtfReader, the HTML as plain text. The
 * last test needs no report and follows the header and footer through the options file.
 */
#include "reports/preview/ReportExport.h"

#include "SampleReport.h"
#include "TestPageLayout.h"
#include "reports/preview/HeaderFooterDocuments.h"
#include "reports/preview/PageFields.h"
#include "reports/preview/RtfReader.h"
#include "reports/script/ReportDocumentBuilder.h"

#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// The text of every page of a PDF file, as poppler's pdftotext reads it.
QStringList pdfPages(const QString& path) {
    // The dash sends the text to standard output, where pdftotext ends each page with a form feed.
    // Splitting there leaves an empty piece after the last page, which is dropped.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. If the
    // program is missing, the list comes back empty and the callers' page counts fail.
    EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

class ReportExport : public testing::Test {
protected:
    ReportExport() {
        header.setPlainText(QStringLiteral("Strona PAGE z NUMPAGES"));
        MarkPageWords(header);
        footer.setPlainText(QStringLiteral("Stopka raportu"));
        // The decoration points to the fixture's header and footer instead of owning copies, so
        // these must exist as long as it is used.
        decoration = PageDecoration{&header, ppNotFirst, &footer, ppAllPages, {}};
        // As many result lines as make three pages.
        for (lines = 40;; lines += 10) {
            // Lengthens the report by ten lines until it takes exactly three pages. The step must
            // stay smaller than a page, or the count could pass from two to four and the loop
            // would not end.
            test::FillSampleReport(script, lines);
            BuildReportDocument(script, body);
            if (ReportPaginator(body, kTestA4, decoration).pageCount() == 3)
                break;
        }
    }
    QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    ReportScript script;
    QTextDocument body;
    QTextDocument header;
    QTextDocument footer;
    PageDecoration decoration;
    int lines = 0;
};

TEST_F(ReportExport, PdfHoldsThePreviewPagesWithTheirHeadersFootersAndNumbers) {
    ASSERT_TRUE(SaveRichDocument(file("raport.pdf"), body, kTestA4, decoration));
    const QStringList pages = pdfPages(file("raport.pdf"));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Raport z obliczeń krzywej")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Stężenie")));
    // The header is left out on the first page but that page is still counted, so the next one
    // reads 2 of 3.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Strona")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Strona 2 z 3")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Strona 3 z 3")));
    for (const QString& page : pages)
        EXPECT_TRUE(page.contains(QStringLiteral("Stopka raportu")));
    // Every result line is on exactly one page, in order.
    const QString all = pages.join(QString());
    qsizetype at = 0;
    for (int line = 1; line <= lines; ++line) {
        const QRegularExpression text(QStringLiteral("Wiersz wyników %1(?!\\d)").arg(line));
        const QRegularExpressionMatch found = text.match(all, at);
        ASSERT_TRUE(found.hasMatch()) << line;
        at = found.capturedEnd();
    }
}

TEST_F(ReportExport, FirstPageNumberMovesThePageNumbers) {
    decoration.headerPlacement = ppAllPages;
    // Page numbers start at 5 and so end at 7, while the total stays the real number of pages, 3.
    decoration.fields.firstPageNumber = 5;
    ASSERT_TRUE(SaveRichDocument(file("raport.pdf"), body, kTestA4, decoration));
    const QStringList pages = pdfPages(file("raport.pdf"));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Strona 5 z 3")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Strona 7 z 3")));
}

TEST_F(ReportExport, RtfReopensWithItsBodyHeaderAndFooter) {
    ASSERT_TRUE(SaveRichDocument(file("raport.rtf"), body, kTestA4, decoration));
    QTextDocument reopened;
    QTextDocument reopenedHeader;
    QTextDocument reopenedFooter;
    ASSERT_TRUE(
        RtfReader().readFile(file("raport.rtf"), reopened, &reopenedHeader, &reopenedFooter));
    EXPECT_EQ(reopened.toPlainText(), body.toPlainText());
    // The page numbers must come back as fields. Comparing plain text would not tell them from
    // ordinary words.
    EXPECT_EQ(FieldNames(reopenedHeader), (QStringList{"PAGE", "NUMPAGES"}));
    EXPECT_EQ(reopenedFooter.toPlainText(), QStringLiteral("Stopka raportu"));
}

TEST_F(ReportExport, HtmlKeepsTextIndicesAndTheTable) {
    ASSERT_TRUE(SaveRichDocument(file("raport.html"), body, kTestA4, decoration));
    QFile html(file("raport.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Zażółć gęślą jaźń")));
    // Subscripts are written as CSS, so the style is looked for instead of a sub tag.
    EXPECT_TRUE(text.contains(QStringLiteral("vertical-align:sub")));
    EXPECT_TRUE(text.contains(QStringLiteral("<table")));
}

TEST_F(ReportExport, AFolderThatDoesNotExistIsReported) {
    // The subfolder brak is not created, so the file cannot be opened for writing.
    const Status saved = SaveRichDocument(file("brak/raport.rtf"), body, kTestA4, decoration);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.error().startsWith(QStringLiteral("Nie można zapisać pliku")));
}

TEST(HeaderFooterDocuments, BuiltInHeaderUntilTheDialogSavesOne) {
    QTemporaryDir folder;
    const QString options = folder.filePath(QStringLiteral("lomira_cs.ini"));
    // The options file does not exist yet, so the built-in centred page number is loaded and the
    // footer is null.
    auto loaded = LoadHeaderFooter(options);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(FieldNames(*loaded->header), QStringList{"PAGE"});
    // The mask removes vertical flags, which share the same value with the horizontal ones.
    EXPECT_EQ(loaded->header->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(loaded->footer, nullptr);

    // PAGE is typed here as an ordinary word and is a field after loading, while the footer's
    // field is inserted directly. Both ways must survive the round trip.
    QTextDocument header(QStringLiteral("Laboratorium, strona PAGE"));
    QTextDocument footer;
    QTextCursor cursor(&footer);
    InsertField(cursor, QStringLiteral("DATA"));
    ASSERT_TRUE(SaveHeaderFooter(options, &header, &footer));
    loaded = LoadHeaderFooter(options);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header->toPlainText(), QStringLiteral("Laboratorium, strona PAGE"));
    EXPECT_EQ(FieldNames(*loaded->header), QStringList{"PAGE"});
    ASSERT_NE(loaded->footer, nullptr);
    EXPECT_EQ(FieldNames(*loaded->footer), QStringList{"DATA"});
}

} // namespace
