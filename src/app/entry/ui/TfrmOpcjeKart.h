#pragma once

#include "app/entry/ControlCardColumnOptions.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;

namespace lomira {

class Prompt;

// "Opcje kart kontrolnych": whether cards get a sample-number column, whether
// reports print it and how they print the analysts. Shows the stored choices;
// OK writes them to the user settings file.
class TfrmOpcjeKart : public QDialog {
    Q_OBJECT
public:
    TfrmOpcjeKart(QString userSettingsFile, Prompt& prompt, QWidget* parent = nullptr);

    // The choices as the controls show them now.
    ControlCardColumnOptions options() const;

    void accept() override;

private:
    QString m_userSettingsFile;
    Prompt& m_prompt;
    QCheckBox* m_enterNumbers = nullptr;
    QCheckBox* m_printNumbers = nullptr;
    QButtonGroup* m_analysts = nullptr;
};

} // namespace lomira
