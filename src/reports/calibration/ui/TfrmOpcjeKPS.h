#pragma once

#include <QDialog>

class QButtonGroup;
class QDoubleSpinBox;

namespace lomira {

class Prompt;

// The multipliers of the detection and quantification limits and how a blank
// card of concentrations is printed.
struct BlankCardOptions {
    double mnoznikWykrywalnosci = 3;
    double mnoznikOznaczalnosci = 6;
    int drukKPS = 0; // 0 the concentrations, 1 the deviation of the signal

    bool operator==(const BlankCardOptions&) const = default;
};

// "Opcje karty prób ślepych": opens with the current options; OK stores them
// in the user settings file, a multiplier entered as 0 taking its default.
class TfrmOpcjeKPS : public QDialog {
    Q_OBJECT
public:
    TfrmOpcjeKPS(QString userSettingsFile, Prompt& prompt, const BlankCardOptions& current,
                 QWidget* parent = nullptr);

    // The options as OK stores them.
    BlankCardOptions options() const;

    void accept() override;

private:
    QDoubleSpinBox* addMultiplier(const char* name, double value);

    QString m_userSettingsFile;
    Prompt& m_prompt;
    QDoubleSpinBox* m_wykEd = nullptr;
    QDoubleSpinBox* m_OznEd = nullptr;
    QButtonGroup* m_druk = nullptr;
};

} // namespace lomira
