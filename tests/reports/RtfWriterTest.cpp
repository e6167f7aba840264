/*
 * Pins down the RTF bytes produced from report text, fonts, colours and tables. Text markup is
 * tested directly through GetRTFText; the other tests feed TFormattedText or TMyTable into a
 * TRTFFile and examine what SavetoStream returns. The body helper cuts away the fixed header, so a
 * test can compare just the statements it caused. Expected strings are exact, so a changed blank
 * or a different order of control words fails them.
 */
#include "reports/script/RtfText.h"
#include "reports/script/TMyTable.h"
#include "reports/script/TRTFFile.h"

#include <gtest/gtest.h>

namespace lomira {
namespace {

// The statement lines of a document: everything between the paper line and the
// closing brace, joined.
QByteArray body(const QByteArray& document) {
    QList<QByteArray> lines = document.split('\n');
    // Lines end in CR LF and the split removes the LF, so a remaining CR is chopped here.
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    qsizetype paper = 0;
    while (paper < lines.size() && !lines.at(paper).startsWith("\\paperw"))
        ++paper;
    // Skips everything up to the paper line and leaves out the last line, the closing brace. With
    // 5 lines and the paper line at index 2 this is mid(3, 1), which keeps index 3 alone.
    return lines.mid(paper + 1, lines.size() - paper - 2).join();
}

// Size is in points; the RTF shows it doubled, since \fs counts half points. The font is shared
// and const, so several texts can refer to one object.
std::shared_ptr<const ReportFont> font(const char* name, int size, TFontStyles style = 0,
                                       TColor color = clBlack) {
    return std::make_shared<const ReportFont>(
        ReportFont{QString::fromUtf8(name), size, style, color});
}

struct TextCase {
    const char* name;
    const char* text;
    const char* rtf;
};

class RtfMarkupText : public testing::TestWithParam<TextCase> {};

TEST_P(RtfMarkupText, ConvertsCodesAndEscapesUserText) {
    EXPECT_EQ(GetRTFText(QString::fromUtf8(GetParam().text)), QByteArray(GetParam().rtf));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfMarkupText,
    testing::Values(TextCase{"SubscriptWithTrailingBlank", "X&*i& = ", "X{\\sub i} = "},
                    TextCase{"Superscript", "mg/dm&^3&", "mg/dm{\\super 3}"},
                    TextCase{"DoubledAmpersandStaysInRun", "&*i&&^2&", "{\\sub i&^2}"},
                    TextCase{"NotConvertedWhenFirstCodeIsNotOne", "A && B&^2&", "A && B&^2&"},
                    TextCase{"UnclosedCode", "a&^2", "a2"}, TextCase{"EmptyRun", "a&^&b", "ab"},
                    TextCase{"PolishLetterAsCodePageByte", "ą Ł", "\\'B9 \\'A3"},
                    TextCase{"BracesAndBackslashEscaped", "{uwaga} C:\\dane",
                             "\\{uwaga\\} C:\\\\dane"},
                    TextCase{"EscapedInsideRuns", "x&^{1}&", "x{\\super \\{1\\}}"},
                    TextCase{"GreekLetterAsUnicode", "&gs& = 0,5", "\\u963? = 0,5"},
                    TextCase{"CharacterOutsideCodePage", "√2", "\\u8730?2"}),
    [](const testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

TEST(RtfDocument, ReportRunCarriesItsWholeFontState) {
    TRTFFile rtf;
    TFormattedText ft;
    ft.font = font("Arial", 12, fsBold | fsUnderline, 0x808080);
    ft.text = QStringLiteral("Wynik Y&*i& ");
    rtf.FormatTextOut(ft);
    rtf.NewParagraph();
    // Styles that are off are written out as \i0 and \strike0, so the run takes nothing over from
    // the text before it. Size 12 gives \fs24, and 0x808080 is entry 14 of the colour table,
    // counted from 0.
    EXPECT_EQ(body(rtf.SavetoStream(QPageLayout::Portrait)),
              "\\ql {\\f1 \\fs24 \\b \\i0 \\ul \\strike0 \\cf14 Wynik Y{\\sub i} }\\par ");
}

TEST(RtfDocument, HeaderTablesAndPaperAreFixed) {
    TRTFFile rtf;
    TFormattedText ft;
    ft.align = taCenter;
    // Arial comes twice but must get a single font entry; numbers follow the order of first use,
    // so Arial Narrow is \f2.
    for (const char* name : {"Times New Roman", "Arial", "Arial Narrow", "Arial"}) {
        ft.font = font(name, 10, 0, 0xC0C0C0);
        rtf.FormatTextOut(ft);
    }
    const QByteArray expected =
        "{\\rtf1\\ansi\\ansicpg1250 \\deff4\\deflang1033\r\n"
        "{\\fonttbl \r\n"
        "{\\f0\\fcharset238 Times New Roman;}\r\n"
        "{\\f1\\fcharset238 Arial;}\r\n"
        "{\\f2\\fcharset238 Arial Narrow;}\r\n"
        "}\r\n"
        "{\\colortbl \r\n"
        "\\red0\\green0\\blue0;\r\n"
        "\\red0\\green0\\blue255;\r\n"
        "\\red0\\green255\\blue255;\r\n"
        "\\red0\\green255\\blue0;\r\n"
        "\\red255\\green0\\blue255;\r\n"
        "\\red255\\green0\\blue0;\r\n"
        "\\red255\\green255\\blue0;\r\n"
        "\\red255\\green255\\blue255;\r\n"
        "\\red0\\green0\\blue128;\r\n"
        "\\red0\\green128\\blue128;\r\n"
        "\\red0\\green128\\blue0;\r\n"
        "\\red128\\green0\\blue128;\r\n"
        "\\red128\\green0\\blue0;\r\n"
        "\\red128\\green128\\blue0;\r\n"
        "\\red128\\green128\\blue128;\r\n"
        "\\red192\\green192\\blue192;\r\n"
        "}\r\n"
        "\\paperw11906\\paperh16838\\margl560\\margt400\\margr400\\margb560\r\n";
    const QByteArray document = rtf.SavetoStream(QPageLayout::Portrait);
    EXPECT_TRUE(document.startsWith(expected)) << document.constData();
    EXPECT_TRUE(document.endsWith("\r\n}"));
    // The texts are empty, yet the run's group with its font state is still written. Colour
    // 0xC0C0C0 is the last entry, 15.
    EXPECT_TRUE(body(document).startsWith("\\qc {\\f0 \\fs20 \\b0 \\i0 \\ul0 \\strike0 \\cf15 }"));
    EXPECT_TRUE(body(document).contains("{\\f2 "));
}

// Landscape swaps paper width and height and adds \landscape, but the margins stay as in portrait.
TEST(RtfDocument, LandscapePaperLine) {
    const QByteArray document = TRTFFile().SavetoStream(QPageLayout::Landscape);
    EXPECT_TRUE(document.contains(
        "\r\n\\paperw16838\\paperh11906\\margl560\\margt400\\margr400\\margb560\\landscape\r\n"));
}

TEST(RtfDocument, ColoursOutsideTheTableAreBlack) {
    // TColor keeps red in its lowest byte, so 0x0000FF is red, entry 5, and not blue. A colour
    // missing from the table falls back to entry 0.
    EXPECT_EQ(RtfColorIndex(0x0000FF), 5);
    EXPECT_EQ(RtfColorIndex(0x123456), 0);
}

// Statements are gathered into lines of at most 255 characters. One of 300 cannot fit, so it gets
// a line to itself and is not cut, which would break the text.
TEST(RtfDocument, LongStatementStandsAloneOnItsLine) {
    TRTFFile rtf;
    rtf.NewParagraph();
    TFormattedText ft;
    ft.font = font("Times New Roman", 10);
    ft.text = QString(300, u'x');
    rtf.FormatTextOut(ft);
    const QList<QByteArray> lines = rtf.SavetoStream(QPageLayout::Portrait).split('\n');
    // Splitting at LF leaves the CR on the line, so the expected line includes it.
    EXPECT_TRUE(lines.contains(QString(300, u'x').toLatin1() + '\r'));
    for (const QByteArray& line : lines) {
        if (!line.startsWith('x')) {
            EXPECT_LE(line.size(), 255);
        }
    }
}

TEST(RtfTable, TwoCellRowWithFramesAndFixedHeight) {
    auto cellFont = font("Times New Roman", 10);
    TMyTable table(2, 1, cellFont);
    table.colWidth[0] = 100;
    table.colWidth[1] = 200;
    table.left = 10;
    table.fixedheight = true;
    table.defaultheight = 20;
    table.InsertCellL(1, 1, QStringLiteral("a"));
    table.InsertCellR(2, 1, QStringLiteral("b"));
    TRTFFile rtf;
    rtf.MakeTable(table);
    EXPECT_EQ(
        body(rtf.SavetoStream(QPageLayout::Portrait)),
        "{\\trowd\\trgaph15\\trleft150\\trrh330"
        "\\clbrdrt\\brdrs\\brdrw30 \\clbrdrl\\brdrs\\brdrw30 \\clbrdrb\\brdrs\\brdrw30 \\cellx1650"
        "\\clbrdrt\\brdrs\\brdrw30 \\clbrdrr\\brdrs\\brdrw30 \\clbrdrb\\brdrs\\brdrw30 \\cellx4650"
        "\\intbl"
        "\\ql {\\f0 \\fs20 \\b0 \\i0 \\ul0 \\strike0 \\cf0 a}\\cell"
        "\\qr {\\f0 \\fs20 \\b0 \\i0 \\ul0 \\strike0 \\cf0 b}\\cell"
        "\\row}");
}

} // namespace
} // namespace lomira
