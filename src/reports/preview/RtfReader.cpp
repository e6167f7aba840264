/*
 * Reads RTF into Qt documents for the body, the header and the footer, and picks up the paper size
 * and orientation on the way. Tokens go one by one to a parser whose current group says where the
 * bytes belong: shown text, a table of fonts or colours, a field's instruction, a picture, or
 * nowhere. Shown text gathers as runs, runs close into paragraphs, and paragraphs go to the
 * story's blocks or through cells into rows. The parser must see the whole input before the
 * documents are built, because its last step adds the paragraphs and cells still open.
 */
#include "reports/preview/RtfReader.h"

#include "base/Cp1250.h"
#include "base/FileErrorText.h"
#include "reports/preview/PageFields.h"
#include "reports/preview/ReportLayoutResolution.h"
#include "reports/preview/RtfStory.h"
#include "reports/preview/RtfTokenizer.h"
#include "reports/text/Markup.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QTextDocument>
#include <algorithm>
#include <array>

namespace lomira {

namespace {

// The longest length a word processor writes, 22 inches in twips (its largest page), and
// its largest font size in half points: a damaged file's lengths beyond them would
// overflow the layout, which then gives a document of no pages.
constexpr int kMaxTwips = 31680;
// 3276 half points are 1638 points; the fs word counts in half points, so fs24 is 12 points.
constexpr int kMaxHalfPoints = 3276;

// Code page 1252 where it differs from Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Bytes below 0x80 are taken as ASCII in each code page. In 1252 the range 0x80 to 0x9F goes
// through the table: 0x93 is index 19, the left double quote U+201C. Whatever is left, also under
// a code page not named here, is read as Latin-1, where the byte is the character number. Symbol
// bytes take that way too and are turned into Greek later, in text().
QString decodeByte(unsigned char byte, int codePage) {
    if (byte < 0x80)
        return QString(QChar(byte));
    if (codePage == 1250)
        return fromCp1250(QByteArray(1, static_cast<char>(byte)));
    if (byte < 0xA0 && codePage == 1252)
        return QString(QChar(kCp1252High[byte - 0x80]));
    return QString(QChar(byte));
}

// Turns the number after fcharset into a code page. The 42 is only a mark that symbolFont() looks
// for, and 0 makes codePage() fall back to the one from ansicpg.
int codePageOfCharset(int charset) {
    switch (charset) {
    case 238:
        return 1250;
    case 0:
        return 1252;
    case 2:
        return 42; // symbol
    default:
        return 0; // the document's code page
    }
}

// One entry of the font table. Code page 0 means that the font names none of its own.
struct FontEntry {
    QString name;
    int codePage = 0;
};

// Character settings in force in a group. The size is in points, the font is a key of m_fonts with
// -1 for none chosen yet, and the colour is an index into m_colors where 0 stands for the default
// colour.
struct CharState {
    int font = -1;
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;
    int vertical = 0; // 1 superscript, -1 subscript
};

// Paragraph settings in force in a group. The lengths are already divided by kTwipsPerUnit, unlike
// those of CellDefinition, which stay in twips until the row ends.
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    bool inTable = false;
    double left = 0;
    double right = 0;
    double first = 0;
    double before = 0;
    double after = 0;
};

// What the bytes of a group are used for. An inner group inherits it, so everything nested in a
// skipped group is skipped as well unless a word in it names another destination.
enum class Destination {
    Text,
    Skip,
    FontTable,
    ColorTable,
    FieldInstruction,
    Picture,
    ShapeProperty
};

// All that an opening brace saves and a closing brace brings back. A setting belongs here if it
// must end with its group; parser members outside it live on past the brace.
struct Group {
    CharState chars;
    ParaState para;
    Destination destination = Destination::Text;
    RtfStory* story = nullptr;
    int unicodeSkip = 1;
    int field = -1; // the field whose group this is in
    bool fieldResult = false;
};

// A field found in the text. Groups refer to it by its index in m_fields, since a pointer would
// not survive the growth of the vector. hasResult turns true once text() receives something inside
// the result.
struct Field {
    QString instruction;
    bool hasResult = false;
};

// A picture while its group is read. The data is either raw image bytes or the hex digits of them,
// sorted out in insertPicture(). The goal size goes before the plain size, and the scales are
// percentages.
struct Picture {
    QByteArray data;
    bool readable = false;
    double width = 0;  // twips
    double height = 0; // twips
    double goalWidth = 0;
    double goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
};

// The shape of one cell as the row definition gives it, in twips. The right edge is a position in
// the row and not a width. The borders are in the order left, top, right, bottom, the same numbers
// that m_border takes.
struct CellDefinition {
    double right = 0;
    std::array<double, 4> borders{};
    bool mergedWithAbove = false;
    bool mergedWithLeft = false;
};

// A story being read: its open paragraph and table row.
struct StoryState {
    RtfParagraph paragraph;
    std::vector<RtfCell> rowCells;
    RtfCell cell;
};

// Reads one RTF text into the stories it is given. It keeps pointers to the stories and a
// reference to the page data, so these must outlive it. The header or footer may be null, and its
// groups are then skipped.
class RtfParser {
public:
    RtfParser(RtfStory& body, RtfStory* header, RtfStory* footer, RtfPageInfo& page)
        : m_header(header)
        , m_footer(footer)
        , m_page(page) {
        m_group.story = &body;
    }

