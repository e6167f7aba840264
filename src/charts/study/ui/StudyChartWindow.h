#pragma once

#include "charts/study/StudyChartContent.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace lomira {

class IniFile;
class TfrmWykresEd;

// The titles a chart showed when its window closed, and whether the user changed them.
struct TytulyPoWykresie {
    bool zmienione = false;
    QStringList tytul;
    QString osX;
    QString osY;
    // The mean-card options as the chart was left, for a mean card only.
    std::optional<TopcjeWykrShew> opcjeKarty;
    // The chart's scale went back to the study's record, which is then worth storing.
    bool skalaOddana = false;
    // The chart's settings file that had to be written and could not be; empty when none.
    QString niezapisaneUstawienia;
};

// Shows a study chart in the chart window with the controls and editor parts its kind
// offers, the corridor options of a straight-line calibration among them, and keeps
// afterwards what the user changed: the chart's settings file in `folderUstawien`, the
// study's scale. `ustawienia` is the user settings file the corridor pairs live in.
// `opcjeKarty` are the mean-card options the chart was made with.
TytulyPoWykresie PokazWykresBadania(TfrmWykresEd& okno, TrescWykresu tresc,
                                    const QString& folderUstawien, IniFile& ustawienia,
                                    const TopcjeWykrShew& opcjeKarty = {});

} // namespace lomira
