/*
 * Checks that RTF can be read into a text document and that a written document comes back the
 * same. Input comes from a saved word processor file, from the report script's own RTF, from
 * WriteRtfDocument and from short handwritten strings. The round trips write a document, read the
 * bytes into a fresh one and compare text, formatted runs, tables and field names. Parameterised
 * cases cover where headers and footers are written, malformed input and lengths far beyond any
 * page.
 */
#include "reports/preview/RtfReader.h"

#include "SampleReport.h"
#include "TestPageLayout.h"
#include "reports/preview/HeaderFooterSettings.h"
#include "reports/preview/PageFields.h"
#include "reports/preview/RtfDocumentWriter.h"
#include "reports/script/ReportDocumentBuilder.h"
#include "reports/script/ReportScriptRtf.h"

#include <QFile>
#include <QPageSize>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// The runs of a document in order with what a reader must keep of them.
QStringList runsOf(const QTextDocument& document) {
    // A run is a stretch of text with one character format, noted with its marks, such as "2
    // [sup]". Comparing these lists finds lost formatting that a comparison of plain text would
    // miss.
    QStringList runs;
    // Walking from block to block also enters table cells, so their text is part of the list.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QString run = it.fragment().text();
            // Weights above bold count as bold too.
            if (f.fontWeight() >= QFont::Bold)
                run += QStringLiteral(" [b]");
            if (f.fontItalic())
                run += QStringLiteral(" [i]");
            if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
                run += QStringLiteral(" [sup]");
            if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
                run += QStringLiteral(" [sub]");
            runs.append(run);
        }
    }
    return runs;
}

// Looks only at frames directly below the root, so a table nested in another is not found. The
// result belongs to the document and is null when there is no table.
QTextTable* firstTable(const QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    }
    return nullptr;
}

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(LOMIRA_REPORTS_TEST_DATA "/") + QString::fromLatin1(name));
    // A fatal assertion cannot be used in a function that returns a value. If the file does not
    // open, the failure is noted and the empty data then makes the caller's read fail.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(RtfReader, ReadsADocumentSavedByLibreOffice) {
    QTextDocument body;
    RtfReader reader;
    ASSERT_TRUE(reader.read(fixture("libreoffice.rtf"), body));
    // The lines are taken with value(), which gives an empty string for a missing line, so a short
    // document fails the comparison instead of stopping the program.
    const QStringList lines = body.toPlainText().split(u'\n');
    EXPECT_EQ(lines.value(0), QStringLiteral("Raport z badania"));
    EXPECT_EQ(lines.value(1), QStringLiteral("Zażółć gęślą jaźń – kursywa, wzór Xi i X2."));
    const QStringList runs = runsOf(body);
    EXPECT_TRUE(runs.contains(QStringLiteral("Raport z badania [b]")));
    EXPECT_TRUE(runs.contains(QStringLiteral("kursywa [i]")));
    EXPECT_TRUE(runs.contains(QStringLiteral("i [sub]")));
    EXPECT_TRUE(runs.contains(QStringLiteral("2 [sup]")));

    const QTextBlock title = body.begin();
    // The mask drops vertical flags that may be stored in the same value.
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat titleFormat = title.begin().fragment().charFormat();
    EXPECT_EQ(titleFormat.fontPointSize(), 14);
    EXPECT_EQ(titleFormat.fontFamilies().toStringList().value(0),
              QStringLiteral("Liberation Sans"));

    QTextTable* table = firstTable(body);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    const QTextTableCell cell = table->cellAt(0, 0);
    // Selecting from the first to the last position takes in the whole cell, so any stray extra
    // text would show in the comparison.
    QTextCursor cellText = cell.firstCursorPosition();
    cellText.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    EXPECT_EQ(cellText.selectedText(), QStringLiteral("Stężenie"));
    EXPECT_GT(cell.format().toTableCellFormat().topBorder(), 0);
    EXPECT_EQ(table->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("0,123"));

    EXPECT_EQ(FieldNames(body), (QStringList{"PAGE", "NUMPAGES"}));
    EXPECT_TRUE(body.toPlainText().contains(QStringLiteral("Strona 1 z 1")));
    // The shape's picture, once, as the red 4 by 2 image.
    int pictures = 0;
    for (QTextBlock block = body.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().isImageFormat())
                continue;
            ++pictures;
            // The image format holds only a name; the pixels are a resource of the document under
            // that name. A missing resource gives a null image, which fails the size check.
            const QImage image =
                body.resource(QTextDocument::ImageResource,
                              QUrl(it.fragment().charFormat().toImageFormat().name()))
                    .value<QImage>();
            EXPECT_EQ(image.size(), QSize(4, 2));
            EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
        }
    }
    EXPECT_EQ(pictures, 1);
}

