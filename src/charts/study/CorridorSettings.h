#pragma once

#include "charts/study/StudyChartContent.h"

#include <vector>

namespace lomira {

class IniFile;

// The corridor pairs of the calibration chart, section "LINIE PRZEDZ UFN" of the program's
// settings file: "ILE" pairs (1 to 5), each with its replicate count "M"k (0 to 20) and
// colour "Kolor"k, a colour kept as the platform's BGR integer.
constexpr int kMaxParKorytarza = 5;
constexpr int kMaxMKorytarza = 20;

std::vector<ParaKorytarza> DomyslneParyKorytarza();
// The default of pair k (1 to 5), shown for pairs the settings do not name yet.
ParaKorytarza DomyslnaParaKorytarza(int k);
// Out-of-range counts are brought into range, so a hand-edited file cannot ask for more
// pairs than the chart draws.
std::vector<ParaKorytarza> CzytajParyKorytarza(const IniFile& settings);
// False when the file could not be written.
bool ZapiszParyKorytarza(IniFile& settings, const std::vector<ParaKorytarza>& pary);

// The platform's BGR integer of a colour and back.
int KolorBgr(const QColor& kolor);
QColor KolorZBgr(int bgr);

} // namespace lomira
