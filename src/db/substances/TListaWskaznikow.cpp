/*
 * Answers look-ups over the substances held in memory, by position or by id. The id forms turn the
 * id into a position by a linear scan and then use the position form, so Substancja is where a bad
 * position is stopped. A miss travels on as a value: -1 becomes null, and null becomes an empty
 * text, 0 or -1. The pointers handed out lead into m_substances and must not be kept across
 * setSubstances.
 */
#include "db/substances/TListaWskaznikow.h"

namespace lomira {

const TSubstan* TListaWskaznikow::Substancja(int nr) const {
    if (nr < 0 || nr >= Count())
        return nullptr;
    return &m_substances[static_cast<std::size_t>(nr)];
}

QString TListaWskaznikow::Nazwa(int nr) const {
    const TSubstan* substance = Substancja(nr);
    return substance ? substance->nazwa : QString();
}

QString TListaWskaznikow::Nazwa_dop(int nr) const {
    const TSubstan* substance = Substancja(nr);
    return substance ? substance->nazwa_dop : QString();
}

// The scan runs in list order, so for a repeated id the first position wins.
int TListaWskaznikow::Nr_substancji(int id) const {
    for (int nr = 0; nr < Count(); ++nr) {
        if (m_substances[static_cast<std::size_t>(nr)].id == id)
            return nr;
    }
    return -1;
}

const TSubstan* TListaWskaznikow::Substancja_z_id(int id) const {
    // An unknown id arrives as -1, which Substancja rejects as out of range; that is why no
    // separate test stands here.
    return Substancja(Nr_substancji(id));
}

QString TListaWskaznikow::Nazwa_z_id(int id) const {
    return Nazwa(Nr_substancji(id));
}

QString TListaWskaznikow::Nazwa_dop_z_id(int id) const {
    return Nazwa_dop(Nr_substancji(id));
}

const Tmetoda* TListaWskaznikow::Metoda(int nrSubstancji, int nrMetody) const {
    const TSubstan* substance = Substancja(nrSubstancji);
    return substance ? substance->Metoda(nrMetody) : nullptr;
}

int TListaWskaznikow::Id_metody(int nrSubstancji, int nrMetody) const {
    const Tmetoda* method = Metoda(nrSubstancji, nrMetody);
    return method ? method->id : 0;
}

int TListaWskaznikow::Nr_metody(int nrSubstancji, int idMetody) const {
    const TSubstan* substance = Substancja(nrSubstancji);
    return substance ? substance->Nrkol_metody(idMetody) : -1;
}

// Takes two ids, while Id_metody and Nr_metody expect a position as their first argument.
QString TListaWskaznikow::Nazwa_metody(int idSubstancji, int idMetody) const {
    const TSubstan* substance = Substancja_z_id(idSubstancji);
    const Tmetoda* method = substance ? substance->Metoda_z_id(idMetody) : nullptr;
    return method ? method->nazwa : QString();
}

std::optional<SubstanceNames> TListaWskaznikow::SubstanceNamesOf(int id) const {
    const TSubstan* substance = Substancja_z_id(id);
    if (!substance)
        return std::nullopt;
    return SubstanceNames{substance->nazwa, substance->nazwa_dop, substance->nazwa_X,
                          substance->jm};
}

// Without a substance to narrow the search, the substances are tried in list order and the first
// one owning the method id ends it.
std::optional<MethodNames> TListaWskaznikow::MethodNamesOf(int methodId) const {
    for (const TSubstan& substance : m_substances) {
        if (const Tmetoda* method = substance.Metoda_z_id(methodId))
            return MethodNames{method->nazwa, method->nazwa_y, method->jm_y, method->log};
    }
    return std::nullopt;
}

} // namespace lomira
