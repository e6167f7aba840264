#pragma once

#include "base/Result.h"
#include "charts/study/StudyChartContent.h"

#include <vector>

namespace lomira {

class TLomiraV;

// The calibration chart of the study fitted with `wariant`: its points, the fitted curve,
// the information lines and, for the straight-line formulas, the confidence corridor of
// the given pairs at P = 95 %. A failed fit gives the study's error text, one the data led
// into an arithmetic fault `BladDanychRegresji()`.
Result<TrescWykresu> TrescKrzywej(TLomiraV& badanie, TWariantWzoru wariant,
                                  const std::vector<ParaKorytarza>& paryKorytarza,
                                  bool zWartosciami);

// The recovery chart: the concentration found against the amount added, with the curve of
// the study's default formula and the titles of its second chart. Fails as `TrescKrzywej`.
Result<TrescWykresu> TrescOdzysku(TLomiraV& badanie, bool zWartosciami);

// The residuals of the curve of the study's default formula, in per cent of the fitted
// value, at the points whose reading is not 0. Fails when no point departs from the curve.
Result<TrescWykresu> TrescReszt(TLomiraV& badanie);

// The caption of the message that tells why a calibration chart cannot be shown.
QString TytulBleduKrzywej(RodzajWykresu rodzaj);

// The caption a chart's failure `blad` is shown under: "Błąd" for an arithmetic fault of the
// data, the chart's own `tytul` for any other.
QString TytulBleduWykresu(const QString& tytul, const QString& blad);

} // namespace lomira