    void parse(const QByteArray& data) {
        RtfTokenizer tokens(data);
        for (RtfToken token = tokens.next(); token.kind != RtfToken::End; token = tokens.next())
            take(token);
        // Groups left open at the end of a cut-off file are closed as if their braces were there,
        // so that a picture or a field without a result in them still gets into the story. This
        // has to come before finishStory(), which takes the last open paragraph.
        while (!m_stack.empty())
            endGroup();
        for (auto it = m_stories.begin(); it != m_stories.end(); ++it)
            finishStory(*it.key(), it.value());
    }

private:
    void take(const RtfToken& token) {
        switch (token.kind) {
        case RtfToken::GroupStart:
            m_stack.push_back(m_group);
            // Stays true only up to the next token, because the star that marks a destination as
            // ignorable counts only right after the opening brace. The return skips the reset at
            // the end.
            m_groupStarted = true;
            return;
        case RtfToken::GroupEnd:
            endGroup();
            return;
        case RtfToken::ControlWord:
            controlWord(token);
            break;
        case RtfToken::ControlSymbol:
            controlSymbol(token.word.at(0));
            break;
        case RtfToken::Text:
            for (const char c : token.word)
                byte(static_cast<unsigned char>(c));
            break;
        case RtfToken::HexByte:
            byte(static_cast<unsigned char>(token.parameter), true);
            break;
        case RtfToken::Binary:
            // Binary data has a meaning only inside a picture, and elsewhere it is dropped.
            if (m_group.destination == Destination::Picture)
                m_picture.data += token.word;
            break;
        case RtfToken::End:
            break;
        }
        m_groupStarted = false;
    }

    void endGroup() {
        if (m_stack.empty())
            return;
        // The outer group is restored before anything is inserted, so a picture or a field name
        // takes the character format and the destination of the text around it, not those of the
        // closed group.
        const Group closing = m_group;
        m_group = m_stack.back();
        m_stack.pop_back();
        // Fallback characters still to be skipped after a Unicode escape do not reach past the end
        // of the group.
        m_skipChars = 0;
        // Groups nested in a picture inherit its destination, so the picture is complete only when
        // the group outside is no longer one.
        if (closing.destination == Destination::Picture &&
            m_group.destination != Destination::Picture)
            insertPicture(closing);
        // The same goes for fields: inner groups carry the same index, and the field ends where
        // the index changes.
        if (closing.field >= 0 && closing.field != m_group.field)
            endField(closing);
        m_groupStarted = false;
    }

    // --- text ---

