/*
 * Plays the user's part in dialog flows: each question is recorded and takes the next scripted
 * answer from the front of the queue. The question methods all go through next(), directly or by
 * way of nextText() and chooseFile(), and convert the answer to the type they return. Plain
 * messages are recorded but use up no answer. Answers must therefore be queued in the order the
 * flow asks.
 */
#include "ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace lomira::test {

QStringList ScriptedPrompt::messages() const {
    QStringList texts;
    for (const Shown& item : m_shown) {
        if (item.kind == QLatin1String("message"))
            texts << item.text;
    }
    return texts;
}

// Records the question before looking for an answer, so m_shown.back() is this question even when
// the script has run out. Callers rely on that to add details afterwards. A missing answer marks
// the test failed but does not stop it; the flow goes on as if the dialog had been cancelled.
ScriptedPrompt::Answer ScriptedPrompt::next(const QString& kind, const QString& caption,
                                            const QString& text) {
    m_shown.push_back({kind, caption, text, MessageIcon::Question});
    if (m_answers.empty()) {
        ADD_FAILURE() << "unscripted " << kind.toStdString() << ": " << caption.toStdString()
                      << " / " << text.toStdString();
        return std::nullopt;
    }
    Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompt::nextText(const QString& kind, const QString& caption,
                                                const QString& text) {
    const Answer answer = next(kind, caption, text);
    // An answer of another type, such as a bool, is used up and treated like a cancelled dialog.
    if (const auto* value = std::get_if<QString>(&answer))
        return *value;
    return std::nullopt;
}

void ScriptedPrompt::showMessage(MessageIcon icon, const QString& caption, const QString& text) {
    m_shown.push_back({QStringLiteral("message"), caption, text, icon});
}

bool ScriptedPrompt::askYesNo(const QString& caption, const QString& text) {
    const Answer answer = next(QStringLiteral("question"), caption, text);
    const auto* value = std::get_if<bool>(&answer);
    // Only a scripted true means yes; nullopt or an answer of another type counts as no.
    return value && *value;
}

bool ScriptedPrompt::askYesNoDefaultNo(const QString& caption, const QString& text) {
    const bool yes = askYesNo(caption, text);
    // Set after the call because next() creates the entry.
    m_shown.back().defaultNo = true;
    return yes;
}

std::optional<QString> ScriptedPrompt::askText(const QString& caption, const QString& label,
                                               const QString& initial) {
    std::optional<QString> typed = nextText(QStringLiteral("text"), caption, label);
    m_shown.back().initial = initial;
    return typed;
}

// The items and the current index are ignored: the scripted int is returned without being compared
// with the list.
std::optional<int> ScriptedPrompt::chooseItem(const QString& caption, const QString& label,
                                              const QStringList&, int) {
    const Answer answer = next(QStringLiteral("choice"), caption, label);
    if (const auto* value = std::get_if<int>(&answer))
        return *value;
    return std::nullopt;
}

std::optional<QString> ScriptedPrompt::chooseFile(const QString& kind, const QString& caption,
                                                  const QString& path, const QString& filter) {
    std::optional<QString> chosen = nextText(kind, caption, path);
    m_shown.back().filter = filter;
    return chosen;
}

std::optional<QString> ScriptedPrompt::chooseOpenFile(const QString& caption, const QString& path,
                                                      const QString& filter) {
    return chooseFile(QStringLiteral("open"), caption, path, filter);
}

// The default extension is ignored, so the scripted path comes back exactly as written.
std::optional<QString> ScriptedPrompt::chooseSaveFile(const QString& caption, const QString& path,
                                                      const QString& filter, const QString&) {
    return chooseFile(QStringLiteral("save"), caption, path, filter);
}

std::optional<QString> ScriptedPrompt::chooseFolder(const QString& caption, const QString& path) {
    return nextText(QStringLiteral("folder"), caption, path);
}

} // namespace lomira::test
