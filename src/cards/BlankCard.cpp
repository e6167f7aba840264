/*
 * Computes the blank-sample card by splitting its points into an X series and a Y series and
 * taking the statistics of each. Both sets of results are stored in the card before the limits are
 * drawn from them, so the limit step comes last. Two small predicates, driven by the way values
 * were entered and by the options, choose which series supplies the mean and SD and which one is
 * charted.
 */
#include "cards/BlankCard.h"

#include "cards/CardLimits.h"
#include "cards/SeriesStatistics.h"

namespace lomira {

bool KPS_na_wykresie_absorb(const TLomiraV& karta, const OpcjeKart& opcje) {
    return karta.jak_KPS == jWpisBezposrednio || opcje.jakOdchyleniaKPS == 1;
}

bool KPS_statystyka_sygnalu(const TLomiraV& karta, const OpcjeKart& opcje) {
    return karta.jak_KPS == jStezzAbsorb && opcje.jakOdchyleniaKPS == 1;
}

Status Oblicz_KPS(TLomiraV& karta, const OpcjeKart& opcje) {
    // Zeroed before the checks, so a refused computation does not leave the mean and SD of an
    // earlier run.
    karta.srednia = 0;
    karta.odchyl = 0;
    if (karta.jak_KPS == jStezzAbsorb && karta.b_do_KPS == 0)
        return Status::failure(QStringLiteral(
            "Współczynnik b prostej do obliczenia stężeń wynosi 0: stężeń nie można obliczyć"));
    std::vector<double> stezenia;
    std::vector<double> sygnaly;
    for (int i = 1; i <= karta.ile(); ++i) {
        stezenia.push_back(karta.Punkt(i).wart_x);
        sygnaly.push_back(karta.Punkt(i).wart_y);
    }
    const Result<StatystykaSerii> stez = ObliczStatystyke(stezenia);
    if (!stez)
        return Status::failure(stez.error());
    const StatystykaSerii sygnal = *ObliczStatystyke(sygnaly);
    ZapiszStatystyke(karta, *stez);
    karta.srednia_absorb = sygnal.srednia;
    karta.SD_absorb = sygnal.odchyl;
    if (karta.jak_KPS == jStezzAbsorb) {
        karta.srednie_stez = stez->srednia;
        karta.odchyl_stez = stez->odchyl;
    }
    // Has to follow ZapiszStatystyke, whose concentration results it replaces; those remain
    // available in srednie_stez and odchyl_stez.
    if (KPS_statystyka_sygnalu(karta, opcje)) {
        karta.srednia = sygnal.srednia;
        karta.odchyl = sygnal.odchyl;
        karta.wariancja = sygnal.wariancja;
    }
    if (KPS_na_wykresie_absorb(karta, opcje))
        Ustal_graniceU(karta, zDolny, karta.SD_absorb, karta.srednia_absorb);
    else
        Ustal_granice(karta, zDolny);
    return success();
}

} // namespace lomira
