/*
 * Fills a rich-text document in place by one forward search for words that start with "{".
 * FillTemplate sorts each word into a cell already filled, a table marker, the picture field or a
 * plain field, and then moves its start position past what it has just handled. The first table
 * marker met fills the table in one go through fillTable, which records the cells it wrote; the
 * search then runs on through that table and passes over those cells.
 */
#include "reports/templates/TemplateFields.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <set>
#include <utility>

namespace lomira {

namespace {

const QString kTableMark = QStringLiteral("{#");

// Selects from the cell's first to its last position, so a cell of several paragraphs is read
// whole.
QString cellText(QTextTable& table, int row, int col) {
    const QTextTableCell cell = table.cellAt(row, col);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText();
}

void setCellText(QTextTable& table, int row, int col, const QString& text) {
    const QTextTableCell cell = table.cellAt(row, col);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    c.insertText(text);
}

// The cells the table's values went to: a field search passing them skips them.
using FilledCells = std::set<std::pair<int, int>>;

// Looks up a column for each marker, makes room for extra rows, then writes the values downwards
// from the row that holds `first`. A marker found in no cell keeps column -1 and its values are
// left out.
void fillTable(QTextTable& table, const QTextCursor& first, const TemplateTable& content,
               FilledCells& filled) {
    const QTextTableCell firstCell = table.cellAt(first);
    const int r = firstCell.row();
    std::vector<int> columns;
    for (const QString& marker : content.markers) {
        int column = -1;
        for (int row = 0; row < table.rows() && column < 0; ++row)
            for (int col = 0; col < table.columns() && column < 0; ++col)
                if (cellText(table, row, col).contains(marker))
                    column = col;
        columns.push_back(column);
    }
    // The columns have to be known by now, because this takes the first marker out of the table.
    setCellText(table, r, firstCell.column(), QString());
    const int n = static_cast<int>(content.rows.size());
    // With 23 rows and templateRows at 20, three rows go in below row r, and in each of the last
    // two columns the cells of rows r to r + 3 become one.
    if (n > content.templateRows) {
        const int added = n - content.templateRows;
        table.insertRows(r + 1, added);
        for (int col = std::max(0, table.columns() - 2); col < table.columns(); ++col)
            table.mergeCells(r, col, added + 1, 1);
    }
    for (int i = 0; i < n; ++i)
        for (std::size_t m = 0; m < columns.size(); ++m)
            if (columns[m] >= 0 && r + i < table.rows()) {
                setCellText(table, r + i, columns[m], content.rows[static_cast<std::size_t>(i)].value(static_cast<int>(m)));
                filled.insert({r + i, columns[m]});
            }
}

bool inFilledCell(const QTextCursor& found, QTextTable* table, const FilledCells& filled) {
    if (table == nullptr || found.currentTable() != table)
        return false;
    const QTextTableCell cell = table->cellAt(found);
    return filled.count({cell.row(), cell.column()}) != 0;
}

} // namespace

void FillTemplate(QTextDocument& document, const TemplateContent& content) {
    // The search goes paragraph by paragraph, so a word ends at a space, a tab, a no-break space,
    // a U+2028 line break or the paragraph's end.
    static const QRegularExpression field(QStringLiteral("\\{[^ \\t\\x{00A0}\\x{2028}]*"));
    QTextTable* filledTable = nullptr;
    bool tableDone = false;
    FilledCells filled;
    int from = 0;
    for (;;) {
        QTextCursor found = document.find(field, from);
        if (found.isNull())
            return;
        const QString text = found.selectedText();
        if (inFilledCell(found, filledTable, filled)) {
            from = found.selectionEnd();
        } else if (text.contains(kTableMark)) {
            if (!tableDone) {
                // Set before the lookup, so a first marker that is missing or stands outside a
                // table is not looked for again; the "{#" words then stay in the document as they
                // are.
                tableDone = true;
                const QTextCursor first = content.table.markers.isEmpty()
                                              ? QTextCursor()
                                              : document.find(content.table.markers.first());
                filledTable = first.isNull() ? nullptr : first.currentTable();
                if (filledTable != nullptr)
                    fillTable(*filledTable, first, content.table, filled);
            }
            // `found` is a live cursor that follows the edits of fillTable, so its position is
            // read only after them.
            from = std::max(found.position(), found.selectionEnd());
        } else if (!content.pictureField.isEmpty() && text == content.pictureField) {
            QTextCursor paragraph(found.block());
            paragraph.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            paragraph.removeSelectedText();
            if (content.placePicture)
                content.placePicture(paragraph);
            // Read after placePicture, which gets the cursor by reference and may have moved it.
            from = paragraph.position();
        } else {
            // The word reaches to the next blank, so text touching the braces joins the name:
            // "{n}," asks for "n,".
            QString name = text;
            name.remove(name.indexOf(QLatin1Char('{')), 1);
            const qsizetype close = name.indexOf(QLatin1Char('}'));
            if (close >= 0)
                name.remove(close, 1);
            found.insertText(content.fieldValue(name));
            from = found.position();
        }
    }
}

} // namespace lomira