TEST(RtfReader, ReadsTheReportWritersOwnOutput) {
    ReportScript script;
    test::FillSampleReport(script, 2);
    QTextDocument built;
    BuildReportDocument(script, built);
    QTextDocument read;
    ASSERT_TRUE(RtfReader().read(ReportScriptToRtf(script), read));
    // Both documents come from the same script, one through RTF and one directly, so the run lists
    // must agree without any expected text being spelled out.
    EXPECT_EQ(runsOf(read), runsOf(built));
    QTextTable* table = firstTable(read);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 3);
    // The document counts rows and columns from 0 with the row first, whereas the sample's table
    // is filled from 1 with the column first: cell (0, 1) here is cell (2, 1) there. The left
    // margin of 20 is the value the sample passes to ReportTable.
    EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().block().text(),
              QStringLiteral("Absorbancja"));
    EXPECT_EQ(table->format().leftMargin(), 20);
    EXPECT_EQ(table->cellAt(0, 0).format().toTableCellFormat().topBorder(), 2);
}

// A merged cell is saved once, not repeated in every row and column it covers, and reopens
// merged, as the "r" card's filled template has them.
TEST(RtfDocumentWriter, MergedCellsAreSavedOnceAndReopenMerged) {
    QTextDocument report;
    QTextCursor cursor(&report);
    QTextTableFormat format;
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100),
                                      QTextLength(QTextLength::FixedLength, 100),
                                      QTextLength(QTextLength::FixedLength, 100)});
    QTextTable* table = cursor.insertTable(4, 3, format);
    // The first two columns get their row and column as text, "00" to "31". This happens before
    // any merging, because afterwards cellAt would return the joined cell for every position it
    // covers.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            table->cellAt(r, c).firstCursorPosition().insertText(
                QStringLiteral("%1%2").arg(r).arg(c));
    table->cellAt(0, 2).firstCursorPosition().insertText(QStringLiteral("granica"));
    table->mergeCells(0, 2, 4, 1);
    // Inserted in front of the "30" already in the cell; merging then joins it with the neighbour
    // to the right.
    table->cellAt(3, 0).firstCursorPosition().insertText(QStringLiteral("razem "));
    table->mergeCells(3, 0, 1, 2);
    const QByteArray saved = WriteRtfDocument(report, kTestA4);
    EXPECT_EQ(saved.count("granica"), 1);
    EXPECT_EQ(saved.count("razem"), 1);

    QTextDocument reopened;
    ASSERT_TRUE(RtfReader().read(saved, reopened));
    EXPECT_EQ(reopened.toPlainText().toStdString(), report.toPlainText().toStdString());
    QTextTable* first = firstTable(reopened);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->rows(), 4);
    // Asking for a covered position returns the cell that spans it, so the bottom of the third
    // column must report row 0, and below, the second cell of the last row must report column 0.
    EXPECT_EQ(first->cellAt(3, 2).row(), 0);
    EXPECT_EQ(first->cellAt(0, 2).rowSpan(), 4);
    EXPECT_EQ(first->cellAt(3, 1).column(), 0);
    EXPECT_EQ(first->cellAt(3, 0).columnSpan(), 2);
}

TEST(RtfDocumentWriter, ASavedReportReopensUnchanged) {
    ReportScript script;
    test::FillSampleReport(script, 3);
    QTextDocument report;
    BuildReportDocument(script, report);
    const QByteArray saved = WriteRtfDocument(report, kTestA4);
    QTextDocument reopened;
    ASSERT_TRUE(RtfReader().read(saved, reopened));
    EXPECT_EQ(reopened.toPlainText().toStdString(), report.toPlainText().toStdString());
    EXPECT_EQ(runsOf(reopened).join(u'|').toStdString(), runsOf(report).join(u'|').toStdString());
    // What is read back writes the same file again.
    EXPECT_EQ(WriteRtfDocument(reopened, kTestA4).toStdString(), saved.toStdString());
}

