/*
 * Copies a substance's standards, in the ID order the store reads them, into the structure a card
 * uses.
 */
#include "db/substances/ReferenceMaterials.h"

#include "db/substances/SubstancesStore.h"

namespace lomira {

std::vector<Twzorzec> ReadReferenceMaterials(TDataM& dataModule, int substanceId) {
    std::vector<Twzorzec> materials;
    for (const StandardRecord& s : SubstancesStore(dataModule).readStandards(substanceId)) {
        Twzorzec m;
        m.id = s.id;
        m.producent = s.firma;
        m.symbol = s.symbol.left(60);
        m.data_wyd = s.data_wyd;
        m.data_wazn = s.data_wazn;
        // From here on an empty number and a stored 0 look the same to the card.
        m.srednia = s.wartosc.value_or(0);
        m.odchyl = s.sd.value_or(0);
        m.niepewn = s.u.value_or(0);
        m.Rsr = s.r.value_or(0);
        m.Rproc = s.rproc.value_or(0);
        materials.push_back(m);
    }
    return materials;
}

} // namespace lomira
