/*
 * Stands in for the user where nobody can answer. Messages and questions go to the stream given at
 * construction, and every question gets the answer that changes least: no, or no choice at all.
 * Callers see the same result as from a user who cancelled.
 */
#include "base/ConsolePrompt.h"

namespace lomira {

void ConsolePrompt::showMessage(MessageIcon, const QString& caption, const QString& text) {
    // Qt::endl also flushes, so the line is out even if the program ends soon after.
    m_err << caption << QStringLiteral(": ") << text << Qt::endl;
}

// Leaves a trace of each question, so the output explains why a step was skipped.
void ConsolePrompt::unanswered(const QString& caption, const QString& text) {
    m_err << caption << QStringLiteral(": ") << text
          << QStringLiteral(" (brak odpowiedzi w trybie wsadowym)") << Qt::endl;
}

bool ConsolePrompt::askYesNo(const QString& caption, const QString& text) {
    unanswered(caption, text);
    return false;
}

bool ConsolePrompt::askYesNoDefaultNo(const QString& caption, const QString& text) {
    return askYesNo(caption, text);
}

std::optional<QString> ConsolePrompt::askText(const QString& caption, const QString& label,
                                              const QString&) {
    // The initial text is not taken as an answer; using it would look like the user's consent.
    unanswered(caption, label);
    return std::nullopt;
}

std::optional<int> ConsolePrompt::chooseItem(const QString& caption, const QString& label,
                                             const QStringList&, int) {
    unanswered(caption, label);
    return std::nullopt;
}

std::optional<QString> ConsolePrompt::chooseOpenFile(const QString& caption, const QString& path,
                                                     const QString&) {
    // The proposed path is printed in place of a question, which shows which file was wanted.
    unanswered(caption, path);
    return std::nullopt;
}

std::optional<QString> ConsolePrompt::chooseSaveFile(const QString& caption, const QString& path,
                                                     const QString&, const QString&) {
    unanswered(caption, path);
    return std::nullopt;
}

std::optional<QString> ConsolePrompt::chooseFolder(const QString& caption, const QString& path) {
    unanswered(caption, path);
    return std::nullopt;
}

} // namespace lomira
