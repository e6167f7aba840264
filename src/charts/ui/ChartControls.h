#pragma once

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

// Switches shared by every study chart and changed from the window's tool bar.
struct ChartSwitches {
    bool kratka = true;
    bool ramka = false;
    bool przedzialUfn = true;
};

} // namespace lomira
