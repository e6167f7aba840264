#pragma once

#include "calc/RegressionReportOptions.h"

#include <QDialog>

class QCheckBox;

namespace lomira {

class Prompt;

// "Zawartość wydruku obliczeń regresji": which optional rows the calculation
// report of a curve prints. Opens with the stored choice; OK writes it to the
// user settings file.
class TfrmOpcjeTabeliKrz : public QDialog {
    Q_OBJECT
public:
    TfrmOpcjeTabeliKrz(QString userSettingsFile, Prompt& prompt, QWidget* parent = nullptr);

    // The choice as the check boxes show it now.
    RegressionReportOptions options() const;

    void accept() override;

private:
    QCheckBox* addBox(const char* name, const QString& caption, bool checked);

    QString m_userSettingsFile;
    Prompt& m_prompt;
    QCheckBox* m_zmienn = nullptr;
    QCheckBox* m_ufn = nullptr;
    QCheckBox* m_istotn = nullptr;
    QCheckBox* m_istKorel = nullptr;
    QCheckBox* m_wykryw = nullptr;
    QCheckBox* m_oznacz = nullptr;
    QCheckBox* m_sa = nullptr;
    QCheckBox* m_sb = nullptr;
};

} // namespace lomira
