/*
 * Tests the report script, which collects lines, cells, symbols and tables, and its two outputs,
 * RTF and a QTextDocument. A report is first written into the script with the font set at that
 * moment. ReportScriptToRtf or BuildReportDocument then turns the collected content into a result,
 * and ShowReport hands both forms to a viewer. The document tests also check the finished layout,
 * since text that fits in RTF must not wrap or shift in the preview.
 */
#include "reports/script/ReportScript.h"

#include "reports/script/ProgramFonts.h"
#include "reports/script/ReportDocumentBuilder.h"
#include "reports/script/ReportScriptRtf.h"
#include "reports/script/ShowReport.h"
#include "reports/script/TMyTable.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <gtest/gtest.h>

namespace lomira {
namespace {

// Cuts away the preamble up to the end of the line that holds the bottom margin, drops the closing
// brace of the document and joins the lines. What is left are the report's own statements, which
// can be compared whole. It relies on a page whose margin is written as \margb560.
QByteArray statements(const QByteArray& document) {
    const qsizetype paper = document.indexOf("\\margb560");
    const qsizetype start = document.indexOf('\n', paper) + 1;
    return document.mid(start, document.size() - start - 1).replace("\r\n", "");
}

TEST(ReportScript, ReportLineKeepsTheFontStateOfItsMoment) {
    ReportScript script;
    script.SetReportFont(QStringLiteral("Times New Roman"), 12, fsBold);
    script.ReportLine(QStringLiteral("Współczynnik a&*0&"));
    script.SetReportFont(QStringLiteral("Arial"), 10, 0);
    script.ReportCentredLine(QStringLiteral("  Tabela 1  "));
    script.ReportRightLine(QStringLiteral("r"));
    // The first line keeps bold Times although Arial was set before writing. RTF counts font sizes
    // in half points, so 12 becomes \fs24, and ó and ł are written as their Windows-1250 bytes.
    // The left line ends with an added blank, while the centred text loses its outer blanks.
    EXPECT_EQ(
        statements(ReportScriptToRtf(script)),
        "\\ql {\\f0 \\fs24 \\b \\i0 \\ul0 \\strike0 \\cf0 Wsp\\'F3\\'B3czynnik a{\\sub 0} }\\par "
        "\\qc {\\f1 \\fs20 \\b0 \\i0 \\ul0 \\strike0 \\cf0 Tabela 1}\\par "
        "\\qr {\\f1 \\fs20 \\b0 \\i0 \\ul0 \\strike0 \\cf0 r}\\par ");
}

TEST(ReportScript, CellsFollowOneAnotherInTheirParagraph) {
    ReportScript script;
    script.SetReportFont(QStringLiteral("Times New Roman"), 10, 0);
    script.ReportThreeCells(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    script.ReportTwoCells(QStringLiteral("d"), QStringLiteral("e"));
    script.ReportSymbol(u'm');
    const QByteArray plain = "{\\f0 \\fs20 \\b0 \\i0 \\ul0 \\strike0 \\cf0 ";
    // Cells carry no \par of their own; it comes after the last one of a group. The symbol m
    // becomes the Greek mu, U+03BC or 956, and the question mark is what readers without Unicode
    // show.
    EXPECT_EQ(statements(ReportScriptToRtf(script)),
              "\\ql " + plain + "a}\\ql " + plain + "b}\\ql " + plain + "c}\\par \\ql " + plain +
                  "d}\\ql " + plain + "e}\\par \\ql " + plain + "\\u956?}");
}

TEST(ReportScript, OwnsTablesAfterTheProducerLetsThemGo) {
    ReportScript script;
    {
        // The test's pointer ends with this block, so the table written afterwards is kept alive
        // by the script alone.
        auto table = std::make_shared<TMyTable>(1, 1, std::make_shared<const ReportFont>());
        table->colWidth[0] = 100;
        table->InsertCellC(1, 1, QStringLiteral("x&^2&"));
        script.ReportTable(table, 5);
    }
    const QByteArray rtf = ReportScriptToRtf(script);
    // The indent of 5 pixels becomes 75 twips, at 15 twips to a pixel.
    EXPECT_TRUE(rtf.contains("\\trleft75")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("x{\\super 2}}\\cell\\row}"));
    script.Clear();
    EXPECT_EQ(script.TokenCount(), 0);
}

TEST(ReportScript, PaperFollowsThePageOrientation) {
    ReportPage page;
    // The orientation is set before the script is constructed from the page.
    page.printer.setOrientation(QPageLayout::Landscape);
    const ReportScript script(page);
    EXPECT_TRUE(ReportScriptToRtf(script).contains("\\landscape"));
}

// The document the preview shows keeps what the RTF writer writes.
TEST(ReportDocument, KeepsScriptsFontsAndTableCells) {
    ReportScript script;
    script.SetReportFont(QStringLiteral("Arial"), 12, fsBold);
    // The markup &* opens a subscript and &^ a superscript, a single & closes them, and &gs&
    // stands for σ.
    script.ReportLine(QStringLiteral("Stężenie C&*śr& = 2,5 mg/dm&^3&, &gs& = 0,1"));
    auto table = std::make_shared<TMyTable>(2, 2, std::make_shared<const ReportFont>());
    table->colWidth = {120, 80};
    table->Wstaw_pelna_siatke();
    table->InsertCellC(1, 1, QStringLiteral("X&*i&"));
    table->InsertCellR(2, 2, QStringLiteral("1,25"));
    table->fixedheight = true;
    table->defaultheight = 30;
    script.ReportTable(table, 0);
    script.ReportLine(QStringLiteral("Koniec"));

    QTextDocument document;
    BuildReportDocument(script, document);

    QTextBlock first = document.firstBlock();
    EXPECT_EQ(first.text(), QStringLiteral("Stężenie Cśr = 2,5 mg/dm3, σ = 0,1 "));
    std::vector<std::pair<QString, QTextCharFormat::VerticalAlignment>> fragments;
    // Qt splits a block into fragments where the character format changes. Comparing the pieces
    // therefore shows exactly where the indices begin and end, and that font, size and weight run
    // through them unchanged.
    for (auto it = first.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        fragments.emplace_back(fragment.text(), fragment.charFormat().verticalAlignment());
        EXPECT_EQ(fragment.charFormat().fontFamilies().toStringList(), QStringList{"Arial"});
        EXPECT_EQ(fragment.charFormat().fontPointSize(), 12);
        EXPECT_EQ(fragment.charFormat().fontWeight(), QFont::Bold);
    }
    const std::vector<std::pair<QString, QTextCharFormat::VerticalAlignment>> expected = {
        {QStringLiteral("Stężenie C"), QTextCharFormat::AlignNormal},
        {QStringLiteral("śr"), QTextCharFormat::AlignSubScript},
        {QStringLiteral(" = 2,5 mg/dm"), QTextCharFormat::AlignNormal},
        {QStringLiteral("3"), QTextCharFormat::AlignSuperScript},
        {QStringLiteral(", σ = 0,1 "), QTextCharFormat::AlignNormal}};
    EXPECT_EQ(fragments, expected);

    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    ASSERT_EQ(frames.size(), 1);
    auto* built = qobject_cast<QTextTable*>(frames.first());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->rows(), 2);
    EXPECT_EQ(built->columns(), 2);
    // Table cells count from 1 in TMyTable and from 0 in the document, so cell 1, 1 is found at 0,
    // 0.
    const QTextTableCell x = built->cellAt(0, 0);
    EXPECT_EQ(x.firstCursorPosition().block().text(), QStringLiteral("Xi"));
    EXPECT_EQ(x.firstCursorPosition().block().blockFormat().alignment(), Qt::AlignHCenter);
    // The outer line of the full grid is 2 wide and the lines between cells are 1. This cell lies
    // on the left edge, so it has one of each.
    EXPECT_EQ(x.format().toTableCellFormat().leftBorder(), 2);
    EXPECT_EQ(x.format().toTableCellFormat().rightBorder(), 1);
    const QTextTableCell value = built->cellAt(1, 1);
    EXPECT_EQ(value.firstCursorPosition().block().text(), QStringLiteral("1,25"));
    EXPECT_EQ(value.firstCursorPosition().block().blockFormat().alignment(), Qt::AlignRight);
    EXPECT_EQ(value.firstCursorPosition().block().blockFormat().lineHeight(), 33);
    // The last ReportLine ends its paragraph, which leaves an empty block at the end. The text is
    // in the block before it.
    EXPECT_EQ(document.lastBlock().text(), QString());
    EXPECT_EQ(document.lastBlock().previous().text(), QStringLiteral("Koniec "));
}

// A column fitted to its widest text keeps that text on one line in the
// document, whatever the frame lines take, as it does in RTF.
TEST(ReportDocument, FittedColumnsDoNotWrap) {
    ReportScript script;
    const auto font =
        std::make_shared<const ReportFont>(ReportFont{QStringLiteral("Arial"), 9, 0, clBlack});
    auto table = std::make_shared<TMyTable>(2, 2, font);
    table->InsertCellC(1, 1, QStringLiteral("Lp."));
    table->InsertCellC(2, 1, QStringLiteral("Stężenie"));
    table->InsertCellR(1, 2, QStringLiteral("12"));
    table->InsertCellR(2, 2, QStringLiteral("0,0125"));
    table->Wstaw_pelna_siatke();
    // The columns are fitted after the texts are in, because the width comes from the widest text
    // present.
    table->FitCol(1);
    table->FitCol(2);
    script.AddCentred(table);
    QTextDocument document;
    BuildReportDocument(script, document);
    // Without a text width the document would not be laid out to the width of the printed page.
    document.setTextWidth(script.PrintableWidth());
    auto* built = qobject_cast<QTextTable*>(document.rootFrame()->childFrames().first());
    ASSERT_NE(built, nullptr);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            const QTextBlock block = built->cellAt(r, c).firstCursorPosition().block();
            // Asking for the rectangle makes Qt lay out the block. Its line count means nothing
            // before that.
            document.documentLayout()->blockBoundingRect(block);
            EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
        }
    }
}