    void byte(unsigned char c, bool escaped = false) {
        // Drops the substitute characters that follow a Unicode escape for readers that cannot
        // show it. With the default skip of 1, u322 followed by a question mark gives U+0142, and
        // the question mark is lost here. A hex byte counts as one character.
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        switch (m_group.destination) {
        case Destination::Skip:
            return;
        case Destination::Picture:
            if (!escaped)
                m_picture.data += static_cast<char>(c);
            return;
        case Destination::FontTable:
            // The semicolon ends the name of the entry that the last f word opened. Names are
            // decoded in the document's code page, not in the one of the font itself.
            if (c == ';')
                m_fonts[m_fontEntry].name = m_fontName.trimmed();
            else
                m_fontName += decodeByte(c, m_codePage);
            return;
        case Destination::ColorTable:
            // Each semicolon closes one colour, and its place in the list is the number that cf
            // uses. An entry with no components becomes an invalid colour, which charFormat()
            // leaves out. So a lone semicolon followed by red255 and a semicolon makes entry 0 the
            // default colour and entry 1 red; green and blue stay at the 0 they were reset to.
            if (c == ';') {
                m_colors.append(m_colorSet ? m_color : QColor());
                m_color = QColor(0, 0, 0);
                m_colorSet = false;
            }
            return;
        case Destination::FieldInstruction:
            // The index is valid here, since controlWord() chooses this destination only inside a
            // field.
            m_fields[static_cast<std::size_t>(m_group.field)].instruction +=
                decodeByte(c, codePage());
            return;
        case Destination::ShapeProperty:
            m_shapeProperty += QChar(c);
            return;
        case Destination::Text:
            text(decodeByte(c, codePage()));
            return;
        }
    }

    // The charset of the current font goes before the document's code page, so one file can mix
    // bytes of several code pages.
    int codePage() const {
        const auto font = m_fonts.constFind(m_group.chars.font);
        if (font != m_fonts.constEnd() && font->codePage != 0)
            return font->codePage;
        return m_codePage;
    }

    // A font counts as Symbol by its charset or by its name, as a font table may give the name
    // alone.
    bool symbolFont() const {
        const auto font = m_fonts.constFind(m_group.chars.font);
        return font != m_fonts.constEnd() &&
               (font->codePage == 42 || font->name.compare(u"Symbol", Qt::CaseInsensitive) == 0);
    }

    QTextCharFormat charFormat() const {
        QTextCharFormat format;
        const CharState& state = m_group.chars;
        const auto font = m_fonts.constFind(state.font);
        // Symbol-font letters are written as the Greek letters they show, in the text font.
        if (font != m_fonts.constEnd() && !font->name.isEmpty() && !symbolFont())
            format.setFontFamilies({font->name});
        format.setFontPointSize(state.size);
        format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state.italic);
        format.setFontUnderline(state.underline);
        format.setFontStrikeOut(state.strike);
        // Number 0, numbers past the end of the table and entries without components set no
        // foreground, so such text keeps the default colour.
        if (state.color > 0 && state.color < m_colors.size() && m_colors.at(state.color).isValid())
            format.setForeground(m_colors.at(state.color));
        if (state.vertical > 0)
            format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (state.vertical < 0)
            format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        // Text inside a field's result is tagged with the field's name, which is what tells it
        // from typed text later. A field of an unknown kind has an empty name, and its result
        // stays plain text.
        if (m_group.fieldResult) {
            const QString name = fieldName(m_group.field);
            if (!name.isEmpty())
                format.setProperty(kFieldNameProperty, name);
        }
        return format;
    }

    // The common end for decoded bytes, escapes and special characters. Words such as tab or
    // emdash come here without passing byte(), so the destination has to be checked again.
    void text(const QString& piece) {
        if (m_group.destination == Destination::FieldInstruction) {
            m_fields[static_cast<std::size_t>(m_group.field)].instruction += piece;
            return;
        }
        if (m_group.destination != Destination::Text || m_group.story == nullptr)
            return;
        if (m_group.fieldResult)
            m_fields[static_cast<std::size_t>(m_group.field)].hasResult = true;
        // NUL, whether written as a hex byte, a Unicode escape or as it stands, is nothing a
        // document holds, and a saved document would carry it into its file.
        QString shown = symbolFont() ? SymbolFontToUnicode(piece) : piece;
        shown.remove(QChar::Null);
        const QTextCharFormat format = charFormat();
        std::vector<RtfRun>& runs = state().paragraph.runs;
        // Bytes arrive one at a time, so text of an equal format is joined to the last run instead
        // of starting a run for each character. A picture's run is never extended.
        if (!runs.empty() && runs.back().image.isNull() && runs.back().format == format)
            runs.back().text += shown;
        else
            runs.push_back({shown, format, {}, {}});
    }

    // The open paragraph and row of the current story, created at first use. Callers check that
    // the story is not null first.
    StoryState& state() { return m_stories[m_group.story]; }

    // --- paragraphs and tables ---

