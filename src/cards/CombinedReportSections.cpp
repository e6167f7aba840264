/*
 * Loads and saves the report's section choices by walking the shared descriptor table, whose
 * member pointers link each settings key to its flag. Reading and writing use the same table and
 * section name, so a row added there is handled by both.
 */
#include "cards/CombinedReportSections.h"

#include "base/IniFile.h"
#include "model/TLomiraVD.h"

#include <QString>

namespace lomira {

namespace {

const QString kSekcjaRaportuLaczonego = QStringLiteral("ZBIORCZY RAPORT DLA KARTY");

} // namespace

SekcjeRaportuLaczonego ReadSekcjeRaportuLaczonego(const IniFile& userSettings) {
    SekcjeRaportuLaczonego sekcje;
    for (const OpisSekcjiRaportuLaczonego& opis : kOpisySekcjiRaportuLaczonego)
        sekcje.*opis.pole = userSettings.readBool(kSekcjaRaportuLaczonego,
                                                  QString::fromUtf16(opis.kluczUstawien), true);
    return sekcje;
}

bool WriteSekcjeRaportuLaczonego(IniFile& userSettings, const SekcjeRaportuLaczonego& sekcje) {
    // The write stands before the && so that one failed key does not stop the later ones from
    // being written.
    bool zapisane = true;
    for (const OpisSekcjiRaportuLaczonego& opis : kOpisySekcjiRaportuLaczonego)
        zapisane =
            userSettings.writeBool(kSekcjaRaportuLaczonego, QString::fromUtf16(opis.kluczUstawien),
                                   sekcje.*opis.pole) &&
            zapisane;
    return zapisane;
}

// The count is tested first, so the compared card is looked at only when there is one.
bool MaPoprzedniaKarte(const TLomiraVD& karta) {
    return karta.ile_porown_kart >= 1 && karta.Dodatkowe(1).id > 0;
}

} // namespace lomira
