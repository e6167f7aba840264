#pragma once

#include "cards/CardOptions.h"
#include "reports/script/ProgramFonts.h"
#include "reports/script/ReportFont.h"

namespace lomira {

// What the card reports read from the settings: the program's fonts and the card options.
struct CardReportSettings {
    ProgramFonts fonts;
    OpcjeKart opcje;
    // "DRUKOWANIE NUMERÓW PRÓB" and "DRUKOWANIE NAZWISK ANALITYKÓW" (0 none, 1 initials,
    // 2 full names).
    bool drukujNumeryProb = false;
    int drukujAnalitykow = 1;
    // The multipliers of the detection and quantification limits of blank cards.
    double mnoznikDL = 3;
    double mnoznikQL = 6;
    // "GRANICE" of repeated-samples cards: their report prints the limits.
    bool drukujGranicePowtorzonych = true;

    ReportFont bodyFont(int size) const { return {fonts.times, size, 0, clBlack}; }
    ReportFont tableFont() const { return {fonts.arial, 9, 0, clBlack}; }
};

} // namespace lomira
