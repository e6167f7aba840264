/*
 * Keeps the cells in one vector, column after column, while column widths sit in the inherited
 * colWidth array and start at 0. The constructor sets the size, the blank texts and the outer
 * frame; later calls replace texts and fonts or change border bits. The fitting methods measure
 * the texts and fonts present at that moment, so they belong after the cells are filled. Output
 * code reads copies through GetCellProc. The cell index depends on row, and the vector holds col
 * times row cells, so the three have to change together, as they do in DelCol.
 */
#include "reports/script/TMyTable.h"

#include "base/RoundToInt.h"
#include "reports/script/ReportMetrics.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>

namespace lomira {

namespace {

// Stands in for a missing font in FitCol. One object with a fixed address lets that method compare
// font pointers, so consecutive cells without a font reuse the same metrics.
const ReportFont kNoFont;

} // namespace

// Sizes outside the range are clamped, so a negative count gives an empty table. The frame is
// added cell by cell: in a table of 3 columns and 2 rows, cell (1, 1) gets top and left at width
// 2, while (2, 1) gets just the top.
TMyTable::TMyTable(int Acol, int Arow, std::shared_ptr<const ReportFont> font) {
    col = std::clamp(Acol, 0, kMaxTableColumns);
    row = std::clamp(Arow, 0, kMaxTableRows);
    gaph = 1;
    scaleHeight = 13;
    classnr = 2;
    TFormattedText blank;
    blank.text = QStringLiteral(" ");
    blank.font = std::move(font);
    blank.borders = BorderBit(brPage);
    m_cells.assign(static_cast<std::size_t>(col) * static_cast<std::size_t>(row), blank);
    for (int c = 1; c <= col; ++c) {
        for (int r = 1; r <= row; ++r) {
            TFormattedText& ft = cell(c, r);
            if (r == 1) {
                ft.borders |= BorderBit(brTop);
                ft.borderWidths[bwTop] = 2;
            }
            if (r == row) {
                ft.borders |= BorderBit(brBottom);
                ft.borderWidths[bwBottom] = 2;
            }
            if (c == 1) {
                ft.borders |= BorderBit(brLeft);
                ft.borderWidths[bwLeft] = 2;
            }
            if (c == col) {
                ft.borders |= BorderBit(brRight);
                ft.borderWidths[bwRight] = 2;
            }
        }
    }
}

// Does no range check, so callers test the position first or loop within col and row. With 3 rows,
// cell (2, 1) is at index (2 - 1) * 3 + 0 = 3, right after the first column.
TFormattedText& TMyTable::cell(int c, int r) {
    return m_cells[static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(row) +
                   static_cast<std::size_t>(r - 1)];
}

const TFormattedText& TMyTable::cell(int c, int r) const {
    return m_cells[static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(row) +
                   static_cast<std::size_t>(r - 1)];
}

// Returns a copy with the background forced to white, whatever colour the cell holds; a position
// outside the table gets the base class's empty cell.
TFormattedText TMyTable::GetCellProc(int c, int r) const {
    if (!contains(c, r))
        return TTableInfo::GetCellProc(c, r);
    TFormattedText ft = cell(c, r);
    ft.color = clWhite;
    return ft;
}

void TMyTable::InsertCell(int c, int r, const QString& t, TAlignment al) {
    if (!contains(c, r))
        return;
    cell(c, r).text = t;
    cell(c, r).align = al;
}

// Each text is range-checked by itself, so when r is the last row the first text is stored and the
// second is dropped.
void TMyTable::Insert2RC(int c, int r, const QString& t1, const QString& t2) {
    InsertCellC(c, r, t1);
    InsertCellC(c, r + 1, t2);
}

void TMyTable::Insert3RC(int c, int r, const QString& t1, const QString& t2, const QString& t3) {
    Insert2RC(c, r, t1, t2);
    InsertCellC(c, r + 2, t3);
}

void TMyTable::InsFCell(int c, int r, const QString& t, TAlignment al,
                        std::shared_ptr<const ReportFont> font) {
    if (!contains(c, r))
        return;
    InsertCell(c, r, t, al);
    cell(c, r).font = std::move(font);
}

void TMyTable::Wypeln_fontem(const std::shared_ptr<const ReportFont>& font) {
    for (TFormattedText& ft : m_cells)
        ft.font = font;
}

// A heading count outside 1..row draws no heading line; the line under the last row comes
// regardless.
void TMyTable::Wstaw_typowa_siatke(int ile_nagl) {
    for (int c = 1; c <= col; ++c) {
        for (int r = 1; r <= row; ++r) {
            TFormattedText& ft = cell(c, r);
            ft.borders |= BorderBit(brLeft) | BorderBit(brRight);
            if (r == ile_nagl || r == row)
                ft.borders |= BorderBit(brBottom);
        }
    }
}

// Assigns instead of adding, so earlier sides and the brPage bit are replaced. The widths stay,
// and the outer frame keeps its 2.
void TMyTable::Wstaw_pelna_siatke() {
    for (TFormattedText& ft : m_cells)
        ft.borders = kAllFrameSides;
}

void TMyTable::Ustaw_bez_linii() {
    for (TFormattedText& ft : m_cells)
        ft.borders = 0;
}

void TMyTable::LineBelow(int r) {
    if (r < 1 || r > row)
        return;
    for (int c = 1; c <= col; ++c)
        cell(c, r).borders |= BorderBit(brBottom);
}

void TMyTable::Cienkie_linie() {
    for (TFormattedText& ft : m_cells)
        ft.borderWidths = {1, 1, 1, 1};
}

// The height is one and a half times the width of "W" plus 1: a width of 9 gives (9 + 1) * 1.5 =
// 15. A cell without a font is measured in the default one.
void TMyTable::SetRowHeight(int arow) {
    if (!contains(1, arow))
        return;
    const TFormattedText& ft = cell(1, arow);
    const int w = ReportTextWidth(ft.font ? *ft.font : ReportFont{}, QStringLiteral("W"));
    defaultheight = roundToInt((w + 1) * 150.0L / 100.0L);
    fixedheight = true;
}

// Each advance is rounded and gets 1 added before the tenth on top: a widest text of 40.3 becomes
// 41, then 45.1, stored as 45. A table without rows gives width 0.
void TMyTable::FitCol(int c) {
    if (c < 1 || c > col)
        return;
    // Cells of a column mostly share one font: its metrics are made once.
    const ReportFont* measured = nullptr;
    std::optional<QFontMetricsF> metrics;
    long double widest = 0;
    for (int r = 1; r <= row; ++r) {
        const TFormattedText& ft = cell(c, r);
        const ReportFont* font = ft.font ? ft.font.get() : &kNoFont;
        if (!metrics || font != measured) {
            metrics.emplace(ReportQFont(*font));
            measured = font;
        }
        // The raw text, codes included, errs on the wide side.
        widest = std::max(
            widest, std::round(static_cast<long double>(metrics->horizontalAdvance(ft.text))) + 1);
    }
    colWidth[static_cast<std::size_t>(c - 1)] = roundToInt(1.1L * widest);
}

// The factor applies to the freshly fitted width, not to the earlier one, so repeated calls don't
// accumulate.
void TMyTable::FitColEx(int c, double mnozn) {
    if (c < 1 || c > col)
        return;
    FitCol(c);
    int& width = colWidth[static_cast<std::size_t>(c - 1)];
    width = roundToInt(static_cast<long double>(width) * mnozn);
}

// Scales the whole array, including entries past col, and builds on the current widths, so
// repeated calls do accumulate.
void TMyTable::MnozSzerKol(double mn) {
    for (int& width : colWidth)
        width = roundToInt(static_cast<long double>(width) * mn);
}

// With widths 100, 50, 50 and column 1 removed, the total is 200 and 100 remains, so each
// remaining column becomes 50 * 200 / 100 = 100. Columns to the left of c keep their width, and
// rounding can shift the total slightly.
void TMyTable::DelCol(int c, bool adjustwidth) {
    if (c < 1 || c > col)
        return;
    const long double removed = colWidth[static_cast<std::size_t>(c - 1)];
    const long double total = Szerokosc_tabeli();
    // A table whose width is all in the removed column has nothing to widen.
    const bool widen = adjustwidth && total - removed > 0;
    for (int k = c + 1; k <= col; ++k) {
        const int width = colWidth[static_cast<std::size_t>(k - 1)];
        colWidth[static_cast<std::size_t>(k - 2)] =
            widen ? roundToInt(width * total / (total - removed)) : width;
    }
    // The freed last entry is cleared while col still has its old value. The cells of one column
    // are contiguous, so a single erase of row elements removes them; col drops last.
    colWidth[static_cast<std::size_t>(col - 1)] = 0;
    const auto first = m_cells.begin() + static_cast<std::ptrdiff_t>(c - 1) * row;
    m_cells.erase(first, first + row);
    --col;
}

} // namespace lomira
