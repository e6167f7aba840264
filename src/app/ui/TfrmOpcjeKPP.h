#pragma once

#include "app/settings/StartupSettings.h"
#include "reports/templates/OpenWithAssociatedApplication.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;

namespace lomira {

class Prompt;

// "Opcje karty prób powtórzonych": how the ranges of repeated-samples cards are taken,
// their limits computed, drawn and printed. Opens with the options in use; OK writes them
// to the user settings file and closes only when they are written. "Edytuj wzorzec raportu
// użytkownika" opens the user's "r" card template of the folder `templateFolder` gives
// (asked only then, as finding it may create it; empty when there is none).
class TfrmOpcjeKPP : public QDialog {
    Q_OBJECT
public:
    TfrmOpcjeKPP(QString userSettingsFile, Prompt& prompt, const RepeatedCardOptions& current,
                 std::function<QString()> templateFolder, UrlOpener opener,
                 QWidget* parent = nullptr);

    // The options as the window shows them now.
    RepeatedCardOptions options() const;

    void accept() override;

private:
    QCheckBox* addBox(const char* name, const QString& caption, bool checked);
    void editTemplate();

    QString m_userSettingsFile;
    Prompt& m_prompt;
    std::function<QString()> m_templateFolder;
    UrlOpener m_opener;
    QCheckBox* m_abs = nullptr;
    QCheckBox* m_granice = nullptr;
    QButtonGroup* m_metoda = nullptr;
    QCheckBox* m_rysuj = nullptr;
};

} // namespace lomira
