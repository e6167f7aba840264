#include "cards/CombinedReportSections.h"

#include "base/IniFile.h"
#include "model/TLomiraVD.h"

#include <QString>
#include <array>

namespace lomira {

namespace {

const QString kSekcjaRaportuLaczonego = QStringLiteral("ZBIORCZY RAPORT DLA KARTY");

struct KluczSekcji {
    const char16_t* nazwa;
    bool SekcjeRaportuLaczonego::*pole;
};

constexpr std::array<KluczSekcji, 6> kKluczeSekcji{{
    {u"Karta", &SekcjeRaportuLaczonego::karta},
    {u"Dixon", &SekcjeRaportuLaczonego::dixon},
    {u"Grubbs", &SekcjeRaportuLaczonego::grubbs},
    {u"Test T", &SekcjeRaportuLaczonego::testT},
    {u"Test F", &SekcjeRaportuLaczonego::testF},
    {u"Sygnały ostrzegawcze", &SekcjeRaportuLaczonego::sygnaly},
}};

} // namespace

SekcjeRaportuLaczonego ReadSekcjeRaportuLaczonego(const IniFile& userSettings) {
    SekcjeRaportuLaczonego sekcje;
    for (const KluczSekcji& klucz : kKluczeSekcji)
        sekcje.*klucz.pole =
            userSettings.readBool(kSekcjaRaportuLaczonego, QString::fromUtf16(klucz.nazwa), true);
    return sekcje;
}

bool WriteSekcjeRaportuLaczonego(IniFile& userSettings, const SekcjeRaportuLaczonego& sekcje) {
    bool zapisane = true;
    for (const KluczSekcji& klucz : kKluczeSekcji)
        zapisane = userSettings.writeBool(kSekcjaRaportuLaczonego, QString::fromUtf16(klucz.nazwa),
                                          sekcje.*klucz.pole) &&
                   zapisane;
    return zapisane;
}

bool MaPoprzedniaKarte(const TLomiraVD& karta) {
    return karta.ile_porown_kart >= 1 && karta.Dodatkowe(1).id > 0;
}

} // namespace lomira
