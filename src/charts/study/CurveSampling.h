#pragma once

#include "charts/study/StudyChartContent.h"

#include <QPolygonF>
#include <utility>
#include <vector>

namespace lomira {

// The limits within which a fitted curve or a corridor is drawn, in data units.
struct ObszarKrzywej {
    double xOd = 0;
    double xDo = 0;
    double yOd = 0;
    double yDo = 0;
};

// The fitted curve sampled a hundred times over the x-range `zakresX` of the bottom axis,
// from `obszar.xOd`, as polylines in data units. A straight line is one segment between
// the first and the last sample inside the y limits; any other formula joins neighbouring
// samples that stay inside and breaks where a sample cannot be computed (the hyperbola's
// x = 0 among them), so a curve is never joined across a pole.
std::vector<QPolygonF> ProbkiKrzywej(const std::function<std::optional<double>(double)>& krzywa,
                                     TWariantWzoru wzor, const ObszarKrzywej& obszar,
                                     double zakresX);

// One corridor pair over the left axis' range: the lower line (x − U) and the upper line
// (x + U) at 101 readings from `obszar.yOd` to `obszar.yDo`, keeping the points whose x
// lies within the bottom axis' range.
std::pair<QPolygonF, QPolygonF>
LinieKorytarza(const std::function<std::optional<PunktKorytarza>(double, int)>& korytarz, int m,
               const ObszarKrzywej& obszar);

} // namespace lomira
