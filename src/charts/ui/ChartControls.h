#pragma once

#include "charts/ChartSwitches.h"

#include <set>

namespace lomira {

// Controls of the chart window a chart asks for.
enum TAktywneElKontroli {
    kZoom,
    kSkalaX,
    kSkalaY,
    kKratka,
    kRamka,
    kEdWykrRegr,
    kWMF,
    kDXF,
    kPLT,
    kZakresOsi,
    kSkalaDruk,
    kPozycjaXY,
    kOpcIzolin,
    kFit,
    kPrzedzUfn,
    kSkalaLogarytm,
    kSkalaLogarytmX,
    kSkalaLogarytmY,
    kSkalaGaussaX
};
using TKontrWykr = std::set<TAktywneElKontroli>;

// Optional parts of the chart editor (bits): the "Daty" box, the page
// "Granice", the button "Linie przedziału ufności".
enum TEditorParts { epDaty = 1, epGranice = 2, epPrzedzialy = 4 };

} // namespace lomira
