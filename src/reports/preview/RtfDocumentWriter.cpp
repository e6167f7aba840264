/*
 * Turns a QTextDocument, with an optional header and footer, into one RTF byte string. A single
 * Writer walks the frames, tables, blocks and runs of each text and collects the fonts and colours
 * it meets, so the font and colour tables, which stand first in the output, can be built only
 * after every text has been written. The placements of the header and footer are mapped to the
 * kinds of page that RTF distinguishes, and both texts together decide which section switches are
 * set. Lengths come in as layout units of 1/96 inch and leave as twips.
 */
#include "reports/preview/RtfDocumentWriter.h"

#include "reports/preview/HeaderFooterSettings.h"
#include "reports/preview/PageFields.h"
#include "reports/preview/ReportLayoutResolution.h"
#include "reports/script/RtfText.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <cmath>

namespace lomira {

namespace {

// RTF control words take whole numbers, so values are rounded to the nearest: a 10.5 point font,
// counted in half-points, gives 21.
QByteArray number(double value) {
    return QByteArray::number(std::lround(value));
}

// One unit is 15 twips, so 96 units give 1440, an inch.
QByteArray twips(double units) {
    return number(units * kTwipsPerUnit);
}

QByteArray fieldInstruction(const QString& name) {
    if (name == u"PAGE" || name == u"NUMPAGES")
        return name.toLatin1();
    // The doubled backslash that reaches the file is RTF's escape for one literal backslash, so
    // the field instruction reads \@ followed by the format.
    if (name == u"DATA")
        return "DATE \\\\@ \"dd.MM.yyyy\"";
    if (name == u"CZAS")
        return "TIME \\\\@ \"HH:mm\"";
    return "MERGEFIELD " + RtfEscapedText(name);
}

// The text of a run as RTF: line breaks, tabs and no-break spaces as words.
QByteArray escapedRun(const QString& text) {
    QByteArray out;
    QString plain;
    // Ordinary characters gather in plain and are escaped together; each special character flushes
    // them first, which keeps the order of the text.
    const auto flush = [&] {
        out += RtfEscapedText(plain);
        plain.clear();
    };
    for (const QChar ch : text) {
        if (ch == QChar::LineSeparator || ch == u'\n') {
            flush();
            // The space ends the control word and is swallowed by the reader. The no-break space
            // below is a control symbol, after which a space would show up as text.
            out += "\\line ";
        } else if (ch == u'\t') {
            flush();
            out += "\\tab ";
        } else if (ch == QChar::Nbsp) {
            flush();
            out += "\\~";
        } else {
            plain += ch;
        }
    }
    flush();
    return out;
}

// Holds the font and colour lists shared by all texts of one file. Indices are handed out while
// story() runs and never change, so header, footer and body can refer to the same tables; tables()
// must be called after the last story().
class Writer {
public:
    Writer() {
        m_colors.append(QColor()); // automatic
    }

    QByteArray story(const QTextDocument& document) {
        // Default fonts and image resources are looked up in this document, so it has to be
        // switched before each walk.
        m_document = &document;
        QByteArray out;
        frame(out, *document.rootFrame());
        return out;
    }

