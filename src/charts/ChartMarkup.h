#pragma once

#include "reports/text/Markup.h"

#include <QString>
#include <vector>

namespace lomira {

// Formatting codes inside chart texts: the shared markup (reports/text/Markup.h)
// read the chart's way, with all four codes "&^", "&*", "&g" and "&@"; any other
// "&" (also "&&") is not a code on charts and is simply removed.

// The runs of a marked-up text in order; empty runs are left out.
std::vector<MarkupRun> ParseChartMarkup(const QString& text);

// The code-free text used to measure widths for alignment: the texts of all
// runs joined, i.e. the codes, their closing "&" and every other "&" removed.
// (Deleting the two-character codes blindly would also eat a plain "g" that
// follows a closing "&", as in "&gm&g/l".)
QString ChartMarkupPlainText(const QString& text);

} // namespace lomira
