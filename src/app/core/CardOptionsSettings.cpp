#include "app/core/CardOptionsSettings.h"

#include "cards/CardComputation.h"

namespace lomira {

OpcjeKart OpcjeKartZUstawien(const StartupSettings& settings) {
    OpcjeKart opcje;
    opcje.jakOdchyleniaKPS = settings.blankCardAsDeviations;
    opcje.rozstepBezwzgl = settings.repeatedCardAbsoluteR;
    opcje.metodaGranicRozstepu = settings.repeatedCardRangeLimits;
    opcje.rysujGraniceRozstepu = settings.repeatedCardDrawLimits;
    return opcje;
}

bool ObliczKarteZUstawien(TLomiraV& karta, const StartupSettings& settings) {
    return Obliczenie_karty(karta, OpcjeKartZUstawien(settings)).ok();
}

} // namespace lomira
