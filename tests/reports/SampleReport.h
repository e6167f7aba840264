#pragma once

#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

#include <QTextDocument>

namespace lomira::test {

// A report such as a calibration produces: a bold centred title, Polish text,
// a formula with an index and an exponent, a Greek letter, a framed table, and
// as many numbered lines as asked for.
inline void FillSampleReport(ReportScript& script, int lines) {
    script.Clear();
    script.SetReportFont(QStringLiteral("Times New Roman"), 14, fsBold);
    script.ReportCentredLine(QStringLiteral("Raport z obliczeń krzywej"));
    script.SetReportFont(QStringLiteral("Arial"), 10, 0);
    script.ReportLine(QStringLiteral("Zażółć gęślą jaźń: Y&*i& = a + b·X&^2&"));
    script.ReportText(QStringLiteral("Odchylenie "));
    script.ReportSymbol(u's');
    script.ReportLine(QStringLiteral(" = 0,012"));
    auto table = std::make_shared<TMyTable>(2, 3, std::make_shared<const ReportFont>());
    table->InsertCellC(1, 1, QStringLiteral("Stężenie"));
    table->InsertCellC(2, 1, QStringLiteral("Absorbancja"));
    table->InsertCellR(1, 2, QStringLiteral("0,5"));
    table->InsertCellR(2, 2, QStringLiteral("0,123"));
    table->InsertCellR(1, 3, QStringLiteral("1,0"));
    table->InsertCellR(2, 3, QStringLiteral("0,245"));
    table->Wstaw_pelna_siatke();
    table->FitCol(1);
    table->FitCol(2);
    script.ReportTable(table, 20);
    for (int line = 1; line <= lines; ++line)
        script.ReportLine(QStringLiteral("Wiersz wyników %1").arg(line));
}

} // namespace lomira::test
