/*
 * Gives model and exchange tests a name lookup that needs no storage, and a small curve with known
 * coefficients. A test fills the maps and points its StudyEnvironment at the lookup, which must
 * outlive the studies using it.
 */
#pragma once

#include "model/StudyEnvironment.h"
#include "model/StudyNameLookup.h"
#include "model/TLomiraV.h"

#include <map>

namespace lomira::test {

// Substances, methods and persons held in maps, as the storage code will hold them.
class MapNameLookup : public StudyNameLookup {
public:
    std::optional<SubstanceNames> Substancja(int id) const override { return find(substances, id); }
    std::optional<MethodNames> Metodyka(int id) const override { return find(methods, id); }
    // An unknown person gives an empty text, not an empty optional.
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

// Y = 2 + 3·log10 X at X = 1, 10, 100 under method 4, whose dependence is logarithmic.
struct LogarithmicCurve {
    LogarithmicCurve() {
        names.methods[4] = MethodNames{QStringLiteral("ISE"), {}, {}, true};
        env.nazwy = &names;
        s.id_metody = 4;
        s.Setile(3);
        const double xs[] = {1, 10, 100};
        for (int i = 1; i <= 3; ++i) {
            s.Punkt(i).wart_x = xs[i - 1];
            // Each tenfold step in X adds 3: point 2 has X = 10 and Y = 5.
            s.Punkt(i).wart_y = 2 + 3 * (i - 1);
        }
    }

    // env points to names in this same object, so a copy would still use the original's names.
    MapNameLookup names;
    StudyEnvironment env;
    TLomiraV s{env};
};

} // namespace lomira::test
