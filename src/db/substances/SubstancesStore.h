#pragma once

#include "db/SqlStatement.h"
#include "db/substances/SubstanceRecords.h"

#include <vector>

namespace lomira {

class TDataM;

// Whether a substance or a method may be deleted, and why not.
struct Deletion {
    enum class Outcome { Allowed, HasStudies, OnlyMethod };
    Outcome outcome = Outcome::Allowed;
    int studies = 0; // the studies that stand in the way

    bool allowed() const { return outcome == Outcome::Allowed; }
};

struct NewSubstanceIds {
    int substanceId = 0;
    int methodId = 0;
};

// Reading and writing WSKAZNIKI, METODYKI and WZORCE for the substances editor
// and the add-substance dialog. Every write is one transaction with its values
// bound; a failure rolls back and comes out as DatabaseError.
//
// Nothing here deletes a study: a substance or method with studies is refused,
// and the check and the delete run in one transaction with the delete itself
// conditional, so a study stored meanwhile by another workstation stays.
class SubstancesStore {
public:
    explicit SubstancesStore(TDataM& dataModule)
        : m_dataModule(dataModule) {}

    std::vector<SubstanceRecord> readSubstances();
    std::vector<MethodRecord> readMethods(int substanceId);
    std::vector<StandardRecord> readStandards(int substanceId);
    // In the order the database gives them.
    std::vector<StudyEntry> studiesOfSubstance(int substanceId);

    // A substance and its first method, both new (their ids are set here).
    NewSubstanceIds insertSubstance(const SubstanceRecord& substance, const MethodRecord& method);
    void updateSubstance(const SubstanceRecord& substance);
    Deletion checkSubstanceDeletion(int substanceId);
    // Deletes the substance with its methods and standards unless it has studies.
    Deletion deleteSubstance(int substanceId);

    // A new method of the substance: "absorbancja", no logarithm, no limits.
    int addMethod(int substanceId);
    void updateMethod(const MethodRecord& method);
    // Refused while the method has studies or is the substance's only one.
    Deletion checkMethodDeletion(int methodId, int substanceId);
    Deletion deleteMethod(int methodId, int substanceId);
    void setDefaultMethod(int substanceId, int methodId);

    // A new standard of the substance with an empty symbol.
    int addStandard(int substanceId);
    void updateStandard(const StandardRecord& standard);
    void deleteStandard(int standardId);

private:
    int newId(const QString& table);
    int count(const SqlStatement& statement);

    TDataM& m_dataModule;
};

} // namespace lomira
