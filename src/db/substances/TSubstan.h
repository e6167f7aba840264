#pragma once

#include "db/substances/Tmetoda.h"

#include <vector>

namespace lomira {

// One substance with its methods, in the order the method table gives them.
class TSubstan {
public:
    int id = 0;
    QString nazwa;     // NAZWA, as stored
    QString nazwa_dop; // the name in the genitive, trimmed
    QString nazwa_X;   // the name of the measured content, trimmed
    QString jm;        // its unit, trimmed
    int id_def_met = 0;
    std::vector<Tmetoda> metody;

    // Position of the default method: 0 with at most one method, otherwise the
    // last position holding the default id, 0 when none does.
    int Nr_def_met() const;
    // Null for a position outside the list.
    const Tmetoda* Metoda(int nr) const;
    // -1 when no method has the id.
    int Nrkol_metody(int id) const;
    const Tmetoda* Metoda_z_id(int id) const;
    // Empty outside the list.
    QString Nazwa_metody(int nr) const;
    void Clear() { metody.clear(); }
};

} // namespace lomira
