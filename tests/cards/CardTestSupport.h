#pragma once

#include "model/TLomiraV.h"

#include <vector>

namespace lomira::test {

// A card of the type with one value a measurement: Y, or X and Y of a two-value card.
inline void FillCard(TLomiraV& card, Ttyp_danych typ, const std::vector<double>& y,
                     const std::vector<double>& x = {}) {
    card.typ_danych = typ;
    card.Setile(static_cast<int>(y.size()));
    for (int i = 1; i <= card.ile(); ++i) {
        card.Punkt(i).wart_y = y.at(static_cast<std::size_t>(i - 1));
        card.Punkt(i).wart_x =
            x.empty() ? card.Punkt(i).wart_y : x.at(static_cast<std::size_t>(i - 1));
    }
}

} // namespace lomira::test