    QTextBlockFormat blockFormat() const {
        QTextBlockFormat format;
        const ParaState& para = m_group.para;
        format.setAlignment(para.align);
        format.setLeftMargin(para.left);
        format.setRightMargin(para.right);
        format.setTextIndent(para.first);
        format.setTopMargin(para.before);
        format.setBottomMargin(para.after);
        // The break goes to the paragraph that is closed next, and endParagraph() clears the flag
        // after that so that later ones do not get it.
        if (m_pageBreak)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        return format;
    }

    void endParagraph() {
        if (m_group.destination != Destination::Text || m_group.story == nullptr)
            return;
        StoryState& story = state();
        story.paragraph.format = blockFormat();
        story.paragraph.markFormat = charFormat();
        // The paragraph mark takes the character format in force at its end, but it must not count
        // as part of a field whose result ends the paragraph.
        story.paragraph.markFormat.clearProperty(kFieldNameProperty);
        m_pageBreak = false;
        // Paragraphs in a table wait in the open cell, and the others go straight to the story.
        if (m_group.para.inTable)
            story.cell.paragraphs.push_back(std::move(story.paragraph));
        else
            m_group.story->blocks.emplace_back(std::move(story.paragraph));
        story.paragraph = {};
    }

    void endCell() {
        if (m_group.story == nullptr)
            return;
        // The last paragraph of a cell is ended by the cell word and has no par of its own.
        // Setting the flag sends it to the cell even where intbl was left out; otherwise it would
        // land in the story, ahead of its row.
        m_group.para.inTable = true;
        endParagraph();
        StoryState& story = state();
        story.rowCells.push_back(std::move(story.cell));
        story.cell = {};
    }

    // Joins the cells read so far with the definitions from the last trowd. The definitions are
    // kept afterwards, so a following row without its own trowd gets the same widths and frames.
    void endRow() {
        if (m_group.story == nullptr)
            return;
        StoryState& story = state();
        // Text after the last cell word is not dropped but becomes one more cell.
        if (!story.paragraph.runs.empty())
            endCell();
        RtfRow row;
        row.left = m_rowLeft / kTwipsPerUnit;
        row.gap = m_rowGap / kTwipsPerUnit;
        double edge = m_rowLeft;
        for (std::size_t c = 0; c < story.rowCells.size(); ++c) {
            RtfCell cell = std::move(story.rowCells[c]);
            if (c < m_cells.size()) {
                // The width is the distance from the previous right edge. With the row's left at
                // 0, cellx2000 and cellx5000 give 2000 and 3000 twips before the division. An edge
                // that lies left of the one before gives width 0 and not a negative one.
                cell.width = std::max(0.0, m_cells[c].right - edge) / kTwipsPerUnit;
                edge = m_cells[c].right;
                for (std::size_t side = 0; side < 4; ++side)
                    cell.borders[side] = m_cells[c].borders[side] / kTwipsPerUnit;
                cell.mergedWithAbove = m_cells[c].mergedWithAbove;
                cell.mergedWithLeft = m_cells[c].mergedWithLeft;
            } else {
                // A cell beyond the definitions gets one inch, 1440 twips, and no merging or frame
                // from them.
                cell.width = 1440 / kTwipsPerUnit;
            }
            row.cells.push_back(std::move(cell));
        }
        story.rowCells.clear();
        if (!row.cells.empty())
            m_group.story->blocks.emplace_back(std::move(row));
    }

    void finishStory(RtfStory& story, StoryState& open) {
        // Cells whose row word never came have no row to go to, so their paragraphs are added as
        // ordinary ones. They come before the open paragraph to keep the order of the text.
        if (!open.rowCells.empty()) {
            for (RtfCell& cell : open.rowCells)
                for (RtfParagraph& paragraph : cell.paragraphs)
                    story.blocks.emplace_back(std::move(paragraph));
        }
        if (!open.paragraph.runs.empty())
            story.blocks.emplace_back(std::move(open.paragraph));
    }

    // --- fields and pictures ---

