#pragma once

#include "app/entry/EntryColumns.h"
#include "app/entry/EntryTable.h"
#include "model/TLomiraV.h"
#include "reports/outliers/OutlierSets.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace lomira {

class AppContext;
class BlankCoefficientsPanel;
class ChartTitlesPage;
class NormativeValuesPanel;
class PreviousCardPanel;
class TLomira;
class TMyAdvGrid;

// "Wprowadzanie danych": the descriptive data and the numeric grid of the open
// study. It works on its own copy of the study; O&K checks the data, makes the
// copy the study and stores it, and closes only when the store succeeded.
class TfrmDane : public QDialog {
    Q_OBJECT
public:
    TfrmDane(AppContext& context, TLomira& study, QWidget* parent = nullptr);
    ~TfrmDane() override;

    TMyAdvGrid& VsGrid() { return *m_grid; }
    // The number of measurements as O&K would take it.
    int liczbaProb() const;
    bool blokada_edycji() const { return m_readOnly; }
    // The responsible person stays the study's own.
    bool blokada_osoby() const;
    QComboBox& personCombo() { return *m_person; }
    // The grid's rows as texts.
    EntryRows gridRows() const;
    QString copyAllText() const;
    // "Zapisz do Excela" to the given file (no dialog).
    Status saveXlsx(const QString& path) const;

    // Controls the tests drive.
    QSpinBox& repeatsEdit() { return *m_repeats; }
    QCheckBox& autoCount() { return *m_auto; }
    QSpinBox& countEdit() { return *m_count; }
    NormativeValuesPanel& normativePanel() { return *m_normPanel; }
    // Cards only, when the program has its database.
    PreviousCardPanel* previousCardPanel() { return m_previousCard; }
    BlankCoefficientsPanel& blankCoefficients() { return *m_kpsPanel; }
    QCheckBox& kpsFromAbsorbance() { return *m_kpsAbsorb; }
    QCheckBox& analystsPerMeasurement() { return *m_analysts; }
    QComboBox& substanceCombo() { return *m_substance; }
    QLineEdit& symbolEdit() { return *m_symbol; }
    ChartTitlesPage& mainChartTitles() { return *m_mainChart; }

    // The commands behind the buttons, for the tests.
    void insertReferenceMaterial();
    // "Wstaw grup.": a group of cards of this card's type, substance and method.
    void insertGroup();
    void importCoefficients();
    void findSubstance();
    void addSubstance();
    // "Dixon", "Grubbs": the report of the study as typed, then the rejection of what the test
    // found, as the study's kind takes it.
    void screenOutliers(OutlierTest test);
    // Date cells: the calendar's choice as the cell's text.
    std::optional<QString> pickDate(int row, int col);

public Q_SLOTS:
    void accept() override;
    // "&Anuluj": asks first when anything was changed.
    void reject() override;

private:
    void buildDescriptivePage();
    QWidget* buildStudyFields();
    void selectSubstance(int substanceId, int methodId);
    void buildNumericPage();
    void buildGrid(QWidget* page);
    void fillFromStudy();
    void rebuildGrid(bool keepCells);
    void recount();
    void loadMethods(int substanceId, int methodId);
    void showChosenNames();
    // Everything the user can change, as texts: the grid, the rejected readings
    // and every input of both pages.
    QStringList enteredState() const;
    // Writes the controls into the working copy; false (user told) when refused.
    bool writeControls();
    // "i": the information report of the study as the window holds it, computed first.
    void showComputedInfo();
    void exportXlsx();
    void applyReadOnly();
    void rejectCommand(bool reject, bool all);
    std::optional<int> readingAt(const QModelIndex& index) const;
    void setUpColumnEditors();
    void forgetCutValues();
    // Whether the grid can take one more row; the user is told when not.
    bool roomForRow();

    AppContext& m_context;
    TLomira& m_study;
    TLomiraV m_work;
    EntryFormat m_format;
    std::vector<EntryColumn> m_columns;
    bool budowanie = false;
    bool m_readOnly = false;
    bool m_sampleNumbers = false;
    // The number of measurements as last counted; rows below it are painted grey.
    int m_shownCount = 0;
    QStringList m_openedState;

    QTabWidget* m_pages = nullptr;
    QDateEdit* m_dataPocz = nullptr;
    QDateEdit* m_dataKon = nullptr;
    QComboBox* m_substance = nullptr;
    QComboBox* m_method = nullptr;
    QComboBox* m_person = nullptr;
    QLineEdit* m_params = nullptr;
    QLineEdit* m_instrument = nullptr;
    QLineEdit* m_symbol = nullptr;
    QPlainTextEdit* m_remarks = nullptr;
    QComboBox* m_formula = nullptr;
    QLineEdit* m_rangeLow = nullptr;
    QLineEdit* m_rangeHigh = nullptr;
    QCheckBox* m_kpsAbsorb = nullptr;
    QRadioButton* m_recoveryConc = nullptr;
    QRadioButton* m_recoveryVolumes = nullptr;
    QCheckBox* m_rangePercent = nullptr;
    QCheckBox* m_analysts = nullptr;

    QSpinBox* m_count = nullptr;
    QCheckBox* m_auto = nullptr;
    QSpinBox* m_repeats = nullptr;
    TMyAdvGrid* m_grid = nullptr;
    NormativeValuesPanel* m_normPanel = nullptr;
    PreviousCardPanel* m_previousCard = nullptr;
    BlankCoefficientsPanel* m_kpsPanel = nullptr;
    ChartTitlesPage* m_mainChart = nullptr;
    ChartTitlesPage* m_secondChart = nullptr;
    QPushButton* m_findSubstance = nullptr;
    QPushButton* m_addSubstance = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace lomira
