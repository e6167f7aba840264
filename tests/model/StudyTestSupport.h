#pragma once

#include "model/StudyEnvironment.h"
#include "model/StudyNameLookup.h"

#include <map>

namespace lomira::test {

// Substances, methods and persons held in maps, as the storage code will hold them.
class MapNameLookup : public StudyNameLookup {
public:
    std::optional<SubstanceNames> Substancja(int id) const override { return find(substances, id); }
    std::optional<MethodNames> Metodyka(int id) const override { return find(methods, id); }
    QString Osoba(int id) const override {
        const auto it = persons.find(id);
        return it == persons.end() ? QString() : it->second;
    }

    std::map<int, SubstanceNames> substances;
    std::map<int, MethodNames> methods;
    std::map<int, QString> persons;

private:
    template <typename T> static std::optional<T> find(const std::map<int, T>& m, int id) {
        const auto it = m.find(id);
        return it == m.end() ? std::nullopt : std::optional<T>(it->second);
    }
};

} // namespace lomira::test
