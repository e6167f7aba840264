/*
 * Fixes the chart dialect for the shared parser, so drawn runs and measured text agree.
 */
#include "charts/ChartMarkup.h"

namespace lomira {

std::vector<MarkupRun> ParseChartMarkup(const QString& text) {
    return ParseMarkup(text, MarkupDialect::Chart);
}

QString ChartMarkupPlainText(const QString& text) {
    return MarkupPlainText(text, MarkupDialect::Chart);
}

} // namespace lomira
