/*
 * Moves the study's points along with inserted and removed grid rows, across the whole capacity
 * and not just the counted points.
 */
#include "app/entry/EntryPoints.h"

namespace lomira {

void InsertEntryPoint(TLomiraV& study, int row) {
    if (row < 1 || row > kMaxPunktow)
        return;
    // Runs from the bottom up; the other direction would copy one point over all those below.
    for (int i = kMaxPunktow; i > row; --i)
        study.Punkt(i) = study.Punkt(i - 1);
    study.Punkt(row) = T1Pomiar{};
    // A row inserted past the last counted point leaves the count as it is.
    if (row <= study.ile())
        study.Setile(study.ile() + 1);
}

void RemoveEntryPoint(TLomiraV& study, int row) {
    if (row < 1 || row > kMaxPunktow)
        return;
    for (int i = row; i < kMaxPunktow; ++i)
        study.Punkt(i) = study.Punkt(i + 1);
    study.Punkt(kMaxPunktow) = T1Pomiar{};
    if (row <= study.ile())
        study.Setile(study.ile() - 1);
}

} // namespace lomira