    QByteArray tables() const {
        QByteArray out = "{\\fonttbl";
        for (qsizetype i = 0; i < m_fonts.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238 " +
                   RtfEscapedText(m_fonts.at(i)) + ";}";
        out += "}\r\n{\\colortbl;";
        // The lone semicolon after \colortbl is already entry 0, the automatic colour, so the loop
        // starts at 1 to keep positions equal to the indices from colorIndex().
        for (qsizetype i = 1; i < m_colors.size(); ++i) {
            const QColor& c = m_colors.at(i);
            out += "\\red" + QByteArray::number(c.red()) + "\\green" +
                   QByteArray::number(c.green()) + "\\blue" + QByteArray::number(c.blue()) + ";";
        }
        return out + "}\r\n";
    }

private:
    int fontIndex(const QString& family) {
        qsizetype index = m_fonts.indexOf(family);
        if (index < 0) {
            m_fonts.append(family);
            index = m_fonts.size() - 1;
        }
        return static_cast<int>(index);
    }

    int colorIndex(const QColor& color) {
        qsizetype index = m_colors.indexOf(color);
        if (index < 0) {
            m_colors.append(color);
            index = m_colors.size() - 1;
        }
        return static_cast<int>(index);
    }

    QByteArray characterWords(const QTextCharFormat& format) {
        // Attributes the run does not set come from the document's default font.
        const QFont font = format.font().resolve(m_document->defaultFont());
        QString family = format.fontFamilies().toStringList().value(0);
        if (family.isEmpty())
            family = font.family();
        double points = format.fontPointSize();
        // A font sized in pixels has no point size; 16 pixels become 16 * 72 / 96 = 12 points,
        // written as \fs24.
        if (points <= 0)
            points = font.pointSizeF() > 0 ? font.pointSizeF()
                                           : font.pixelSize() * 72.0 / kLayoutUnitsPerInch;
        QByteArray words =
            "\\f" + QByteArray::number(fontIndex(family)) + "\\fs" + number(points * 2);
        if (font.bold())
            words += "\\b";
        if (font.italic())
            words += "\\i";
        if (font.underline())
            words += "\\ul";
        if (font.strikeOut())
            words += "\\strike";
        // Without a foreground no colour word is written, and the preceding \plain leaves the text
        // in the automatic colour.
        if (format.hasProperty(QTextFormat::ForegroundBrush) &&
            format.foreground().style() != Qt::NoBrush)
            words += "\\cf" + QByteArray::number(colorIndex(format.foreground().color()));
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            words += "\\super";
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            words += "\\sub";
        // The space ends the last control word, so text beginning with a letter or digit is not
        // read as part of it.
        return words + ' ';
    }

    // Embeds the image as PNG in hexadecimal. An image that cannot be found in the document's
    // resources yields nothing, and the rest of the paragraph is still written.
    QByteArray picture(const QTextImageFormat& format) {
        const QVariant resource =
            m_document->resource(QTextDocument::ImageResource, QUrl(format.name()));
        const QImage image = resource.value<QImage>();
        if (image.isNull())
            return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // \picw and \pich carry the pixel size, the goal words the size on paper. Without a size
        // in the format one pixel counts as one unit: 200 pixels give 3000 twips.
        const double width = format.width() > 0 ? format.width() : image.width();
        const double height = format.height() > 0 ? format.height() : image.height();
        QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                         QByteArray::number(image.height()) + "\\picwgoal" + twips(width) +
                         "\\pichgoal" + twips(height) + "\r\n";
        const QByteArray hex = png.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128)
            out += hex.mid(i, 128) + "\r\n";
        return out + "}";
    }

    // Writes one paragraph without its end mark, because the caller knows which is due: frame()
    // adds \par, while table() puts \par between paragraphs and \cell after the last.
    void block(QByteArray& out, const QTextBlock& text, bool inTable) {
        const QTextBlockFormat format = text.blockFormat();
        // Resets paragraph and character settings, which is why zero margins and indents can be
        // left out below.
        out += "\\pard\\plain";
        if (inTable)
            out += "\\intbl";
        const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            out += "\\qc";
        else if (align & Qt::AlignJustify)
            out += "\\qj";
        else if (align & (Qt::AlignRight | Qt::AlignTrailing))
            out += "\\qr";
        else
            out += "\\ql";
        if (format.leftMargin() != 0)
            out += "\\li" + twips(format.leftMargin());
        if (format.rightMargin() != 0)
            out += "\\ri" + twips(format.rightMargin());
        if (format.textIndent() != 0)
            out += "\\fi" + twips(format.textIndent());
        if (format.topMargin() != 0)
            out += "\\sb" + twips(format.topMargin());
        if (format.bottomMargin() != 0)
            out += "\\sa" + twips(format.bottomMargin());
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            out += "\\pagebb";
        // The block's own character format gives an empty paragraph its height.
        out += ' ' + characterWords(text.charFormat());
        for (auto it = text.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat chars = fragment.charFormat();
            // An image run's text is just a placeholder character, so the picture is written in
            // its place and the text skipped.
            if (chars.isImageFormat()) {
                out += picture(chars.toImageFormat());
                continue;
            }
            // Each run states its whole format: nothing leaks from the paragraph's.
            const QByteArray run =
                "{\\plain" + characterWords(chars) + escapedRun(fragment.text()) + '}';
            // A field keeps its current text as the result part, which a reader can show until it
            // updates the field.
            const QString field = chars.stringProperty(kFieldNameProperty);
            if (field.isEmpty())
                out += run;
            else
                out += "{\\field{\\*\\fldinst " + fieldInstruction(field) + "}{\\fldrslt " + run +
                       "}}";
        }
        out += "\r\n";
    }