    QString fieldName(int field) const {
        if (field < 0)
            return {};
        // The first word of the instruction decides the kind, in any letter case, and the switches
        // after it play no part. PAGE and NUMPAGES keep their names, DATE and TIME become DATA and
        // CZAS, and a merge field gives its second word without the quotes.
        const QStringList words =
            m_fields[static_cast<std::size_t>(field)].instruction.simplified().split(
                u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            return {};
        const QString kind = words.first().toUpper();
        if (kind == u"PAGE" || kind == u"NUMPAGES")
            return kind;
        if (kind == u"DATE")
            return QStringLiteral("DATA");
        if (kind == u"TIME")
            return QStringLiteral("CZAS");
        if (kind == u"MERGEFIELD" && words.size() > 1) {
            QString name = words.at(1);
            name.remove(u'"');
            return name;
        }
        return {};
    }

    void endField(const Group& closing) {
        const Field& field = m_fields[static_cast<std::size_t>(closing.field)];
        // Nothing is added where the result already brought text, or where the group that closes
        // was itself skipped, an instruction or a result.
        if (field.hasResult || closing.destination != Destination::Text || closing.fieldResult)
            return;
        const QString name = fieldName(closing.field);
        if (name.isEmpty())
            return;
        // A field saved without its result shows its name until it is filled.
        Group saved = m_group;
        // text() and charFormat() read the field from the current group, so it is put there for
        // this one call and the group is restored after it. A field with only the instruction PAGE
        // thus shows the word PAGE, tagged as that field.
        m_group.field = closing.field;
        m_group.fieldResult = true;
        text(name);
        m_group = saved;
    }

    void insertPicture(const Group& closing) {
        // The member is emptied at once, so that none of the returns below leaves old data for the
        // next picture.
        Picture picture = std::move(m_picture);
        m_picture = {};
        if (!picture.readable || closing.story == nullptr)
            return;
        QByteArray bytes = picture.data;
        // PNG data starts with 0x89 and JPEG with 0xFF. Neither byte is a hex digit, so any other
        // start means that the picture was written as hex text.
        if (!bytes.isEmpty() && bytes.at(0) != char(0x89) && bytes.at(0) != char(0xFF))
            bytes = QByteArray::fromHex(bytes);
        QImage image;
        if (!image.loadFromData(bytes))
            return;
        double width = picture.goalWidth > 0 ? picture.goalWidth : picture.width;
        double height = picture.goalHeight > 0 ? picture.goalHeight : picture.height;
        // A goal width of 1440 twips at a scale of 50 percent comes to 720 twips, which are then
        // divided into layout units. If width or height is missing, the picture keeps its size in
        // pixels.
        QSizeF size = width > 0 && height > 0
                          ? QSizeF(width * picture.scaleX / 100.0 / kTwipsPerUnit,
                                   height * picture.scaleY / 100.0 / kTwipsPerUnit)
                          : QSizeF(image.size());
        // A picture inside a skipped group ends here. This matters for nonshppict, which holds a
        // second copy of a picture that shppict already gave.
        if (m_group.story == nullptr || m_group.destination != Destination::Text)
            return;
        state().paragraph.runs.push_back({QString(), charFormat(), image, size});
    }

    // --- control words ---

    void destination(Destination kind) { m_group.destination = kind; }

    void story(RtfStory* target) {
        // All kinds of header share one story, and so do all kinds of footer. The first one in the
        // file is kept; a later one, such as headerf after header, is skipped so that their texts
        // do not run together.
        if (target == nullptr || m_stories.contains(target)) {
            destination(Destination::Skip);
            return;
        }
        m_group.story = target;
        m_group.para = {};
        m_group.destination = Destination::Text;
        // Creates the entry even if the group turns out empty, because its presence is what marks
        // the story as already read.
        m_stories[target];
    }

    void controlSymbol(char symbol) {
        switch (symbol) {
        case '*':
            // Only remembered here: the next control word decides whether it knows the destination
            // or skips the group.
            if (m_groupStarted)
                m_ignorable = true;
            return;
        case '~':
            text(QString(QChar(0x00A0)));
            return;
        case '_':
            text(QString(QChar(0x2011)));
            return;
        case '\\':
        case '{':
        case '}':
            byte(static_cast<unsigned char>(symbol));
            return;
        case '\t':
            text(QStringLiteral("\t"));
            return;
        default:
            return;
        }
    }

    // Applies one control word to the current group. The order of the tests matters: words that
    // open a destination come first, then the tables and pictures take all remaining words for
    // themselves, and only what is left changes the document's formatting.
    void controlWord(const RtfToken& token) {
        const QByteArray& w = token.word;
        const int n = token.parameter;
        const int length = std::clamp(n, -kMaxTwips, kMaxTwips);
        // A switch word is on without a number or with any but 0, so b and b1 start bold and b0
        // ends it.
        const bool on = !token.hasParameter || n != 0;
        // The star holds for one word only, so it is taken and cleared before any return.
        const bool ignorable = m_ignorable;
        m_ignorable = false;
        CharState& chars = m_group.chars;
        ParaState& para = m_group.para;

        // Destinations.
        if (w == "fonttbl")
            return destination(Destination::FontTable);
        if (w == "colortbl") {
            m_colors.clear();
            return destination(Destination::ColorTable);
        }
        if (w == "header" || w == "headerl" || w == "headerr" || w == "headerf")
            return story(m_header);
        if (w == "footer" || w == "footerl" || w == "footerr" || w == "footerf")
            return story(m_footer);
        if (w == "field") {
            m_fields.push_back({});
            m_group.field = static_cast<int>(m_fields.size() - 1);
            m_group.fieldResult = false;
            return;
        }
        if (w == "fldinst")
            return destination(m_group.field >= 0 ? Destination::FieldInstruction
                                                  : Destination::Skip);
        if (w == "fldrslt") {
            // The destination is left as inherited, so the result of a field in a skipped group
            // stays skipped.
            m_group.fieldResult = m_group.field >= 0;
            return;
        }
        if (w == "pict") {
            m_picture = {};
            return destination(Destination::Picture);
        }
        // A word processor's picture inside a drawing shape: only the picture
        // of the shape's "pib" property is shown.
        if (w == "shppict" || w == "shp" || w == "shpinst")
            return;
        if (w == "sn") {
            // The name and the value of a shape property are sibling groups, so the name is kept
            // in a member, where the closing brace does not undo it before sv compares it.
            m_shapeProperty.clear();
            return destination(Destination::ShapeProperty);
        }
        if (w == "sv")
            return destination(m_shapeProperty == u"pib" ? Destination::Text : Destination::Skip);
        // The ignorable mark is tested last, after the words known above. A starred fldinst or
        // shppict is therefore still read, while a starred word that is not known hides its whole
        // group.
        if (w == "nonshppict" || w == "info" || w == "stylesheet" || w == "footnote" ||
            w == "object" || w == "pn" || w == "listtable" || w == "listoverridetable" ||
            w == "revtbl" || w == "rsidtbl" || w == "generator" || w == "xmlnstbl" ||
            w == "themedata" || w == "colorschememapping" || w == "latentstyles" ||
            w == "datastore" || w == "bkmkstart" || w == "bkmkend" || ignorable)
            return destination(Destination::Skip);

        // Inside the font table f opens an entry instead of choosing a font, and fcharset belongs
        // to the entry opened last: f1 with fcharset238 makes font 1 use code page 1250.
        if (m_group.destination == Destination::FontTable) {
            if (w == "f") {
                m_fontEntry = n;
                m_fontName.clear();
                m_fonts[n] = {};
            } else if (w == "fcharset") {
                m_fonts[m_fontEntry].codePage = codePageOfCharset(n);
            }
            return;
        }
        if (m_group.destination == Destination::ColorTable) {
            if (w == "red")
                m_color.setRed(n);
            else if (w == "green")
                m_color.setGreen(n);
            else if (w == "blue")
                m_color.setBlue(n);
            m_colorSet = true;
            return;
        }
        if (m_group.destination == Destination::Picture) {
            // Only PNG and JPEG are marked readable; insertPicture() drops a picture of any other
            // kind.
            if (w == "pngblip" || w == "jpegblip")
                m_picture.readable = true;
            else if (w == "picw")
                m_picture.width = length * kTwipsPerUnit; // pixels
            else if (w == "pich")
                m_picture.height = length * kTwipsPerUnit;
            else if (w == "picwgoal")
                m_picture.goalWidth = length;
            else if (w == "pichgoal")
                m_picture.goalHeight = length;
            else if (w == "picscalex")
                m_picture.scaleX = n;
            else if (w == "picscaley")
                m_picture.scaleY = n;
            return;
        }

        // Document.
        if (w == "ansicpg")
            m_codePage = n;
        else if (w == "deff")
            m_defaultFont = n;
        else if (w == "paperw")
            m_paper.setWidth(length / 56.6929);
        else if (w == "paperh")
            m_paper.setHeight(length / 56.6929);
        else if (w == "landscape")
            m_page.landscape = true;
        // Characters.
        else if (w == "plain")
            chars = CharState{m_defaultFont};
        else if (w == "f")
            chars.font = n;
        else if (w == "fs")
            chars.size = token.hasParameter && n > 0 ? std::min(n, kMaxHalfPoints) / 2.0 : 12;
        else if (w == "b")
            chars.bold = on;
        else if (w == "i")
            chars.italic = on;
        else if (w == "ul")
            chars.underline = on;
        else if (w == "ulnone")
            chars.underline = false;
        else if (w == "strike")
            chars.strike = on;
        else if (w == "super")
            chars.vertical = 1;
        else if (w == "sub")
            chars.vertical = -1;
        else if (w == "nosupersub")
            chars.vertical = 0;
        else if (w == "up")
            chars.vertical = on ? 1 : 0;
        else if (w == "dn")
            chars.vertical = on ? -1 : 0;
        else if (w == "cf")
            chars.color = n;
        else if (w == "uc")
            m_group.unicodeSkip = std::max(0, n);
        else if (w == "u") {
            // The parameter is a signed 16-bit number, so characters from 0x8000 up come as
            // negatives: -4096 becomes 61440, which is 0xF000. A character beyond 16 bits comes as
            // two escapes, one for each surrogate, and the halves meet in the same run.
            text(QString(QChar(static_cast<char16_t>(n < 0 ? n + 65536 : n))));
            m_skipChars = m_group.unicodeSkip;
            return;
        }
        // Special characters.
        else if (w == "line")
            text(QString(QChar::LineSeparator));
        else if (w == "tab")
            text(QStringLiteral("\t"));
        else if (w == "emdash")
            text(QString(QChar(0x2014)));
        else if (w == "endash")
            text(QString(QChar(0x2013)));
        else if (w == "bullet")
            text(QString(QChar(0x2022)));
        else if (w == "lquote")
            text(QString(QChar(0x2018)));
        else if (w == "rquote")
            text(QString(QChar(0x2019)));
        else if (w == "ldblquote")
            text(QString(QChar(0x201C)));
        else if (w == "rdblquote")
            text(QString(QChar(0x201D)));
        // Paragraphs.
        else if (w == "par")
            endParagraph();
        else if (w == "page") {
            // An open paragraph is closed before the flag is set, or the break would fall before
            // the text that precedes it. In a text A, page, B the break goes to B.
            if (m_group.destination == Destination::Text && m_group.story != nullptr &&
                !state().paragraph.runs.empty())
                endParagraph();
            m_pageBreak = true;
        } else if (w == "pagebb")
            m_pageBreak = true;
        else if (w == "pard")
            para = ParaState{};
        else if (w == "ql")
            para.align = Qt::AlignLeft;
        else if (w == "qr")
            para.align = Qt::AlignRight;
        else if (w == "qc")
            para.align = Qt::AlignHCenter;
        else if (w == "qj")
            para.align = Qt::AlignJustify;
        else if (w == "li")
            para.left = length / kTwipsPerUnit;
        else if (w == "ri")
            para.right = length / kTwipsPerUnit;
        else if (w == "fi")
            para.first = length / kTwipsPerUnit;
        else if (w == "sb")
            para.before = length / kTwipsPerUnit;
        else if (w == "sa")
            para.after = length / kTwipsPerUnit;
        // Tables.
        else if (w == "intbl")
            para.inTable = true;
        else if (w == "trowd") {
            // A row definition starts from nothing, so no edge, frame or merge of the previous row
            // carries over.
            m_cells.clear();
            m_pendingCell = {};
            m_rowLeft = 0;
            m_rowGap = 0;
            m_border = -1;
        } else if (w == "trleft")
            m_rowLeft = length;
        else if (w == "trgaph")
            m_rowGap = length;
        else if (w == "clbrdrl")
            m_border = 0;
        else if (w == "clbrdrt")
            m_border = 1;
        else if (w == "clbrdrr")
            m_border = 2;
        else if (w == "clbrdrb")
            m_border = 3;
        else if (w == "brdrt" || w == "brdrl" || w == "brdrb" || w == "brdrr" || w == "box")
            m_border = -1; // paragraph frames are not kept
        else if (w == "brdrs" || w == "brdrth" || w == "brdrdb" || w == "brdrdot" ||
                 w == "brdrdash" || w == "brdrsh") {
            // The style gives a width of one layout unit, but only if brdrw has not set one yet.
            // So brdrw30 gives 30 twips whether it stands before or after brdrs.
            if (m_border >= 0 && m_pendingCell.borders[static_cast<std::size_t>(m_border)] == 0)
                m_pendingCell.borders[static_cast<std::size_t>(m_border)] = kTwipsPerUnit;
        } else if (w == "brdrnone" || w == "brdrnil") {
            if (m_border >= 0)
                m_pendingCell.borders[static_cast<std::size_t>(m_border)] = 0;
        } else if (w == "brdrw") {
            // At least one twip, so that a width of 0 does not read as no frame.
            if (m_border >= 0)
                m_pendingCell.borders[static_cast<std::size_t>(m_border)] = std::max(length, 1);
        } else if (w == "clvmrg") {
            m_pendingCell.mergedWithAbove = true;
        } else if (w == "clmrg") {
            m_pendingCell.mergedWithLeft = true;
        } else if (w == "cellx") {
            // The words for a cell's frame and merging come before its cellx, which completes the
            // definition. The next cell then starts empty, and a border word without a side has no
            // effect.
            m_pendingCell.right = length;
            m_cells.push_back(m_pendingCell);
            m_pendingCell = {};
            m_border = -1;
        } else if (w == "cell" || w == "nestcell")
            endCell();
        else if (w == "row" || w == "nestrow")
            endRow();
    }

    RtfStory* m_header;
    RtfStory* m_footer;
    RtfPageInfo& m_page;
    // In millimetres: 1440 / 25.4 is 56.6929 twips to one, so paperw11906 gives about 210. A
    // dimension that the file does not name stays negative.
    QSizeF m_paper;

    // The settings in force now; m_stack holds those of the groups around it.
    Group m_group;
    std::vector<Group> m_stack;
    bool m_groupStarted = false;
    bool m_ignorable = false;
    int m_skipChars = 0;

    // Used until ansicpg names another code page.
    int m_codePage = 1252;
    int m_defaultFont = 0;
    QHash<int, FontEntry> m_fonts;
    int m_fontEntry = 0;
    QString m_fontName;
    QList<QColor> m_colors;
    QColor m_color{0, 0, 0};
    bool m_colorSet = false;

    std::vector<Field> m_fields;
    Picture m_picture;
    QString m_shapeProperty;
    // A page break that waits for the next paragraph to end.
    bool m_pageBreak = false;

    std::vector<CellDefinition> m_cells;
    CellDefinition m_pendingCell;
    int m_border = -1;
    double m_rowLeft = 0;
    double m_rowGap = 0;

    // What is still open in each story. Text of the body may go on after a header group, so every
    // story needs its own open paragraph and row.
    QHash<RtfStory*, StoryState> m_stories;

public:
    QSizeF paper() const { return m_paper; }
};

} // namespace

