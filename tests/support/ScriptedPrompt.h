#pragma once

#include "base/Prompt.h"

#include <QStringList>
#include <deque>
#include <optional>
#include <variant>

namespace lomira::test {

// A prompt that answers from a script and records what it was shown, so tests
// can run every dialog-driven flow headless. An unscripted question fails the test.
class ScriptedPrompt : public Prompt {
public:
    struct Shown {
        QString kind; // "message", "question", "text", "choice", "open", "save", "folder"
        QString caption;
        QString text;
        MessageIcon icon = MessageIcon::None;
        bool defaultNo = false; // a question whose default button is "Nie"
        QString filter{};       // the file types a file dialog offers
        QString initial{};      // what a text question proposes
    };
    using Answer = std::variant<bool, QString, int, std::nullopt_t>;

    void answer(Answer next) { m_answers.push_back(std::move(next)); }
    const std::vector<Shown>& shown() const { return m_shown; }
    QStringList messages() const;
    bool allAnswersUsed() const { return m_answers.empty(); }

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
    Answer next(const QString& kind, const QString& caption, const QString& text);
    std::optional<QString> nextText(const QString& kind, const QString& caption,
                                    const QString& text);
    std::optional<QString> chooseFile(const QString& kind, const QString& caption,
                                      const QString& path, const QString& filter);

    std::deque<Answer> m_answers;
    std::vector<Shown> m_shown;
};

} // namespace lomira::test
