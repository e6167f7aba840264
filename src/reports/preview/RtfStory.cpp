/*
 * Turns the collected blocks into Qt rich text in one forward pass. A paragraph goes in at the
 * builder's cursor; a row extends the open table or starts another, and the cursor then moves
 * behind that table. Two pieces of state link the steps: the table a following row may extend, and
 * whether the cursor's block is still unused, so that no blank paragraph slips in. Cell texts are
 * written before cells are merged.
 */
#include "reports/preview/RtfStory.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

namespace lomira {

namespace {

class StoryBuilder {
public:
    explicit StoryBuilder(QTextDocument& document)
        : m_document(document)
        , m_cursor(&document) {}

    // Cells use this too, with their own cursor. With newBlock false the text fills the block that
    // Qt already provides at the start of a document, in a cell or behind a table.
    void paragraph(QTextCursor& cursor, const RtfParagraph& paragraph, bool newBlock) {
        if (newBlock) {
            cursor.insertBlock(paragraph.format, paragraph.markFormat);
        } else {
            cursor.setBlockFormat(paragraph.format);
            cursor.setBlockCharFormat(paragraph.markFormat);
        }
        for (const RtfRun& run : paragraph.runs) {
            if (run.image.isNull()) {
                cursor.insertText(run.text, run.format);
                continue;
            }
            // The running number gives each picture its own resource name; under a shared name a
            // later picture would replace an earlier one.
            const QString name = QStringLiteral("rtfimage://%1").arg(++m_images);
            m_document.addResource(QTextDocument::ImageResource, QUrl(name), run.image);
            QTextImageFormat image;
            image.merge(run.format);
            image.setName(name);
            image.setWidth(run.imageSize.width());
            image.setHeight(run.imageSize.height());
            cursor.insertImage(image);
        }
    }

    void row(const RtfRow& row) {
        const int columns = static_cast<int>(row.cells.size());
        // Only the cell count is compared, so an appended row keeps the indent, gap and widths of
        // the row that opened the table. Successive rows of 3, 3 and 2 cells give a table of two
        // rows, then one of a single row.
        if (m_table != nullptr && m_table->columns() == columns) {
            m_table->appendRows(1);
        } else {
            // The table follows the paragraph the cursor is in.
            QTextTableFormat format;
            format.setBorderCollapse(true);
            format.setBorder(0);
            format.setCellSpacing(0);
            format.setCellPadding(row.gap);
            format.setLeftMargin(row.left);
            QList<QTextLength> widths;
            for (const RtfCell& cell : row.cells)
                widths.append(QTextLength(QTextLength::FixedLength, cell.width));
            format.setColumnWidthConstraints(widths);
            m_table = m_cursor.insertTable(1, columns, format);
        }
        const int r = m_table->rows() - 1;
        for (int c = 0; c < columns; ++c) {
            const RtfCell& source = row.cells[static_cast<std::size_t>(c)];
            QTextTableCell cell = m_table->cellAt(r, c);
            QTextCursor cursor = cell.firstCursorPosition();
            bool first = true;
            for (const RtfParagraph& text : source.paragraphs) {
                paragraph(cursor, text, !first);
                first = false;
            }
            // After the text: Qt keeps a cell's format in the character format of
            // its first block, which the paragraph's mark format would replace.
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            const auto style = [](double width) {
                return width > 0 ? QTextFrameFormat::BorderStyle_Solid
                                 : QTextFrameFormat::BorderStyle_None;
            };
            format.setLeftBorder(source.borders[0]);
            format.setTopBorder(source.borders[1]);
            format.setRightBorder(source.borders[2]);
            format.setBottomBorder(source.borders[3]);
            format.setLeftBorderStyle(style(source.borders[0]));
            format.setTopBorderStyle(style(source.borders[1]));
            format.setRightBorderStyle(style(source.borders[2]));
            format.setBottomBorderStyle(style(source.borders[3]));
            format.setBorderBrush(Qt::black);
            cell.setFormat(format);
        }
        mergeContinuations(row, r);
        // The table's last position lies in its last cell; one block further is the block Qt keeps
        // behind the table.
        m_cursor = m_table->lastCursorPosition();
        m_cursor.movePosition(QTextCursor::NextBlock);
        m_firstBlock = true;
    }

    // The continuations of merged cells, empty as RTF writes them, join the cell left of
    // them in their row, then the cell above them.
    void mergeContinuations(const RtfRow& row, int r) {
        const int columns = static_cast<int>(row.cells.size());
        for (int c = 1; c < columns; ++c) {
            const RtfCell& source = row.cells[static_cast<std::size_t>(c)];
            // A cell continuing both ways is left to the second loop: in a 2 by 2 merge the lower
            // left cell takes over the upper cell's span of 2 columns, which covers the lower
            // right one.
            if (!source.mergedWithLeft || source.mergedWithAbove)
                continue;
            // cellAt gives the cell covering a position, so spans grow from the run's start: if
            // cells 1 and 2 continue cell 0, it spans 2 columns, then 3.
            const QTextTableCell left = m_table->cellAt(r, c - 1);
            m_table->mergeCells(r, left.column(), 1, c - left.column() + 1);
        }
        for (int c = 0; c < columns && r > 0; ++c) {
            const RtfCell& source = row.cells[static_cast<std::size_t>(c)];
            if (!source.mergedWithAbove || m_table->cellAt(r, c).row() != r ||
                m_table->cellAt(r, c).column() != c)
                continue;
            const QTextTableCell above = m_table->cellAt(r - 1, c);
            if (above.column() != c)
                continue;
            // The cell above may itself start further up: from row 0 with r = 2 it now spans 3
            // rows.
            m_table->mergeCells(above.row(), c, r - above.row() + 1, above.columnSpan());
        }
    }

    void build(const RtfStory& story) {
        for (const RtfBlock& block : story.blocks) {
            if (const auto* text = std::get_if<RtfParagraph>(&block)) {
                paragraph(m_cursor, *text, !m_firstBlock);
                m_firstBlock = false;
                m_table = nullptr;
            } else {
                row(std::get<RtfRow>(block));
            }
        }
    }

private:
    QTextDocument& m_document;
    QTextCursor m_cursor;
    // Owned by the document; null after a paragraph, so the next row opens a new table.
    QTextTable* m_table = nullptr;
    bool m_firstBlock = true;
    int m_images = 0;
};

} // namespace

void BuildStoryDocument(const RtfStory& story, QTextDocument& document) {
    document.clear();
    StoryBuilder(document).build(story);
}

} // namespace lomira
