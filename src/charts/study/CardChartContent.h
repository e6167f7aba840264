#pragma once

#include "base/Result.h"
#include "cards/CardOptions.h"
#include "charts/study/StudyChartContent.h"
#include "model/StudyEnums.h"

#include <vector>

namespace lomira {

class TLomiraV;

// The mean card of any card type, computed first: the card's values (of the current range
// for an analytical-range card) and those of the compared cards, the centre line and the
// limit lines at 1, 2 and 3 SD as the study's or the program's chart options ask.
Result<TrescWykresu> TrescKarty(TLomiraV& karta, const OpcjeKart& opcje,
                                const std::vector<const TLomiraV*>& porownywane, bool zWartosciami);

// The range card of a repeated-samples card: the ranges (in per cent when the card shows
// relative ranges) with the card's range limit lines.
Result<TrescWykresu> TrescRozstepu(TLomiraV& karta, const OpcjeKart& opcje, bool zWartosciami);

// The CUSUM of a card of more than two measurements, of `zakres` for an analytical-range
// card, with its own scale.
Result<TrescWykresu> TrescCusum(TLomiraV& karta, const OpcjeKart& opcje, TZakresy zakres,
                                bool zWartosciami);

// The "r" card of the repeated-samples report: the ranges with the limit lines and the
// warning line at 2·√2 / 1.128 of the mean relative range.
Result<TrescWykresu> TrescKartyR(TLomiraV& karta, const OpcjeKart& opcje);

// The CUSUM's own left axis for cumulative sums within [smin, smax].
SkalowanieOsi SkalaCusum(double smin, double smax);

// The step of the point numbers along a card's bottom axis: every number on a card of up to
// 25 points, on a longer one the least round step that keeps at most 25, so they stay apart.
double KrokNumerowPunktow(int ile);

} // namespace lomira
