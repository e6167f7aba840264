/*
 * Appends marked-up text and tables directly to a document. The appending methods take a fresh
 * cursor to the document's end, so what links one call to the next is m_format, m_writingSize and
 * the format of the last block. NewRichDocument resets all of these and therefore comes before the
 * writing. RichWriteCell differs in that it writes inside a table made earlier by RichAddTable.
 */
#include "reports/script/RichTextWriter.h"

#include "reports/script/MarkupTextInsert.h"
#include "reports/script/ReportPage.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace lomira {

namespace {

// In points. RichWrite replaces a smaller size by the writing size, which also covers a format
// without any size, for which Qt reports 0.
constexpr int kSmallestSize = 6;

Qt::Alignment toQtAlignment(int align) {
    switch (align) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

void setBlockAlignment(QTextCursor& cursor, int align) {
    // The block's format is read first and set back whole, so properties other than alignment and
    // line height survive.
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(toQtAlignment(align));
    block.setLineHeight(130, QTextBlockFormat::ProportionalHeight);
    cursor.setBlockFormat(block);
}

} // namespace

RichTextWriter::RichTextWriter(QTextDocument& document)
    : m_document(document) {}

void RichTextWriter::NewRichDocument() {
    m_document.clear();
    m_document.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Raport"));
    m_writingSize = 10;
    m_format = QTextCharFormat();
    m_format.setFontPointSize(m_writingSize);
    QTextCursor cursor(&m_document);
    // This also gives the first block its 130 % line height, which later paragraphs inherit
    // because insertBlock copies the current block format.
    setBlockAlignment(cursor, taLeftJustify);
}

void RichTextWriter::RichWrite(const QString& text) {
    if (m_format.fontPointSize() < kSmallestSize)
        m_format.setFontPointSize(m_writingSize);
    QTextCursor cursor(&m_document);
    cursor.movePosition(QTextCursor::End);
    // The text "a", CR, "b" makes two paragraphs. A CR at the end yields an empty last piece,
    // which opens the paragraph that the next call writes into.
    const QStringList paragraphs = text.split(u'\r');
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            const int align = static_cast<int>(cursor.blockFormat().alignment());
            cursor.insertBlock();
            QTextBlockFormat block = cursor.blockFormat();
            block.setAlignment(Qt::Alignment(align));
            cursor.setBlockFormat(block);
        }
        InsertMarkupText(cursor, paragraphs.at(i), MarkupDialect::GridCell, m_format);
    }
}

void RichTextWriter::RichWriteLine(const QString& text) {
    RichWrite(text + u'\r');
}

void RichTextWriter::RichWriteCentredLine(const QString& text) {
    // The order matters. Alignment applies to the last block, so it is set before the text; the
    // line's CR then opens a new block that inherits the centring and has to be set back to the
    // left. Text already standing in the last block is centred along with the new text.
    RichSetAlign(taCenter);
    RichWriteLine(text);
    RichSetAlign(taLeftJustify);
}

void RichTextWriter::RichSetAlign(int align) {
    QTextCursor cursor(&m_document);
    cursor.movePosition(QTextCursor::End);
    setBlockAlignment(cursor, align);
}

void RichTextWriter::RichSetFont(const ReportFont& font) {
    m_format = ReportCharFormat(font);
    // A size of 0 or less keeps the size used so far, while the other properties of the new font
    // still apply.
    if (font.size > 0)
        m_writingSize = font.size;
    else
        m_format.setFontPointSize(m_writingSize);
}

QTextTable* RichTextWriter::RichAddTable(int columns, int rows, TAlignment align, double widthCm,
                                         double pageWidthCm) {
    // Callers have to check for null before passing the table on, since the other table methods
    // take a reference.
    if (columns < 1 || rows < 1)
        return nullptr;
    QTextCursor cursor(&m_document);
    cursor.movePosition(QTextCursor::End);
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(1);
    format.setCellSpacing(0);
    format.setCellPadding(2);
    format.setAlignment(Qt::AlignLeft);
    // A table of 10 cm on a page of 17 cm leaves 7 cm, or 265 pixels, and is indented by 132. A
    // table wider than the page gets no indent.
    if (align == taCenter && widthCm > 0)
        format.setLeftMargin(std::max(0, CmToScreenPixels(pageWidthCm - widthCm) / 2));
    // The document owns the table, so the pointer must not be deleted and is no longer valid once
    // NewRichDocument has cleared the document.
    return cursor.insertTable(rows, columns, format);
}

void RichTextWriter::RichSetColumnWidths(QTextTable& table, const QList<double>& widthsCm) {
    QTextTableFormat format = table.format();
    QList<QTextLength> widths;
    for (const double cm : widthsCm)
        widths.append(QTextLength(QTextLength::FixedLength, CmToScreenPixels(cm)));
    format.setColumnWidthConstraints(widths);
    table.setFormat(format);
}

void RichTextWriter::RichWriteCell(QTextTable& table, int column, int row, const QString& text,
                                   TAlignment align) {
    if (column < 1 || row < 1 || column > table.columns() || row > table.rows())
        return;
    // Column and row change places here and are counted from 0. The last position puts the text
    // after whatever the cell already holds, so repeated calls add to it.
    QTextCursor cursor = table.cellAt(row - 1, column - 1).lastCursorPosition();
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(toQtAlignment(align));
    cursor.setBlockFormat(block);
    InsertMarkupText(cursor, text, MarkupDialect::GridCell, m_format);
}

} // namespace lomira
