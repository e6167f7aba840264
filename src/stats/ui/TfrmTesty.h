#pragma once

#include "stats/TestProbabilities.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QSpinBox;

namespace lomira {

class Prompt;

// "Opcje testów statystycznych": chooses the probability of the F, t and
// Grubbs tables and shows t and F critical values for chosen degrees of
// freedom. OK writes the choices to the user settings file.
class TfrmTesty : public QDialog {
    Q_OBJECT
public:
    TfrmTesty(QString userSettingsFile, QChar decimalSeparator, Prompt& prompt,
              QWidget* parent = nullptr);

    // The levels as the radio groups show them now.
    TestProbabilities probabilities() const;

    void accept() override;

private:
    QWidget* buildOptionsPage();
    QWidget* buildStudentPage();
    QWidget* buildFisherPage();
    void refreshStudent();
    void refreshFisher();

    QString m_userSettingsFile;
    QChar m_decimalSeparator;
    Prompt& m_prompt;
    QButtonGroup* m_pF = nullptr;
    QButtonGroup* m_pT = nullptr;
    QButtonGroup* m_pg = nullptr;
    QButtonGroup* m_Prg = nullptr;
    QSpinBox* m_tSE = nullptr;
    QSpinBox* m_v1ed = nullptr;
    QSpinBox* m_v2ed = nullptr;
    QLabel* m_t95 = nullptr;
    QLabel* m_t99 = nullptr;
    QLabel* m_f = nullptr;
};

} // namespace lomira
