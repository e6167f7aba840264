#pragma once

#include "charts/RealTypes.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace lomira {

class Prompt;
class TRAxis;
class TRGraph;
struct TExtraLine;
struct Tserie;

// Choosers of the editor's dialogs, replaceable so the editor runs headless.
struct GraphEditorChoosers {
    std::function<std::optional<TFontInfo>(QWidget*, const TFontInfo&)> font;
    std::function<std::optional<TColor>(QWidget*, TColor)> color;
    std::function<std::optional<TLineProp>(QWidget*, const TLineProp&)> line;
};
// The system font and colour dialogs and the program's line dialog.
GraphEditorChoosers SystemGraphEditorChoosers();

// "Edycja wykresu": every visual setting of a chart, changed while the user
// watches it. Each control changes one field of the chart and reports the
// change (1: the chart is recorded again; 0: repainted only). Values are
// checked before they are taken: a refused value leaves the chart as it was.
class TfrmEditGraph : public QWidget {
    Q_OBJECT
public:
    TfrmEditGraph(TRGraph& chart, Prompt& prompt, GraphEditorChoosers choosers,
                  QWidget* parent = nullptr);

    // Optional parts (TEditorParts bits).
    void setParts(int parts);
    // Every control from the chart.
    void Wypeln();
    // After a tool bar change: 1 size mode, 2 frame, 3/4 bottom axis minimum /
    // maximum, 5/6 left axis minimum / maximum, 7 grid.
    void Zmiana_z_wykresu(int aOpcja);

    // Runs the corridor options of the calibration chart ("Linie przedziału ufności").
    std::function<void()> OnCorridorLines;
    // "Zapisz ustawienia po wyjściu z okna wykresu".
    bool saveOnExit() const;
    void setSaveOnExit(bool value);

    // The axis the axis pages act on (0 left, 1 right, 2 top, 3 bottom).
    void selectAxis(int side);
    void selectSeries(int index);
    void selectExtraLine(int index);

    // The scale fields: each applies its text, or refuses it with a message.
    bool applyMinimum(const QString& text);
    bool applyMaximum(const QString& text);
    bool applyStep(const QString& text);
    void setAutomatic(int which, bool automatic); // 0 minimum, 1 maximum, 2 step
    // "Dodaj": a new hidden extra line "nowa".
    void addExtraLine();
    void setExtraLineValue(const QString& text);
    void setExtraLineCaption(const QString& text);
    // "Przywróć domyślne ustawienia" after the question.
    void restoreDefaults();

    // The chart's title and its bottom and left axis titles go back to a study: they take no
    // more than the study stores, the axis titles `axisTitleLength`. A title the chart came
    // with longer than that (one with its fields filled in) is not cut, only kept from
    // growing.
    void limitTitlesToStudy(int axisTitleLength);

Q_SIGNALS:
    void changed(int code);

private:
    // A control bound to a field of the chart: filled from it, writing back on change.
    template <typename Control, typename Field>
    void bind(Control* control, std::function<Field&()> field, int code = 1);
    void bindFont(QPushButton* button, const std::function<TFontInfo&()>& field);
    void bindColor(QPushButton* button, const std::function<TColor&()>& field);
    void bindLine(QPushButton* button, const std::function<TLineProp&()>& field);
    // A list of choices bound to an enumeration of the chart, written only while `available`
    // (when given) says there is something to write to.
    template <typename Choice>
    void bindChoice(QComboBox* box, std::function<Choice&()> field,
                    std::function<bool()> available = {});
    void touched(int code);

    QWidget* panelPage();
    QWidget* axesPage();
    QWidget* gridPage();
    QWidget* titlePage();
    QWidget* seriesPage();
    QWidget* limitsPage();

    TRAxis& axis();
    Tserie* serie();
    TExtraLine* extraLine();
    void fillScale();
    void fillLists();
    bool scaleValue(const QString& text, double& value);
    bool applyScaleEnd(int end, const QString& text); // 0 minimum, 1 maximum
    // How long the selected axis' title, now `shown`, may grow.
    int axisTitleLimit(const QString& shown) const;

    TRGraph& m_chart;
    Prompt& m_prompt;
    GraphEditorChoosers m_choosers;
    bool m_filling = false;
    int m_axis = 0;
    int m_series = 0;
    int m_extraLine = -1;
    std::vector<std::function<void()>> m_fillers;
    std::optional<int> m_studyAxisTitleLength;
    qsizetype m_titleLimit = 0;

    QTabWidget* m_tabs = nullptr;
    QComboBox* m_axisChoice = nullptr;
    QLineEdit* m_scaleFields[3] = {};
    QCheckBox* m_scaleAuto[3] = {};
    QPushButton* m_scaleApply[3] = {};
    QCheckBox* m_daty = nullptr;
    QWidget* m_limitsPage = nullptr;
    QWidget* m_extraLineControls = nullptr;
    QPushButton* m_corridorLines = nullptr;
    QListWidget* m_seriesList = nullptr;
    QListWidget* m_extraLinesList = nullptr;
    QLineEdit* m_extraLineValue = nullptr;
    QLineEdit* m_extraLineCaption = nullptr;
    QCheckBox* m_saveOnExit = nullptr;
};

} // namespace lomira
