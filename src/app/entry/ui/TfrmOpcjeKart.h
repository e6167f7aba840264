#pragma once

#include "app/settings/ControlCardColumnOptions.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;

namespace lomira {

class Prompt;

// "Opcje kart kontrolnych": whether cards get a sample-number column, whether
// reports print it and how they print the analysts. Shows the stored choices;
// OK writes them to the user settings file; "&Pomoc" hands this window's help
// page to `showHelp`, which opens it.
class TfrmOpcjeKart : public QDialog {
    Q_OBJECT
public:
    using HelpOpener = std::function<void(const QString& page)>;

    TfrmOpcjeKart(QString userSettingsFile, Prompt& prompt, HelpOpener showHelp,
                  QWidget* parent = nullptr);

    // The choices as the controls show them now.
    ControlCardColumnOptions options() const;

    void accept() override;

private:
    QString m_userSettingsFile;
    Prompt& m_prompt;
    HelpOpener m_showHelp;
    QCheckBox* m_enterNumbers = nullptr;
    QCheckBox* m_printNumbers = nullptr;
    QButtonGroup* m_analysts = nullptr;
};

} // namespace lomira
