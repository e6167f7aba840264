#pragma once

#include "base/Prompt.h"

#include <QTextStream>

namespace lomira {

// The prompt of the headless programs: messages go to stderr as "caption: text",
// questions are answered "no" and choices cancelled, since nobody is there to answer.
class ConsolePrompt : public Prompt {
public:
    explicit ConsolePrompt(QTextStream& err)
        : m_err(err) {}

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
    void unanswered(const QString& caption, const QString& text);

    QTextStream& m_err;
};

} // namespace lomira
