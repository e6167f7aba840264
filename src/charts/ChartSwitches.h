#pragma once

namespace lomira {

// Switches shared by every study chart: the chart window starts with them and changes them
// from its tool bar; a chart drawn without a window takes them as they start.
struct ChartSwitches {
    bool kratka = true;
    bool ramka = false;
    bool przedzialUfn = true;
};

} // namespace lomira
