#pragma once

#include "app/settings/StartupSettings.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;

namespace lomira {

class Prompt;

// "Opcje karty prób powtórzonych": how the ranges of repeated-samples cards are taken,
// their limits computed, drawn and printed. Opens with the options in use; OK writes them
// to the user settings file and closes only when they are written.
class TfrmOpcjeKPP : public QDialog {
    Q_OBJECT
public:
    TfrmOpcjeKPP(QString userSettingsFile, Prompt& prompt, const RepeatedCardOptions& current,
                 QWidget* parent = nullptr);

    // The options as the window shows them now.
    RepeatedCardOptions options() const;

    void accept() override;

private:
    QCheckBox* addBox(const char* name, const QString& caption, bool checked);

    QString m_userSettingsFile;
    Prompt& m_prompt;
    QCheckBox* m_abs = nullptr;
    QCheckBox* m_granice = nullptr;
    QButtonGroup* m_metoda = nullptr;
    QCheckBox* m_rysuj = nullptr;
};

} // namespace lomira
