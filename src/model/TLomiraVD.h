#pragma once

#include "model/TLomiraV.h"

#include <array>
#include <memory>

namespace lomira {

// A study with the comparison studies shown beside it (earlier cards); the first of them is
// the previous card. The comparison studies belong to this study and live as long as it does.
class TLomiraVD : public TLomiraV {
public:
    explicit TLomiraVD(StudyEnvironment& environment);
    TLomiraVD(const TLomiraVD&) = delete;
    TLomiraVD& operator=(const TLomiraVD&) = delete;

    void Clear() override;

    TLomiraV& Dodatkowe(int k) { return *m_dodatkowe.at(static_cast<std::size_t>(k - 1)); }
    const TLomiraV& Dodatkowe(int k) const {
        return *m_dodatkowe.at(static_cast<std::size_t>(k - 1));
    }
    TLomiraV& PoprzedniaKarta() { return Dodatkowe(1); }

private:
    std::array<std::unique_ptr<TLomiraV>, kMaxPorownan> m_dodatkowe;
};

} // namespace lomira
