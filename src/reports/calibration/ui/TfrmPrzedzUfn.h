#pragma once

#include "calc/ConfidenceBand.h"
#include "reports/calibration/CalibrationReportSettings.h"

#include <QDialog>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace lomira {

class Prompt;
class ReportScript;
class TPopupGrid;
class ReportViewer;
class TLomiraV;

// "Przedział ufności dla krzywej kalibracji": the user types concentrations or
// readings and sees the computed readings or concentrations with the
// confidence intervals of both, from the curve last fitted for the study, at
// the probability 0,95. Typing recomputes after a short pause.
class TfrmPrzedzUfn : public QDialog {
    Q_OBJECT
public:
    TfrmPrzedzUfn(TLomiraV& study, CalibrationReportSettings settings, ReportScript& script,
                  ReportViewer& viewer, Prompt& prompt, QWidget* parent = nullptr);

    BandInput mode() const;
    // Fills the result columns of every row whose input holds a digit; does
    // nothing while no input does.
    void recalculate();
    // "&Raport": the rows computed last, in the preview.
    void showReport();

private:
    void buildControls();
    void setRowCount(int rows);
    void setTitles();

    Prompt& m_prompt;
    TLomiraV& m_study;
    CalibrationReportSettings m_settings;
    ReportScript& m_script;
    ReportViewer& m_viewer;
    std::vector<BandRow> m_rows;
    QSpinBox* m_ilePktse = nullptr;
    QCheckBox* m_precCb = nullptr;
    QLabel* m_powtlbl = nullptr;
    QSpinBox* m_mSe = nullptr;
    QButtonGroup* m_CoRg = nullptr;
    QLabel* m_wzorLbl = nullptr;
    TPopupGrid* m_pg = nullptr;
    QPushButton* m_raport = nullptr;
    QTimer* m_timer = nullptr;
    // Results being written: no recalculation is due.
    bool m_filling = false;
};

} // namespace lomira