    // A merged cell's text is written once, in its first row and column; the cells it
    // covers are written empty and marked as its continuations.
    void table(QByteArray& out, const QTextTable& table) {
        const QTextTableFormat format = table.format();
        const QList<QTextLength> widths = format.columnWidthConstraints();
        for (int r = 0; r < table.rows(); ++r) {
            out += "\\trowd\\trgaph" + twips(format.cellPadding()) + "\\trleft" +
                   twips(format.leftMargin());
            // \cellx wants the right edge of each cell, not its width, so widths add up from the
            // left margin: with margin 0, columns of 100 and 50 units end at 1500 and 2250 twips.
            double edge = format.leftMargin();
            for (int c = 0; c < table.columns(); ++c) {
                // For a position covered by a merge, cellAt returns the merged cell, whose row()
                // and column() name its first position. Comparing them with r and c tells the
                // start of a merge from its continuation.
                const QTextTableCell cell = table.cellAt(r, c);
                const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                const auto side = [&out](const char* word, double lineWidth,
                                         QTextFrameFormat::BorderStyle style) {
                    // Each visible border style is written as a single line; only the width is
                    // carried over.
                    if (lineWidth > 0 && style != QTextFrameFormat::BorderStyle_None)
                        out += QByteArray(word) + "\\brdrs\\brdrw" + twips(lineWidth);
                };
                if (cell.rowSpan() > 1)
                    out += cell.row() == r ? "\\clvmgf" : "\\clvmrg";
                if (cell.columnSpan() > 1)
                    out += cell.column() == c ? "\\clmgf" : "\\clmrg";
                side("\\clbrdrt", cellFormat.topBorder(), cellFormat.topBorderStyle());
                side("\\clbrdrl", cellFormat.leftBorder(), cellFormat.leftBorderStyle());
                side("\\clbrdrr", cellFormat.rightBorder(), cellFormat.rightBorderStyle());
                side("\\clbrdrb", cellFormat.bottomBorder(), cellFormat.bottomBorderStyle());
                const QTextLength width = widths.value(c);
                // A column without a fixed width is given 96 units, one inch.
                edge += width.type() == QTextLength::FixedLength ? width.rawValue() : 96;
                out += "\\cellx" + twips(edge);
            }
            out += "\r\n";
            for (int c = 0; c < table.columns(); ++c) {
                const QTextTableCell cell = table.cellAt(r, c);
                if (cell.row() == r && cell.column() == c) {
                    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                        if (it.currentBlock().isValid()) {
                            // Paragraphs within a cell are separated, not ended, by \par; one
                            // after the last would add an empty line to the cell.
                            if (!(it.currentBlock() == cell.firstCursorPosition().block()))
                                out += "\\par ";
                            block(out, it.currentBlock(), true);
                        }
                    }
                }
                // Written for covered positions too, so that the number of cells matches the
                // number of \cellx edges declared for the row.
                out += "\\cell ";
            }
            out += "\\row\r\n";
        }
    }

    void frame(QByteArray& out, const QTextFrame& frame) {
        for (QTextFrame::iterator it = frame.begin(); !it.atEnd(); ++it) {
            // The iterator stands on either a child frame or a block. Tables are tested first
            // because a QTextTable is itself a frame and would otherwise be flattened into plain
            // paragraphs.
            if (const auto* child = qobject_cast<const QTextTable*>(it.currentFrame())) {
                table(out, *child);
            } else if (it.currentFrame() != nullptr) {
                // The parameter hides the method of the same name, hence the explicit this.
                this->frame(out, *it.currentFrame());
            } else {
                // Every block ends with a paragraph mark, so an empty last
                // paragraph survives a reading.
                block(out, it.currentBlock(), false);
                out += "\\par\r\n";
            }
        }
    }

