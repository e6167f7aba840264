#include "model/TLomiraVD.h"

namespace lomira {

TLomiraVD::TLomiraVD(StudyEnvironment& environment)
    : TLomiraV(environment) {
    for (auto& study : m_dodatkowe) {
        study = std::make_unique<TLomiraV>(environment);
        study->dodatkowa = true;
    }
    Clear();
}

void TLomiraVD::Clear() {
    TLomiraV::Clear();
    ile_porown_kart = 0;
    // The base constructor clears before the comparison studies exist.
    for (auto& study : m_dodatkowe) {
        if (study) {
            study->Clear();
            study->id = 0;
        }
    }
}

} // namespace lomira
