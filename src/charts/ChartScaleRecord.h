#pragma once

namespace lomira {

class TRGraph;
struct TSkalaWykresu;

// The scale a study keeps for one chart, on the left (y) and bottom (x) axes.
// A stored step that is not positive or would give an axis thousands of
// ticks is not taken: the axis keeps its automatic step.
void ApplyChartScale(const TSkalaWykresu& scale, TRGraph& chart);
void StoreChartScale(const TRGraph& chart, TSkalaWykresu& scale);

} // namespace lomira
