#pragma once

#include "db/persons/TListaOsob.h"
#include "db/study/StudyPersons.h"

namespace lomira {

// The program's loaded persons list as the persons a study may name.
class ListaOsobPersons : public StudyPersons {
public:
    explicit ListaOsobPersons(const TListaOsob& lista)
        : m_lista(lista) {}
    bool contains(int id) const override { return m_lista.indexOfPerson(id) >= 0; }
    std::optional<int> first() const override {
        if (m_lista.lista_osob().empty())
            return std::nullopt;
        return m_lista.firstPersonId();
    }

private:
    const TListaOsob& m_lista;
};

} // namespace lomira
