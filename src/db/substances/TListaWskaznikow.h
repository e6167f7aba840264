#pragma once

#include "db/substances/TSubstan.h"
#include "model/StudyNameLookup.h"

#include <optional>
#include <vector>

namespace lomira {

// The substances with their methods that every window uses for its choices and
// labels, in the order of the substance table (never sorted). Positions count
// from 0; a position or id that is not in the list gives null, an empty text,
// 0 or -1 as each look-up says.
class TListaWskaznikow {
public:
    void setSubstances(std::vector<TSubstan> substances) { m_substances = std::move(substances); }
    const std::vector<TSubstan>& substances() const { return m_substances; }
    int Count() const { return static_cast<int>(m_substances.size()); }

    const TSubstan* Substancja(int nr) const;
    QString Nazwa(int nr) const;
    QString Nazwa_dop(int nr) const;

    const TSubstan* Substancja_z_id(int id) const;
    int Nr_substancji(int id) const;
    QString Nazwa_z_id(int id) const;
    QString Nazwa_dop_z_id(int id) const;

    const Tmetoda* Metoda(int nrSubstancji, int nrMetody) const;
    // 0 when there is no such method.
    int Id_metody(int nrSubstancji, int nrMetody) const;
    int Nr_metody(int nrSubstancji, int idMetody) const;
    QString Nazwa_metody(int idSubstancji, int idMetody) const;

    // What a study shows of its substance and its method (looked up over all substances).
    std::optional<SubstanceNames> SubstanceNamesOf(int id) const;
    std::optional<MethodNames> MethodNamesOf(int methodId) const;

private:
    std::vector<TSubstan> m_substances;
};

} // namespace lomira
