/*
 * Keeps the corridor pairs of the calibration chart in an INI section and supplies defaults for
 * what is absent. Reading brings counts into range before they index the default tables, while
 * writing stores the pairs as given. Colours pass through the two BGR converters in both
 * directions.
 */
#include "charts/study/CorridorSettings.h"

#include "base/IniFile.h"

#include <algorithm>

namespace lomira {

namespace {

const QString kSekcja = QStringLiteral("LINIE PRZEDZ UFN");

// Default m and colour of each of the five pairs; a new file shows only the first.
constexpr int kDomyslneM[kMaxParKorytarza] = {0, 1, 2, 3, 5};
// Red sits in the lowest byte, so 0x800000 is a dark blue and 0x008080 mixes red and green.
constexpr int kDomyslneKolory[kMaxParKorytarza] = {0x808080, 0x800000, 0x008000, 0x008080,
                                                   0xFF0000};

QString klucz(const char* nazwa, int k) {
    return QString::fromLatin1(nazwa) + QString::number(k);
}

} // namespace

// Red 255, green 128 and blue 0 give 0x0080FF. Alpha is not kept.
int KolorBgr(const QColor& kolor) {
    return kolor.red() | (kolor.green() << 8) | (kolor.blue() << 16);
}

QColor KolorZBgr(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

ParaKorytarza DomyslnaParaKorytarza(int k) {
    const int i = std::clamp(k, 1, kMaxParKorytarza) - 1;
    return ParaKorytarza{kDomyslneM[i], KolorZBgr(kDomyslneKolory[i])};
}

std::vector<ParaKorytarza> DomyslneParyKorytarza() {
    return {DomyslnaParaKorytarza(1)};
}

std::vector<ParaKorytarza> CzytajParyKorytarza(const IniFile& settings) {
    // The clamp also keeps k − 1 inside the five-entry default tables.
    const int ile =
        std::clamp(settings.readInteger(kSekcja, QStringLiteral("ILE"), 1), 1, kMaxParKorytarza);
    std::vector<ParaKorytarza> pary;
    for (int k = 1; k <= ile; ++k) {
        const int m = settings.readInteger(kSekcja, klucz("M", k), kDomyslneM[k - 1]);
        const int kolor = settings.readInteger(kSekcja, klucz("Kolor", k), kDomyslneKolory[k - 1]);
        pary.push_back(ParaKorytarza{std::clamp(m, 0, kMaxMKorytarza), KolorZBgr(kolor)});
    }
    return pary;
}

bool ZapiszParyKorytarza(IniFile& settings, const std::vector<ParaKorytarza>& pary) {
    // An empty list writes 0, which is read back as one pair. Keys of pairs beyond the new count
    // stay in the file but are not read.
    bool ok = settings.writeInteger(kSekcja, QStringLiteral("ILE"), static_cast<int>(pary.size()));
    for (std::size_t i = 0; i < pary.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        // The write stands before `&& ok`, so one failure does not stop the remaining keys from
        // being written.
        ok = settings.writeInteger(kSekcja, klucz("M", k), pary[i].m) && ok;
        ok = settings.writeInteger(kSekcja, klucz("Kolor", k), KolorBgr(pary[i].kolor)) && ok;
    }
    return ok;
}

} // namespace lomira
