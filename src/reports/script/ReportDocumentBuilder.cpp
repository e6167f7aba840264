/*
 * Replays the tokens of a report script into a QTextDocument. One cursor travels through the whole
 * document: text runs go into the current block, a paragraph token opens the next block, and a
 * table leaves the cursor in the block after it. Tables take two passes, the first fetching the
 * cells to find the column widths, the second filling the Qt table. Page and text-align tokens add
 * nothing to the document.
 */
#include "reports/script/ReportDocumentBuilder.h"

#include "reports/script/MarkupTextInsert.h"
#include "reports/script/ReportMetrics.h"
#include "reports/script/ReportScript.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <vector>

namespace lomira {

namespace {

Qt::Alignment toQtAlignment(TAlignment align) {
    switch (align) {
    case taLeftJustify:
        return Qt::AlignLeft;
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        break;
    }
    // Centring is also the result for a value outside the three enumerators, since the switch has
    // no default.
    return Qt::AlignHCenter;
}

// Alignment belongs to the block, so the last run written into a paragraph decides for the whole
// paragraph. Merging changes nothing else, which keeps the minimum line height that insertTable
// sets before it writes a cell.
void setAlignment(QTextCursor& cursor, TAlignment align) {
    QTextBlockFormat block;
    block.setAlignment(toQtAlignment(align));
    cursor.mergeBlockFormat(block);
}

void insertFormattedText(QTextCursor& cursor, const TFormattedText& ft) {
    setAlignment(cursor, ft.align);
    // A run without a font of its own is written in the default ReportFont, black 10-point Arial.
    InsertMarkupText(cursor, ft.text, MarkupDialect::Report,
                     ReportCharFormat(ft.font ? *ft.font : ReportFont{}));
}

void setCellFrame(QTextTableCellFormat& format, const TFormattedText& ft) {
    const auto side = [&ft](Tborder border, BorderWidthIndex index) -> qreal {
        return ft.hasSide(border) ? ft.borderWidths[index] : 0;
    };
    const auto style = [&ft](Tborder border) {
        return ft.hasSide(border) ? QTextFrameFormat::BorderStyle_Solid
                                  : QTextFrameFormat::BorderStyle_None;
    };
    // A side that is not framed gets width 0 as well as no style, so its stored border width has
    // no effect.
    format.setLeftBorder(side(brLeft, bwLeft));
    format.setTopBorder(side(brTop, bwTop));
    format.setRightBorder(side(brRight, bwRight));
    format.setBottomBorder(side(brBottom, bwBottom));
    format.setLeftBorderStyle(style(brLeft));
    format.setTopBorderStyle(style(brTop));
    format.setRightBorderStyle(style(brRight));
    format.setBottomBorderStyle(style(brBottom));
    format.setBorderBrush(Qt::black);
}

// Half of a cell's left and right frame lines: what collapsed frames take from
// the cell's width in the document, while in RTF they lie on the cell's edges.
qreal frameAllowance(const TFormattedText& ft) {
    const int left = ft.hasSide(brLeft) ? ft.borderWidths[bwLeft] : 0;
    const int right = ft.hasSide(brRight) ? ft.borderWidths[bwRight] : 0;
    // Dividing by 2.0 keeps the half pixel: widths of 1 and 2 give 1.5.
    return (left + right) / 2.0;
}

void insertTable(QTextCursor& cursor, const TTableInfo& info) {
    if (info.col < 1 || info.row < 1)
        return;
    // The cells are kept because the table is created with its column widths, and these depend on
    // the frames of every row.
    std::vector<TFormattedText> cells; // row by row
    cells.reserve(static_cast<std::size_t>(info.col) * static_cast<std::size_t>(info.row));
    std::vector<qreal> allowance(static_cast<std::size_t>(info.col), 0);
    for (int r = 1; r <= info.row; ++r) {
        for (int c = 1; c <= info.col; ++c) {
            // GetCellProc takes the column first and counts from 1, whereas cellAt below takes the
            // row first and counts from 0.
            cells.push_back(info.GetCellProc(c, r));
            qreal& column = allowance[static_cast<std::size_t>(c - 1)];
            // A column has one width for all its rows, so the row with the thickest side frames
            // decides. With allowances of 0.5 and 1.5, a column of 100 becomes 101.5 wide.
            column = std::max(column, frameAllowance(cells.back()));
        }
    }
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellSpacing(0);
    // As in RTF, gaph is the space on either side of a cell's text within its width.
    format.setCellPadding(info.gaph);
    format.setLeftMargin(info.left);
    format.setAlignment(Qt::AlignLeft);
    QList<QTextLength> widths;
    for (int c = 0; c < info.col; ++c) {
        const auto column = static_cast<std::size_t>(c);
        widths.append(
            QTextLength(QTextLength::FixedLength, info.colWidth[column] + allowance[column]));
    }
    format.setColumnWidthConstraints(widths);
    QTextTable* table = cursor.insertTable(info.row, info.col, format);
    // The iterator advances once per cell in the order the first pass stored them, row by row, so
    // both pairs of loops must keep the same nesting.
    auto ft = cells.cbegin();
    for (int r = 0; r < info.row; ++r) {
        for (int c = 0; c < info.col; ++c, ++ft) {
            QTextTableCell cell = table->cellAt(r, c);
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            setCellFrame(cellFormat, *ft);
            cell.setFormat(cellFormat);
            QTextCursor cellCursor = cell.firstCursorPosition();
            if (info.fixedheight) {
                // The row height the RTF gives as \trrh, a height the row keeps at least.
                QTextBlockFormat block;
                // The row height is raised by a tenth and rounded: a defaultheight of 20 gives 22.
                block.setLineHeight(std::lround(info.defaultheight * 1.1L),
                                    QTextBlockFormat::MinimumHeight);
                cellCursor.mergeBlockFormat(block);
            }
            insertFormattedText(cellCursor, *ft);
        }
    }
    // The last position still lies inside the last cell. Moving on one block leaves the table;
    // without it the text that follows would be written into that cell.
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
}

} // namespace

void BuildReportDocument(const ReportScript& script, QTextDocument& document) {
    document.clear();
    document.setDefaultFont(
        ReportQFont(ReportFont{QStringLiteral("Times New Roman"), 10, 0, clBlack}));
    QTextCursor cursor(&document);
    for (const TQRToken& token : script.tokens()) {
        switch (token.Name) {
        case tnCell:
            insertFormattedText(cursor, token.ft);
            break;
        case tnTable:
            insertTable(cursor, *token.table);
            // The pointer is set here, because ReportScript::MakeTable is the only source of table
            // tokens and drops null tables.
            break;
        case tnNewParagraph:
            cursor.insertBlock();
            break;
        case tnNewPage:
        case tnTextAlign:
            break;
        }
    }
}

} // namespace lomira
