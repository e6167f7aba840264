/*
 * Builds an RTF document in two stages. FormatTextOut, MakeTable and NewParagraph append body
 * statements through add, which packs them into lines, while fontIndex gathers the font names met
 * on the way. SavetoStream then puts the header, the font table and the fixed colour table before
 * that body. The numbers in the body are positions in those tables, so names are only ever
 * appended and the colour order is shared by lookup and output.
 */
#include "reports/script/TRTFFile.h"

#include "reports/script/RtfText.h"

#include <array>
#include <cmath>
#include <vector>

namespace lomira {

namespace {

struct ColorEntry {
    TColor color;
    const char* entry;
};

// TColor holds blue in the high byte and red in the low one, so 0xFF0000 pairs with blue255. The
// position in this array is the number written after \cf, and black has to stay first because
// RtfColorIndex falls back to 0.
constexpr std::array<ColorEntry, 16> kColors = {{
    {0x000000, "\\red0\\green0\\blue0;"},
    {0xFF0000, "\\red0\\green0\\blue255;"},
    {0xFFFF00, "\\red0\\green255\\blue255;"},
    {0x00FF00, "\\red0\\green255\\blue0;"},
    {0xFF00FF, "\\red255\\green0\\blue255;"},
    {0x0000FF, "\\red255\\green0\\blue0;"},
    {0x00FFFF, "\\red255\\green255\\blue0;"},
    {0xFFFFFF, "\\red255\\green255\\blue255;"},
    {0x800000, "\\red0\\green0\\blue128;"},
    {0x808000, "\\red0\\green128\\blue128;"},
    {0x008000, "\\red0\\green128\\blue0;"},
    {0x800080, "\\red128\\green0\\blue128;"},
    {0x000080, "\\red128\\green0\\blue0;"},
    {0x008080, "\\red128\\green128\\blue0;"},
    {0x808080, "\\red128\\green128\\blue128;"},
    {0xC0C0C0, "\\red192\\green192\\blue192;"},
}};

constexpr int kMaxLine = 254;
constexpr int kTwipsPerUnit = 15;

QByteArray number(long long value) {
    return QByteArray::number(value);
}

// Table units as twips.
QByteArray twips(int units) {
    return number(static_cast<long long>(kTwipsPerUnit) * units);
}

QByteArray fontEntry(int index, const QString& name) {
    return "{\\f" + number(index) + "\\fcharset238 " + RtfEscapedText(name) + ";}";
}

// Centring is also the result for a value outside the enumeration.
QByteArrayView alignWord(TAlignment align) {
    switch (align) {
    case taLeftJustify:
        return "\\ql ";
    case taRightJustify:
        return "\\qr ";
    case taCenter:
        break;
    }
    return "\\qc ";
}

// The off forms are written too, so a text states its whole style and inherits none from the
// surrounding group.
QByteArray styleWords(TFontStyles style) {
    QByteArray words;
    words += (style & fsBold) ? "\\b " : "\\b0 ";
    words += (style & fsItalic) ? "\\i " : "\\i0 ";
    words += (style & fsUnderline) ? "\\ul " : "\\ul0 ";
    words += (style & fsStrikeOut) ? "\\strike " : "\\strike0 ";
    return words;
}

// In RTF the border words of a cell come before its \cellx, which closes the definition. rightEdge
// is the distance to the cell's right side, not its width: 100 units give \cellx1500. A cell with
// no side set, or just brPage, yields \cellx alone.
QByteArray cellFrame(const TFormattedText& cell, int rightEdge) {
    struct Side {
        Tborder side;
        BorderWidthIndex width;
        const char* word;
    };
    static constexpr std::array<Side, 4> kSides = {
        {{brTop, bwTop, "\\clbrdrt\\brdrs\\brdrw"},
         {brLeft, bwLeft, "\\clbrdrl\\brdrs\\brdrw"},
         {brRight, bwRight, "\\clbrdrr\\brdrs\\brdrw"},
         {brBottom, bwBottom, "\\clbrdrb\\brdrs\\brdrw"}}};
    // Built by appending only: tables write thousands of these.
    QByteArray statement;
    statement.reserve(120);
    for (const Side& side : kSides) {
        if (cell.hasSide(side.side)) {
            statement.append(side.word);
            statement.append(twips(cell.borderWidths[side.width]));
            statement.append(' ');
        }
    }
    statement.append("\\cellx");
    statement.append(twips(rightEdge));
    return statement;
}

} // namespace

int RtfColorIndex(TColor color) {
    for (std::size_t i = 0; i < kColors.size(); ++i) {
        if (kColors[i].color == color)
            return static_cast<int>(i);
    }
    return 0;
}

// The list starts with one empty line because add reads the last line without testing for an empty
// list.
TRTFFile::TRTFFile()
    : m_fontNames{QStringLiteral("Times New Roman")}
    , m_lines{QByteArray()} {}

// Returns the position of the name, adding it at the end when new, so indices already written into
// the body stay valid.
int TRTFFile::fontIndex(const QString& name) {
    // The exact name: "Arial" must not be taken for "Arial Narrow".
    const qsizetype found = m_fontNames.indexOf(name);
    if (found >= 0)
        return static_cast<int>(found);
    m_fontNames.append(name);
    return static_cast<int>(m_fontNames.size() - 1);
}

// Statements are never split: a line of 250 characters takes one of 4, while one of 5 starts a new
// line. A statement longer than kMaxLine gets a line of its own at full length. RTF readers skip
// the line breaks, so breaking between statements leaves the text unchanged.
void TRTFFile::add(QByteArrayView statement) {
    QByteArray& last = m_lines.back();
    if (last.size() + statement.size() <= kMaxLine) {
        last += statement;
        return;
    }
    QByteArray line;
    line.reserve(std::max<qsizetype>(kMaxLine, statement.size()));
    line += statement;
    m_lines.append(std::move(line));
}

// Alignment belongs to the paragraph and is written before the brace; font, size, style and colour
// stay inside the group and end with it. A null font means the default ReportFont.
void TRTFFile::FormatTextOut(const TFormattedText& ft) {
    const ReportFont font = ft.font ? *ft.font : ReportFont{};
    // Runs and cells mostly share a font: its statements are made once.
    if (!m_lastFont || !(m_lastFont->font == font)) {
        // Building the statements also registers the font name through fontIndex. RTF sizes are in
        // half-points, so size 10 becomes \fs20.
        m_lastFont = FontStatements{font,
                                    {"\\f" + number(fontIndex(font.name)) + ' ',
                                     "\\fs" + number(2LL * font.size) + ' ', styleWords(font.style),
                                     "\\cf" + number(RtfColorIndex(font.color)) + ' '}};
    }
    add(alignWord(ft.align));
    add("{");
    for (const QByteArray& statement : m_lastFont->statements)
        add(statement);
    add(GetRTFText(ft.text));
    add("}");
}

// RTF needs all cell definitions of a row before the first cell's content. Each row therefore
// makes two passes: the first fetches the cells and writes frames and edges, the second writes the
// texts from the kept copies, so GetCellProc runs once per cell.
void TRTFFile::MakeTable(const TTableInfo& table) {
    for (int r = 1; r <= table.row; ++r) {
        add("{\\trowd");
        QByteArray gap("\\trgaph");
        gap.append(twips(table.gaph)).append("\\trleft").append(twips(table.left));
        add(gap);
        // A fixed height gets a tenth added: 20 units become 20 * 15 * 1.1 = 330 twips.
        if (table.fixedheight)
            add("\\trrh" + number(std::lround(table.defaultheight * kTwipsPerUnit * 1.1L)));
        std::vector<TFormattedText> cells;
        cells.reserve(static_cast<std::size_t>(table.col));
        // Edges accumulate from the indent: with left 10 and widths 100 and 50 they are 110 and
        // 160.
        int rightEdge = table.left;
        for (int c = 1; c <= table.col; ++c) {
            cells.push_back(table.GetCellProc(c, r));
            rightEdge += table.colWidth[static_cast<std::size_t>(c - 1)];
            add(cellFrame(cells.back(), rightEdge));
        }
        add("\\intbl");
        for (const TFormattedText& cell : cells) {
            FormatTextOut(cell);
            add("\\cell");
        }
        add("\\row}");
    }
}

void TRTFFile::NewParagraph() {
    add("\\par ");
}

// Changes nothing in the object, so more text can follow and the document can be saved again. The
// font table is written here, not at the start, because its names are known only once the body
// exists. Landscape swaps the paper sizes and adds its own word.
QByteArray TRTFFile::SavetoStream(QPageLayout::Orientation orientation) const {
    const bool landscape = orientation == QPageLayout::Landscape;
    QList<QByteArray> lines;
    // The code page and the character sets are declared so that every word
    // processor reads the Polish letters right.
    lines.append("{\\rtf1\\ansi\\ansicpg1250 \\deff4\\deflang1033");
    lines.append("{\\fonttbl ");
    for (qsizetype i = 0; i < m_fontNames.size(); ++i)
        lines.append(fontEntry(static_cast<int>(i), m_fontNames.at(i)));
    lines.append("}");
    lines.append("{\\colortbl ");
    for (const ColorEntry& entry : kColors)
        lines.append(entry.entry);
    lines.append("}");
    QByteArray paper = "\\paperw" + number(landscape ? 16838 : 11906) + "\\paperh" +
                       number(landscape ? 11906 : 16838) +
                       "\\margl560\\margt400\\margr400\\margb560";
    if (landscape)
        paper += "\\landscape";
    lines.append(paper);
    lines.append(m_lines);
    lines.append("}");
    // Adds up the lines with their CR LF so that the document is allocated once.
    qsizetype size = 0;
    for (const QByteArray& line : lines)
        size += line.size() + 2;
    QByteArray document;
    document.reserve(size);
    for (const QByteArray& line : lines) {
        if (!document.isEmpty())
            document.append("\r\n");
        document.append(line);
    }
    return document;
}

} // namespace lomira
