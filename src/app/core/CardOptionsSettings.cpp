#include "app/core/CardOptionsSettings.h"

namespace lomira {

OpcjeKart OpcjeKartZUstawien(const StartupSettings& settings) {
    OpcjeKart opcje;
    opcje.jakOdchyleniaKPS = settings.blankCardAsDeviations;
    opcje.rozstepBezwzgl = settings.repeatedCardAbsoluteR;
    opcje.metodaGranicRozstepu = settings.repeatedCardRangeLimits;
    opcje.rysujGraniceRozstepu = settings.repeatedCardDrawLimits;
    return opcje;
}

} // namespace lomira
