#pragma once

#include "base/Result.h"
#include "charts/study/StudyChartContent.h"

#include <QString>

namespace lomira {

class TRGraph;

// One study chart on a chart component, for as long as it is shown: it fills the component,
// reads the chart's own settings file from the settings folder (none when the folder is
// empty), applies the study's scale record of the chart and records the chart again on
// every repaint. Afterwards it keeps what the user changed.
class WykresBadania {
public:
    WykresBadania(TRGraph& rd, TrescWykresu tresc, QString folderUstawien);

    const TrescWykresu& tresc() const { return m_tresc; }
    QString plikUstawien() const;

    // The corridor pairs changed in their options window.
    void UstawParyKorytarza(std::vector<ParaKorytarza> pary) {
        m_tresc.paryKorytarza = std::move(pary);
    }

    // The repaint: `korytarz` is the window's corridor switch. A failure names what could
    // not be drawn; the caller tells the user.
    Status Rysuj(bool korytarz);

    // The mean-card options as the chart shows them now: the dates under the points and the
    // visibility of the centre line and of each level, over `opcje`.
    TopcjeWykrShew OpcjeZWykresu(TopcjeWykrShew opcje) const;

    // What closing the chart kept: whether the scale went back to the study's record, and
    // whether the settings file, when it had to be written, was.
    struct Zakonczenie {
        bool skalaOddana = false;
        bool ustawieniaZapisane = true;
    };

    // After the window closes: the settings file is written when the appearance was edited,
    // the scale goes back to the study always for calibration and recovery charts, for the
    // others when edited.
    Zakonczenie Zakoncz(bool edytowano);

private:
    TRGraph& m_rd;
    TrescWykresu m_tresc;
    QString m_folder;
};

} // namespace lomira
