#pragma once

#include "reports/script/ReportScript.h"

#include <QStringList>

namespace lomira::test {

// The script as lines of text: the runs of a paragraph joined, a table one
// line a row with its cells between bars.
inline QStringList Lines(const ReportScript& script) {
    QStringList lines;
    QString paragraph;
    for (const TQRToken& token : script.tokens()) {
        if (token.Name == tnCell) {
            paragraph += token.ft.text;
        } else if (token.Name == tnNewParagraph) {
            lines << paragraph;
            paragraph.clear();
        } else if (token.Name == tnTable) {
            for (int r = 1; r <= token.table->row; ++r) {
                QStringList cells;
                for (int c = 1; c <= token.table->col; ++c)
                    cells << token.table->GetCellProc(c, r).text.trimmed();
                lines << QLatin1Char('|') + cells.join(QLatin1Char('|')) + QLatin1Char('|');
            }
        }
    }
    if (!paragraph.isEmpty())
        lines << paragraph;
    return lines;
}

} // namespace lomira::test