TEST(RtfDocumentWriter, HeaderAndFooterAreSavedWithLiveFields) {
    QTextDocument body(QStringLiteral("Treść"));
    QTextDocument header(QStringLiteral("Strona PAGE z NUMPAGES"));
    // Turns the words PAGE and NUMPAGES in the plain text into fields; it must run before saving,
    // or they would be written as ordinary text.
    MarkPageWords(header);
    QTextDocument footer;
    QTextCursor cursor(&footer);
    InsertField(cursor, QStringLiteral("DATA"));
    const QByteArray saved =
        WriteRtfDocument(body, kTestA4, RtfHeaderFooter{&header, ppFirstPage, &footer, ppAllPages, 5});
    EXPECT_TRUE(saved.contains("{\\field{\\*\\fldinst PAGE}"));
    // The date field is called DATA in the document but DATE in the file, and reading must turn
    // the name back.
    EXPECT_TRUE(saved.contains("{\\field{\\*\\fldinst DATE"));
    EXPECT_TRUE(saved.contains("\\titlepg"));
    EXPECT_TRUE(saved.contains("{\\headerf "));
    EXPECT_TRUE(saved.contains("\\pgnstarts5"));
    QTextDocument readBody;
    QTextDocument readHeader;
    QTextDocument readFooter;
    ASSERT_TRUE(RtfReader().read(saved, readBody, &readHeader, &readFooter));
    EXPECT_EQ(readBody.toPlainText(), QStringLiteral("Treść"));
    EXPECT_EQ(FieldNames(readHeader), (QStringList{"PAGE", "NUMPAGES"}));
    EXPECT_EQ(readHeader.toPlainText(), QStringLiteral("Strona PAGE z NUMPAGES"));
    EXPECT_EQ(FieldNames(readFooter), QStringList{"DATA"});
}

// One placement of header and footer with the groups expected for it. The name also becomes part
// of the test's name, so it must be unique and consist of letters and digits.
struct SectionCase {
    const char* name;
    int headerPlacement;
    int footerPlacement;
    const char* destinations; // the header and footer groups of the file, in order
};

class RtfDocumentWriterSection : public testing::TestWithParam<SectionCase> {};

// A word processor shows on page 1 of a title-page section only the first-page
// header and footer, and on facing pages only the left and right ones: a text
// that belongs on those pages must be written to each of them.
TEST_P(RtfDocumentWriterSection, EveryTextReachesEveryKindOfPageItBelongsOn) {
    const QTextDocument body(QStringLiteral("Treść"));
    const QTextDocument header(QStringLiteral("Nagłówek"));
    const QTextDocument footer(QStringLiteral("Stopka"));
    // Numbering starts at 1, so the first page is also an odd page.
    const QString saved = QString::fromLatin1(WriteRtfDocument(
        body, kTestA4,
        RtfHeaderFooter{&header, GetParam().headerPlacement, &footer, GetParam().footerPlacement,
                        1}));
    QStringList found;
    // Matches an opening brace, the control word with an optional l, r or f, and the space after
    // it. The captured word keeps the suffix, so "headerf" and "header" stay distinct.
    static const QRegularExpression group(QStringLiteral("\\{\\\\((?:header|footer)[lrf]?) "));
    for (auto it = group.globalMatch(saved); it.hasNext();)
        found.append(it.next().captured(1));
    EXPECT_EQ(found.join(u' '), QString::fromLatin1(GetParam().destinations));
}

// With the header on the first page only, page 1 takes its own pair, so the footer for all pages
// is written twice, as footerf and footer. An odd header needs facing pages, so the same footer
// becomes footerr and footerl. A footer that skips the first page has no footerf, which leaves
// page 1 without one.
INSTANTIATE_TEST_SUITE_P(
    Placements, RtfDocumentWriterSection,
    testing::Values(SectionCase{"AllPages", ppAllPages, ppAllPages, "header footer"},
                    SectionCase{"FirstPageHeader", ppFirstPage, ppAllPages,
                                "headerf footerf footer"},
                    SectionCase{"NotFirstHeader", ppNotFirst, ppAllPages, "header footerf footer"},
                    SectionCase{"FirstPageFooter", ppNone, ppFirstPage, "footerf"},
                    SectionCase{"OddHeader", ppOddPages, ppAllPages, "headerr footerr footerl"},
                    SectionCase{"FirstPageHeaderOddFooter", ppFirstPage, ppOddPages,
                                "headerf footerf footerr"},
                    SectionCase{"EvenHeaderNotFirstFooter", ppEvenPages, ppNotFirst,
                                "headerl footerr footerl"}),
    [](const testing::TestParamInfo<SectionCase>& row) { return row.param.name; });

// Input, expected text in UTF-8 and the name of the case, shared by the two parameterised tests
// below. The input ends at its first zero byte, so the case with nulls has to spell them as RTF
// codes.
struct OddInput {
    const char* name;
    const char* rtf;
    const char* text;
};

class RtfReaderOddInput : public testing::TestWithParam<OddInput> {};