Status RtfReader::read(const QByteArray& rtf, QTextDocument& body, QTextDocument* header,
                       QTextDocument* footer) {
    // Past this opening no content is reported as an error. A failure here leaves the documents
    // and the page data of an earlier read as they were.
    if (!rtf.trimmed().startsWith("{\\rtf"))
        return Status::failure(QStringLiteral("To nie jest dokument RTF."));
    m_page = {};
    RtfStory bodyStory;
    RtfStory headerStory;
    RtfStory footerStory;
    RtfParser parser(bodyStory, header ? &headerStory : nullptr, footer ? &footerStory : nullptr,
                     m_page);
    parser.parse(rtf);
    // Taken only when both dimensions are positive; otherwise the page data keeps its default
    // paper.
    if (parser.paper().width() > 0 && parser.paper().height() > 0)
        m_page.paperMM = parser.paper();
    BuildStoryDocument(bodyStory, body);
    // A header or footer that was asked for is built even when the file has none, from an empty
    // story.
    if (header != nullptr)
        BuildStoryDocument(headerStory, *header);
    if (footer != nullptr)
        BuildStoryDocument(footerStory, *footer);
    return success();
}

Status RtfReader::readFile(const QString& path, QTextDocument& body, QTextDocument* header,
                           QTextDocument* footer) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::failure(QStringLiteral("Nie można otworzyć pliku %1:\n%2")
                                   .arg(path, FileErrorText(file, FileUse::Reading)));
    const Status result = read(file.readAll(), body, header, footer);
    // read() knows no file name, so the path is put in front of its message here.
    if (!result)
        return Status::failure(QStringLiteral("%1\n%2").arg(path, result.error()));
    return result;
}

} // namespace lomira
