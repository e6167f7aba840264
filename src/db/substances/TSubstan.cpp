/*
 * Finds methods inside one substance, by position or by id; Metoda holds the bounds check that the
 * other pointer and name look-ups rely on.
 */
#include "db/substances/TSubstan.h"

namespace lomira {

int TSubstan::Nr_def_met() const {
    if (metody.size() <= 1)
        return 0;
    // Runs from the end so that the last match wins: with ids 4, 7, 7 and default 7 this gives 2,
    // while Nrkol_metody(7) gives 1.
    for (int nr = static_cast<int>(metody.size()) - 1; nr >= 0; --nr) {
        if (metody[static_cast<std::size_t>(nr)].id == id_def_met)
            return nr;
    }
    return 0;
}

const Tmetoda* TSubstan::Metoda(int nr) const {
    if (nr < 0 || nr >= static_cast<int>(metody.size()))
        return nullptr;
    return &metody[static_cast<std::size_t>(nr)];
}

int TSubstan::Nrkol_metody(int methodId) const {
    for (std::size_t nr = 0; nr < metody.size(); ++nr) {
        if (metody[nr].id == methodId)
            return static_cast<int>(nr);
    }
    return -1;
}

const Tmetoda* TSubstan::Metoda_z_id(int methodId) const {
    return Metoda(Nrkol_metody(methodId));
}

QString TSubstan::Nazwa_metody(int nr) const {
    const Tmetoda* method = Metoda(nr);
    return method ? method->nazwa : QString();
}

} // namespace lomira