// Reading must succeed for all of these inputs: what is unknown or damaged costs at most its own
// part, never the text around it.
TEST_P(RtfReaderOddInput, KeepsTheTextAndSkipsTheRest) {
    QTextDocument body;
    ASSERT_TRUE(RtfReader().read(QByteArray(GetParam().rtf), body));
    EXPECT_EQ(body.toPlainText(), QString::fromUtf8(GetParam().text));
}

// An unknown starred group is dropped whole, while an unknown word inside a plain group loses only
// the word, so A and B remain. With uc1 one character after each unicode code is its fallback and
// is skipped. Negative codes wrap by 65536: -3856 becomes 61680, or F0F0 in hexadecimal, whose
// UTF-8 bytes are EF 83 B0. The letter a in the Symbol font reads as alpha, but b outside that
// group stays b.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderOddInput,
    testing::Values(
        OddInput{"UnknownWordsAndDestinations",
                 "{\\rtf1\\ansi{\\*\\unknowndest secret}\\foo12 A{\\bar B}\\par}", "AB"},
        OddInput{"Cp1250WithoutFontCharset", "{\\rtf1\\ansi\\ansicpg1250 \\'b9\\'9c\\'e6}", "ąść"},
        OddInput{"UnicodeWithFallback", "{\\rtf1\\uc1 \\u321?\\u-3856?x}", "Ł\xEF\x83\xB0x"},
        OddInput{"Nul", "{\\rtf1 a\\u0?b\\u?c\\'00d}", "abcd"},
        OddInput{"EscapedBraces", "{\\rtf1 a\\{b\\}c\\\\}", "a{b}c\\"},
        OddInput{"MissingClosingBraces", "{\\rtf1 {\\b tekst", "tekst"},
        OddInput{"SymbolFont", "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}{\\f1 a}b}", "αb"},
        OddInput{"EmptyFieldShowsItsName", "{\\rtf1{\\field{\\*\\fldinst MERGEFIELD PLIK}}}",
                 "PLIK"}),
    [](const testing::TestParamInfo<OddInput>& row) { return row.param.name; });

// A damaged file's lengths beyond any page are cut to the largest page a word processor
// makes, so that the document still lays out on pages instead of overflowing the layout.
class RtfReaderHugeLengths : public testing::TestWithParam<OddInput> {};

TEST_P(RtfReaderHugeLengths, AreCutSoThatTheDocumentLaysOut) {
    QTextDocument body;
    RtfReader reader;
    ASSERT_TRUE(reader.read(QByteArray(GetParam().rtf), body));
    EXPECT_EQ(body.toPlainText(), QString::fromUtf8(GetParam().text));
    // An A4 page in points. Without a page size the text would not be divided into pages and the
    // page count would say nothing about the layout.
    body.setPageSize(QSizeF(595, 842));
    EXPECT_GE(body.pageCount(), 1);
    EXPECT_GT(body.size().height(), 0);
    // The upper limit is a thousand pages, far more than one letter needs, so it catches only
    // lengths that were not cut.
    EXPECT_LT(body.size().height(), 842.0 * 1000);
    if (reader.page().paperMM) {
        // 31680 twips are 22 inches; at 56.6929 twips per millimetre this is about 558.8 mm. The
        // small addition allows for rounding.
        EXPECT_LE(reader.page().paperMM->width(), 31680 / 56.6929 + 1e-9);
    }
}

// Several lengths do not fit a 32-bit integer or would overflow one when combined: the border
// width is 105200000000, and cell edges at minus and plus 2000000000 lie 4000000000 apart. The
// line breaks around the a in the table cases are the empty blocks before and after the table.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderHugeLengths,
    testing::Values(
        OddInput{
            "CellBorderWidth",
            "{\\rtf1\\trowd\\clbrdrt\\brdrs\\brdrw105200000000\\cellx4000\\intbl a\\cell\\row}",
            "\na\n"},
        OddInput{"IndentsAndSpacing",
                 "{\\rtf1\\li99999999\\fi-99999999\\sb2000000000\\sa2000000000 a\\par}", "a"},
        OddInput{"CellEdges",
                 "{\\rtf1\\trowd\\trleft-2000000000\\cellx2000000000\\intbl a\\cell\\row}",
                 "\na\n"},
        OddInput{"FontSizeAndPaper", "{\\rtf1\\paperw2000000000\\paperh2000000000\\fs2000000000 a}",
                 "a"}),
    [](const testing::TestParamInfo<OddInput>& row) { return row.param.name; });

// Input without an RTF beginning is refused with a message for the user, unlike the damaged RTF
// above, which is still read.
TEST(RtfReader, RefusesWhatIsNotRtf) {
    QTextDocument body;
    const Status result = RtfReader().read("<html>raport</html>", body);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error(), QStringLiteral("To nie jest dokument RTF."));
}

} // namespace
