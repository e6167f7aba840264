#pragma once

#include <QString>
#include <optional>

namespace lomira {

// What a study shows of its substance.
struct SubstanceNames {
    QString nazwa;     // as listed in the substance box
    QString nazwa_dop; // supplementary name
    QString nazwa_X;
    QString jm;
};

// What a study shows of its method.
struct MethodNames {
    QString nazwa;
    QString nazwa_y;
    QString jm_y;
    bool log = false; // curves of this method are fitted against log10 X
};

// The substances, methods and persons a study refers to by id. The storage code fills the
// application context's lists and answers through this interface; a study that finds
// nothing shows empty texts.
class StudyNameLookup {
public:
    virtual ~StudyNameLookup() = default;
    virtual std::optional<SubstanceNames> Substancja(int id) const = 0;
    virtual std::optional<MethodNames> Metodyka(int id) const = 0;
    // First name, a space and last name; empty when there is no such person.
    virtual QString Osoba(int id) const = 0;
};

} // namespace lomira
