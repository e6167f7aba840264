#pragma once

#include "reports/script/ReportFont.h"

#include <QTextCharFormat>

class QTextDocument;
class QTextTable;

namespace lomira {

// Writes marked-up text straight into a rich-text document, for documents that
// are not made from the report script (summaries of substances and cards, the
// "r" card, page headers). Markup is read the grid way: "&@" is not a code and
// "˙" and "•" are not shown.
class RichTextWriter {
public:
    explicit RichTextWriter(QTextDocument& document);

    // Empties the document: 10-point writing, automatic colour, line height
    // 130 %, left alignment, title "Raport".
    void NewRichDocument();
    // The text at the end of the document; every CR ends a paragraph.
    void RichWrite(const QString& text);
    void RichWriteLine(const QString& text);
    void RichWriteCentredLine(const QString& text);
    // 0 left, 1 right, 2 centre.
    void RichSetAlign(int align);
    void RichSetFont(const ReportFont& font);
    // A table after the text; centred with a width (cm) it is indented by half
    // of what the page width (cm) leaves.
    QTextTable* RichAddTable(int columns, int rows, TAlignment align, double widthCm,
                             double pageWidthCm);
    // Column widths in centimetres.
    void RichSetColumnWidths(QTextTable& table, const QList<double>& widthsCm);
    // A text in cell (column, row), both counted from 1; a missing cell is skipped.
    void RichWriteCell(QTextTable& table, int column, int row, const QString& text,
                       TAlignment align);

private:
    QTextDocument& m_document;
    QTextCharFormat m_format;
    int m_writingSize = 10;
};

} // namespace lomira
