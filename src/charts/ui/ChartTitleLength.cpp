/*
 * Shortens a chart title in its editor by its stored length, which can differ from the number of
 * characters shown.
 */
#include "charts/ui/ChartTitleLength.h"

#include "model/ChartTitleLimits.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace lomira {

void KeepChartTitleWithin(QPlainTextEdit& edit, qsizetype limit) {
    const QString text = edit.toPlainText();
    qsizetype excess = StoredChartTitleLength(text) - limit;
    if (excess <= 0)
        return;
    QTextCursor cursor = edit.textCursor();
    qsizetype end = cursor.position();
    if (end == 0)
        end = text.size();
    qsizetype start = end;
    while (excess > 0 && start > 0) {
        --start;
        // A line break counts as two: with 3 too many, "ab" plus a break loses the break and the
        // b.
        excess -= text.at(start) == QLatin1Char('\n') ? 2 : 1;
    }
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    edit.setTextCursor(cursor);
}

} // namespace lomira