// Reports set in the fixed-width program font write their results in
// columns of blanks; a proportional stand-in for a missing face breaks them.
TEST(ReportDocument, FixedWidthReportFontKeepsColumnsInLine) {
    // Called before the font is used, so that a missing fixed-width face is replaced by another
    // fixed-width one.
    MapFixedWidthFaces();
    ReportScript script;
    script.SetReportFont(ProgramFonts().courier, 9, 0);
    // Six narrow and six wide letters come before the bar. The two bars meet at the same x only if
    // the letters are equally wide.
    script.ReportLine(QStringLiteral("iiiiii|"));
    script.ReportLine(QStringLiteral("WWWWWW|"));
    QTextDocument document;
    BuildReportDocument(script, document);
    document.setTextWidth(script.PrintableWidth());
    QList<qreal> bars;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Blocks without a bar, such as the empty one at the end, are passed over.
        const qsizetype bar = block.text().indexOf(u'|');
        if (bar < 0)
            continue;
        document.documentLayout()->blockBoundingRect(block);
        // Gives the left edge of the bar within its line, which is the width of the six letters
        // before it.
        bars.append(block.layout()->lineAt(0).cursorToX(static_cast<int>(bar)));
    }
    ASSERT_EQ(bars.size(), 2);
    EXPECT_DOUBLE_EQ(bars[0], bars[1]);
}

// Keeps the text, title and RTF of the latest call; a further call would overwrite them.
class RecordingViewer : public ReportViewer {
public:
    void ShowReportDocument(QTextDocument& document, const QByteArray& written) override {
        text = document.toPlainText();
        title = document.metaInformation(QTextDocument::DocumentTitle);
        rtf = written;
    }
    QString text;
    QString title;
    QByteArray rtf;
};

TEST(ShowReport, HandsTheDocumentAndTheRtfToTheViewer) {
    ReportScript script;
    script.ReportLine(QStringLiteral("Wynik Y&*i&"));
    RecordingViewer viewer;
    ShowReport(script, viewer);
    // The newline comes from the empty paragraph that follows the line, and the blank before it is
    // the one ReportLine adds.
    EXPECT_EQ(viewer.text, QStringLiteral("Wynik Yi \n"));
    EXPECT_EQ(viewer.title, QStringLiteral("Raport"));
    // The script can be written a second time here because showing a report leaves its content in
    // place.
    EXPECT_EQ(viewer.rtf, ReportScriptToRtf(script));
    EXPECT_EQ(script.TokenCount(), 2) << "the next report clears the script";
}

} // namespace
} // namespace lomira
