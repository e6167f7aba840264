#pragma once

#include "model/StudyNameLookup.h"

namespace lomira {

class TListaOsob;
class TListaWskaznikow;

// The names a study shows, answered from the program's substances and persons
// lists as they are at the moment of asking.
class StudyNames : public StudyNameLookup {
public:
    StudyNames(const TListaWskaznikow& substances, const TListaOsob& persons)
        : m_substances(substances)
        , m_persons(persons) {}

    std::optional<SubstanceNames> Substancja(int id) const override;
    std::optional<MethodNames> Metodyka(int id) const override;
    QString Osoba(int id) const override;

private:
    const TListaWskaznikow& m_substances;
    const TListaOsob& m_persons;
};

} // namespace lomira