    const QTextDocument* m_document = nullptr;
    QStringList m_fonts;
    QList<QColor> m_colors;
};

// True when the text is to appear in the file at all. It also guards the dereference in
// WriteRtfDocument, where a null text ends up with placement ppNone.
bool written(const QTextDocument* text, int placement) {
    return text != nullptr && placement != ppNone && placement != ppNamed;
}

// The pages that RTF tells apart. Placements it cannot name (the last page and
// those that leave it out) go on every page.
bool onFirstPage(int placement) {
    // ppOddPages passes, since page 1 is odd.
    return placement != ppEvenPages && placement != ppNotFirst;
}
bool onLaterOddPages(int placement) {
    return placement != ppEvenPages && placement != ppFirstPage;
}
bool onEvenPages(int placement) {
    return placement != ppOddPages && placement != ppFirstPage;
}

// The section's kinds of header and footer. With a title page (\titlepg) page 1
// shows only \headerf and \footerf; with facing pages (\facingp) the others
// show \headerr or \headerl and never \header.
struct SectionPages {
    bool titlePage = false;
    bool facing = false;
};

// The switches hold for the whole section, so one text that needs a title page or facing pages
// imposes them on the other, and destinations() makes up for it.
SectionPages sectionPages(int headerPlacement, int footerPlacement) {
    SectionPages pages;
    for (const int placement : {headerPlacement, footerPlacement}) {
        pages.titlePage |= placement == ppFirstPage || placement == ppNotFirst;
        pages.facing |= placement == ppOddPages || placement == ppEvenPages;
    }
    return pages;
}

// Every destination of the section that shows on pages the text belongs on,
// so that the first-page or odd-page text of one kind does not take the other
// kind off those pages.
QList<QByteArray> destinations(int placement, bool footer, SectionPages pages) {
    // Example: a header on the first page with a footer on all pages sets titlePage. The header
    // then goes to \headerf alone, and the footer to both \footerf and \footer, as otherwise page
    // 1 would lose it. With an odd-page header instead, facing is set and the footer is written as
    // \footerr and \footerl.
    const QByteArray kind = footer ? "\\footer" : "\\header";
    const bool first = onFirstPage(placement);
    // Without a title page, page 1 is one of the odd pages.
    const bool odd = onLaterOddPages(placement) || (first && !pages.titlePage);
    const bool even = onEvenPages(placement);
    QList<QByteArray> words;
    if (first && pages.titlePage)
        words.append(kind + 'f');
    // Without facing pages no placement tells odd from even, so one destination serves both.
    if (!pages.facing) {
        if (odd || even)
            words.append(kind);
        return words;
    }
    if (odd)
        words.append(kind + 'r');
    if (even)
        words.append(kind + 'l');
    return words;
}

} // namespace

QByteArray WriteRtfDocument(const QTextDocument& body, const QPageLayout& page,
                            const RtfHeaderFooter& decoration) {
    Writer writer;
    // A text that is not written counts as ppNone, so its leftover placement cannot switch on a
    // title page or facing pages for the other.
    const int headerPlacement = written(decoration.header, decoration.headerPlacement)
                                    ? decoration.headerPlacement
                                    : ppNone;
    const int footerPlacement = written(decoration.footer, decoration.footerPlacement)
                                    ? decoration.footerPlacement
                                    : ppNone;
    const SectionPages pages = sectionPages(headerPlacement, footerPlacement);
    QByteArray section;
    const auto add = [&](const QTextDocument* text, int placement, bool footer) {
        if (placement == ppNone)
            return;
        // The text is converted once and repeated in each destination it needs, up to three.
        const QByteArray story = writer.story(*text);
        for (const QByteArray& word : destinations(placement, footer, pages))
            section += '{' + word + ' ' + story + "}\r\n";
    };
    add(decoration.header, headerPlacement, false);
    add(decoration.footer, footerPlacement, true);
    // Converted before the output is started, although it is placed last, because writer.tables()
    // below must already know the body's fonts and colours.
    const QByteArray text = writer.story(body);

    const QSizeF paper = page.fullRect(QPageLayout::Millimeter).size();
    const QMarginsF margins = page.margins(QPageLayout::Millimeter);
    // 1440 twips an inch divided by 25.4 mm; the 210 mm width of A4 becomes 11906.
    const auto mm = [](double millimetres) { return number(millimetres * 56.6929); };
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\r\n" + writer.tables();
    out += "\\paperw" + mm(paper.width()) + "\\paperh" + mm(paper.height()) + "\\margl" +
           mm(margins.left()) + "\\margr" + mm(margins.right()) + "\\margt" + mm(margins.top()) +
           "\\margb" + mm(margins.bottom());
    // The full rectangle already follows the orientation, so width and height are not swapped
    // here.
    if (page.orientation() == QPageLayout::Landscape)
        out += "\\landscape";
    if (pages.facing)
        out += "\\facingp";
    // Makes numbering start at the given value: with 5, the PAGE field on the first sheet shows 5.
    out +=
        "\r\n\\sectd\\pgnstarts" + QByteArray::number(decoration.firstPageNumber) + "\\pgnrestart";
    if (pages.titlePage)
        out += "\\titlepg";
    // Headers and footers belong to the section and have to precede its text; the last brace
    // closes the group opened by \rtf1.
    out += "\r\n" + section + text + "}\r\n";
    return out;
}

} // namespace lomira
