#pragma once

#include "app/entry/EntryColumns.h"
#include "app/entry/EntryTable.h"
#include "model/TLomiraV.h"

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
    // The grid's rows as texts.
    EntryRows gridRows() const;
    QString copyAllText() const;
    // "Zapisz do Excela" to the given file (no dialog).
    Status saveXlsx(const QString& path) const;

    // Controls the tests drive.
    QSpinBox& repeatsEdit() { return *m_repeats; }
    QCheckBox& autoCount() { return *m_auto; }
    QSpinBox& countEdit() { return *m_count; }
    QCheckBox& normAccepted() { return *m_normAccepted; }
    QLineEdit& normMean() { return *m_normMean; }
    QLineEdit& normSd() { return *m_normSd; }
    QCheckBox& kpsFromAbsorbance() { return *m_kpsAbsorb; }
    QLineEdit& kpsA() { return *m_kpsA; }
    QLineEdit& kpsB() { return *m_kpsB; }
    QLineEdit& symbolEdit() { return *m_symbol; }

public Q_SLOTS:
    void accept() override;

private:
    void buildDescriptivePage();
    void buildNumericPage();
    void fillFromStudy();
    void rebuildGrid(bool keepCells);
    void recount();
    void loadMethods(int substanceId, int methodId);
    // Writes the controls into the working copy; false (user told) when refused.
    bool writeControls();
    void exportXlsx();
    void applyReadOnly();
    void rejectCommand(bool reject, bool all);
    std::optional<int> readingAt(const QModelIndex& index) const;

    AppContext& m_context;
    TLomira& m_study;
    TLomiraV m_work;
    EntryFormat m_format;
    std::vector<EntryColumn> m_columns;
    bool budowanie = false;
    bool m_readOnly = false;
    bool m_sampleNumbers = false;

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
    QGroupBox* m_normPanel = nullptr;
    QCheckBox* m_normAccepted = nullptr;
    QLineEdit* m_normMean = nullptr;
    QLineEdit* m_normSd = nullptr;
    QLineEdit* m_normMean2 = nullptr;
    QLineEdit* m_normSd2 = nullptr;
    QRadioButton* m_onePlevel = nullptr;
    QRadioButton* m_manyLevels = nullptr;
    QCheckBox* m_rangeNormAccepted = nullptr;
    QLineEdit* m_rangeMean = nullptr;
    QLineEdit* m_rangeSd = nullptr;
    QGroupBox* m_kpsPanel = nullptr;
    QLineEdit* m_kpsA = nullptr;
    QLineEdit* m_kpsB = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace lomira
