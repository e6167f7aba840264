/*
 * Forwards each name lookup by id to the substances or persons list, keeping no copy, so both
 * lists must outlive this object.
 */
#include "db/substances/StudyNames.h"

#include "db/persons/TListaOsob.h"
#include "db/substances/TListaWskaznikow.h"

namespace lomira {

std::optional<SubstanceNames> StudyNames::Substancja(int id) const {
    return m_substances.SubstanceNamesOf(id);
}

std::optional<MethodNames> StudyNames::Metodyka(int id) const {
    return m_substances.MethodNamesOf(id);
}

QString StudyNames::Osoba(int id) const {
    return m_persons.fullName(id);
}

} // namespace lomira
