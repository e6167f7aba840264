/*
 * Builds a sample report in a script in one pass: a title and formula lines, then a table filled
 * cell by cell, then a signature line. Each SetReportFont call comes before the lines it is meant
 * for, so the order of calls matters. The table gets its grid and fitted columns before it is
 * handed to the script.
 */
#include "ReportSample.h"

#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

namespace lomira {

void FillSampleReport(ReportScript& script, int tableRows, int tableColumns) {
    script.Clear();
    script.SetReportFont(QStringLiteral("Times New Roman"), 14, fsBold);
    script.ReportCentredLine(QStringLiteral("Krzywa kalibracji – żelazo ogólne"));
    script.SetReportFont(QStringLiteral("Times New Roman"), 11, 0);
    script.ReportLine(
        QStringLiteral("Zależność: Y = a + b·X, współczynnik korelacji r&^2& = 0,9987"));
    script.ReportLine(
        QStringLiteral("Suma kwadratów odchyleń: S = Σ(Y&*i& - Y&*śr&)&^2& = 1,25·10&^-3&"));
    script.ReportLine(QStringLiteral("&gs& = 0,0123 mg/dm&^3& {łączna niepewność}"));
    script.SetReportFont(QStringLiteral("Arial"), 9, fsItalic);
    script.ReportLine(QStringLiteral("Zażółć gęślą jaźń – ZAŻÓŁĆ GĘŚLĄ JAŹŃ"));

    auto font =
        std::make_shared<const ReportFont>(ReportFont{QStringLiteral("Arial"), 9, 0, clBlack});
    // One row more than asked for, to hold the headings.
    auto table = std::make_shared<TMyTable>(tableColumns, tableRows + 1, font);
    table->InsertCellC(1, 1, QStringLiteral("Lp."));
    // The bounds come from table->col, not from the parameter, because the table may hold fewer
    // columns than asked for.
    for (int c = 2; c <= table->col; ++c)
        table->InsertCellC(c, 1, QStringLiteral("X&*%1&").arg(c - 1));
    for (int r = 2; r <= table->row; ++r) {
        table->InsertCellR(1, r, QString::number(r - 1));
        // Row 3, column 4 gets 3 * 4 and the row number padded to two digits: 12,03.
        for (int c = 2; c <= table->col; ++c)
            table->InsertCellR(c, r,
                               QStringLiteral("%1,%2").arg(r * c).arg(r % 100, 2, 10, QChar(u'0')));
    }
    table->Wstaw_typowa_siatke(1);
    for (int c = 1; c <= table->col; ++c)
        table->FitCol(c);
    script.AddCentred(table);
    script.SetReportFont(QStringLiteral("Times New Roman"), 10, 0);
    script.ReportLine(QStringLiteral("Wykonał: Łukasz Źdźbło"));
}

} // namespace lomira
