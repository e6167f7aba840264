#pragma once

#include "charts/ChartFontNames.h"
#include "charts/TRGraph.h"
#include "charts/ui/ChartControls.h"

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QDoubleSpinBox;
class QLineEdit;
class QScrollArea;
class QToolBar;

namespace lomira {

class IniFile;
class Prompt;
class RealDrawingWidget;
class TfrmEditGraph;

// "Wykres": the one window every study chart is shown in. It owns the chart
// component RD; the chart to show fills RD through the repaint callback,
// which the window calls whenever the chart must be recorded again (opening,
// zoom, axis ranges, switches, every change in the editor). Beside the chart:
// zoom and print scale, axis maxima, grid, frame and corridor switches,
// printing to scale, copying, picture export and the chart editor panel.
class TfrmWykresEd : public QDialog {
    Q_OBJECT
public:
    // Records the chart; a failure names what could not be drawn.
    using TONChangeEvent = std::function<Status()>;

    // settings: the user settings file ("graphwindow", "COPY PICTURE",
    // "EDYTOR_WYKRESU" and the chart margins).
    TfrmWykresEd(Prompt& prompt, IniFile& settings, ChartFontNames fonts,
                 QWidget* parent = nullptr);
    ~TfrmWykresEd() override;

    TRGraph& RD() { return m_rd; }
    // Where the window and the dialogs it opens tell the user.
    Prompt& prompt() const { return m_prompt; }
    ChartSwitches& switches() { return m_switches; }
    // Runs the corridor options of the calibration chart; true when confirmed.
    std::function<bool(QWidget* parent)> OnCorridorOptions;

    // Shows the window modally for the current chart; editorParts: TEditorParts bits.
    int ShowModal(TONChangeEvent AOnchange, const TKontrWykr& Akontr, int editorParts = 0);
    // The user changed the chart's appearance or scales while it was shown.
    bool edytowano() const { return m_edytowano; }
    // The chart title or the name of the left or bottom axis differs from the one at opening.
    bool titlesChanged() const { return m_titlesChanged; }

    // Records the chart again (zoom from the field) and repaints it.
    void Maluj();
    void Ustaw_opcje();
    int Wys() const;
    int Szer() const;
    double Ratio() const;
    void Zapis_rozmiaru_okna();

    // The window's controls, for the tool bar's own tests.
    QDoubleSpinBox* zoomField() const { return m_zoom; }
    QLineEdit* scaleField() const { return m_scale; }
    QLineEdit* axisXField() const { return m_axisX; }
    QLineEdit* axisYField() const { return m_axisY; }
    TfrmEditGraph* editor() const { return m_editor; }
    RealDrawingWidget* chartWidget() const { return m_widget; }
    // The position panel and the logarithmic scale's box, shown when the chart asks for them.
    QLabel* positionPanel() const { return m_position; }
    QCheckBox* logarithmicY() const { return m_logY; }

    // "Eksportuj wykres" for a file name already chosen (filter entry from 0);
    // false when refused or not written (the user has been told).
    bool ExportTo(const QString& chosen, int filterIndex);
    // Applies "Skala 1:" (ignored at 10 or less).
    void ApplyPrintScale(double scale);
    // The editor's changes: 0 repaint only, 1 record the chart again.
    void EditorChanged(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildToolBar();
    void readWindowSettings();
    void showAxisMaxima();
    void setAxisMaximum(int side, const QString& text);
    void autoScaleAxes();
    void fitChanged(bool fit);
    void refit();
    void setZoom(double zoom);
    void print();
    void printMargins();
    void printCopies();
    void copyPicture();
    void exportPicture();
    void showScaleForZoom();
    QStringList currentTitles() const;
    // The values under the pointer in the position panel.
    void showPosition(const QPoint& device);
    // A drawing failure is told once while the chart is shown, not at every repaint.
    void tellDrawingFailure(const Status& drawn);

    Prompt& m_prompt;
    IniFile& m_settings;
    TRGraph m_rd;
    ChartSwitches m_switches;
    TONChangeEvent m_onChange;
    TKontrWykr m_kontr;
    bool m_budowanie = false;
    bool m_rysowanie = false;
    bool m_edytowano = false;
    bool m_titlesChanged = false;
    bool m_vectorCopy = false;
    int m_copies = 1;
    QStringList m_titlesAtOpening;
    QStringList m_toldFailures;
    QPoint m_lastMousePos;
    bool m_mouseDown = false;

    QToolBar* m_toolBar = nullptr;
    QDoubleSpinBox* m_zoom = nullptr;
    QLineEdit* m_scale = nullptr;
    QAction* m_scaleButton = nullptr;
    QLineEdit* m_axisX = nullptr;
    QLineEdit* m_axisY = nullptr;
    QAction* m_autoAxes = nullptr;
    QAction* m_grid = nullptr;
    QAction* m_frame = nullptr;
    QAction* m_fit = nullptr;
    QAction* m_corridor = nullptr;
    QAction* m_editorButton = nullptr;
    QAction* m_exportButton = nullptr;
    QLabel* m_position = nullptr;
    QAction* m_logPanel = nullptr;
    QCheckBox* m_logY = nullptr;
    QScrollArea* m_scroll = nullptr;
    RealDrawingWidget* m_widget = nullptr;
    TfrmEditGraph* m_editor = nullptr;
    std::vector<std::pair<QAction*, TAktywneElKontroli>> m_switchedActions;
};

} // namespace lomira
