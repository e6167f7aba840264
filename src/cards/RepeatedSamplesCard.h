#pragma once

#include "base/Result.h"
#include "cards/CardOptions.h"
#include "model/TLomiraV.h"

namespace lomira {

// The repeats of one measurement of a repeated-samples card, with their spread.
double SredniaPowtorzen(const TLomiraV& karta, int i); // of the repeats not rejected, 0 if none
double RozstepAbs(const TLomiraV& karta, int i, const OpcjeKart& opcje);
double RozstepProc(const TLomiraV& karta, int i, const OpcjeKart& opcje);
double RprocSr(const TLomiraV& karta, const OpcjeKart& opcje);
// The range chart is centred on 0 instead of on the mean range.
bool Zerowy_srodek_zmienn_rozstepu(const TLomiraV& karta, const OpcjeKart& opcje);

// The repeated-samples card: the mean card of the measurements' means with the limits of a
// mean of n repeats, the ranges, the repeatability SD and the range chart's lines. A card
// of fewer than 2 repeats is raised to 2.
Status Oblicz_proby_powt(TLomiraV& karta, const OpcjeKart& opcje);

} // namespace lomira
