/*
 * Translates the user's preferences into the options of the card computation and of the card
 * reports; both take them from OpcjeKartZUstawien, so a card and its report follow the same
 * choices.
 */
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

CardReportSettings CardReportSettingsZUstawien(const StartupSettings& settings,
                                               const ProgramFonts& fonts) {
    CardReportSettings report;
    report.fonts = fonts;
    report.opcje = OpcjeKartZUstawien(settings);
    report.drukujNumeryProb = settings.cards.printSampleNumbers;
    // The report keeps this choice as a plain number, so renumbering the enumeration would change
    // what is printed.
    report.drukujAnalitykow = static_cast<int>(settings.cards.analystNames);
    report.mnoznikDL = settings.detectionLimitMultiplier;
    report.mnoznikQL = settings.quantificationLimitMultiplier;
    report.drukujGranicePowtorzonych = settings.repeatedCardLimits;
    return report;
}

bool ObliczKarteZUstawien(TLomiraV& karta, const StartupSettings& settings) {
    // Only success or failure is passed on; the reason for a failure is dropped here.
    return Obliczenie_karty(karta, OpcjeKartZUstawien(settings)).ok();
}

} // namespace lomira
