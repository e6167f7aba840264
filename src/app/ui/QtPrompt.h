#pragma once

#include "base/Prompt.h"

class QWidget;

namespace lomira {

// The prompt of the desktop program: Qt's standard dialogs with Polish
// captions and buttons, centred on the active window, or on the main window
// when the program has no active window.
class QtPrompt : public Prompt {
public:
    void showMessage(MessageIcon icon, const QString& caption, const QString& text) override;
    bool askYesNo(const QString& caption, const QString& text) override;
    bool askYesNoDefaultNo(const QString& caption, const QString& text) override;
    std::optional<QString> askText(const QString& caption, const QString& label,
                                   const QString& initial) override;
    std::optional<int> chooseItem(const QString& caption, const QString& label,
                                  const QStringList& items, int current) override;
    std::optional<QString> chooseOpenFile(const QString& caption, const QString& path,
                                          const QString& filter) override;
    std::optional<QString> chooseSaveFile(const QString& caption, const QString& path,
                                          const QString& filter,
                                          const QString& defaultExtension) override;
    std::optional<QString> chooseFolder(const QString& caption, const QString& path) override;

private:
    static QWidget* parentWindow();
    static bool ask(const QString& caption, const QString& text, bool yesByDefault);
};

} // namespace lomira
