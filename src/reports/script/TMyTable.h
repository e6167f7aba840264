#pragma once

#include "reports/script/TTableInfo.h"

#include <vector>

namespace lomira {

// The result table: up to 32 columns × 2000 rows of formatted cells with their
// own frames, fonts and alignment. Columns c and rows r count from 1; a method
// that addresses one cell outside the table does nothing.
class TMyTable : public TPierwTabela {
public:
    // Columns and rows are capped at 32 and 2000. Every cell: text " ", the given
    // font, left-aligned, all frame widths 1; the outer frame is drawn 2 wide.
    TMyTable(int Acol, int Arow, std::shared_ptr<const ReportFont> font);

    TFormattedText GetCellProc(int c, int r) const override;

    void InsertCell(int c, int r, const QString& t, TAlignment al);
    void InsertCellL(int c, int r, const QString& t) { InsertCell(c, r, t, taLeftJustify); }
    void InsertCellR(int c, int r, const QString& t) { InsertCell(c, r, t, taRightJustify); }
    void InsertCellC(int c, int r, const QString& t) { InsertCell(c, r, t, taCenter); }
    // Texts centred in rows r, r + 1 (and r + 2).
    void Insert2RC(int c, int r, const QString& t1, const QString& t2);
    void Insert3RC(int c, int r, const QString& t1, const QString& t2, const QString& t3);
    void InsFCell(int c, int r, const QString& t, TAlignment al,
                  std::shared_ptr<const ReportFont> font);
    void Wypeln_fontem(const std::shared_ptr<const ReportFont>& font);

    // Inner vertical lines everywhere, horizontal lines under row ile_nagl
    // (the heading) and under the last row; sides are added to what cells have.
    void Wstaw_typowa_siatke(int ile_nagl);
    void Wstaw_pelna_siatke();
    void Ustaw_bez_linii();
    void LineBelow(int r);
    void Cienkie_linie();

    // Fixed height of every row from the width of "W" in the font of cell (1, arow).
    void SetRowHeight(int arow);
    // Column width from the widest raw text of the column, 10 % added.
    void FitCol(int c);
    void FitColEx(int c, double mnozn);
    void MnozSzerKol(double mn);
    // Removes column c; with adjustwidth the columns right of it widen so that
    // the table keeps its width.
    void DelCol(int c, bool adjustwidth);

private:
    bool contains(int c, int r) const { return c >= 1 && c <= col && r >= 1 && r <= row; }
    TFormattedText& cell(int c, int r);
    const TFormattedText& cell(int c, int r) const;

    std::vector<TFormattedText> m_cells; // column-major, row per column
};

} // namespace lomira
