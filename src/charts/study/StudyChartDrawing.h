#pragma once

#include "base/Result.h"
#include "charts/study/StudyChartContent.h"

namespace lomira {

class TRGraph;

// Puts a chart's content into the chart component: its series with the marks the chart
// asks for, its extra lines, title, axis titles and information lines. The chart's
// settings file is read after this, so the user's stored styles apply to them.
void WypelnijWykres(TRGraph& rd, const TrescWykresu& tresc);

// What a chart decides over its settings file: the card options (which lines are shown,
// their value labels, title alignment, automatic decimals, dates under the points) and
// the fixed appearance of the "r" card.
void NalozWlasneUstawienia(TRGraph& rd, const TrescWykresu& tresc);

// Computes the axis ranges and records the whole chart: axes, titles, the fitted curve and
// the corridor when `korytarz` asks for it, the series, the extra lines, the grid and the
// values table. A regression chart of fewer than 2 points or a card of at most one is left
// with its clear panel and not ready. A failure names the axes or marks that could not be
// drawn; the rest of the chart is recorded all the same.
Status RysujWykres(TRGraph& rd, const TrescWykresu& tresc, bool korytarz);

} // namespace lomira
