/*
 * Stands in for dialogs when nobody can answer. Messages and questions are written to the error
 * stream, which keeps them out of a command's results, and a question then gets the answer of a
 * user who declined.
 */
#include "app/cli/CliPrompt.h"

namespace lomira::cli {

void CliPrompt::showMessage(MessageIcon, const QString& caption, const QString& text) {
    m_err << caption << QStringLiteral(": ") << text << Qt::endl;
}

// Records the question with a note that batch mode gave no answer, so the user can see why an
// operation stopped.
void CliPrompt::unanswered(const QString& caption, const QString& text) {
    m_err << caption << QStringLiteral(": ") << text
          << QStringLiteral(" (brak odpowiedzi w trybie wsadowym)") << Qt::endl;
}

// The answer is no, so nothing that needs consent goes ahead.
bool CliPrompt::askYesNo(const QString& caption, const QString& text) {
    unanswered(caption, text);
    return false;
}

std::optional<QString> CliPrompt::askText(const QString& caption, const QString& label,
                                          const QString&) {
    unanswered(caption, label);
    return std::nullopt;
}

// The offered items and the int argument are ignored: no choice is made on the user's behalf.
std::optional<int> CliPrompt::chooseItem(const QString& caption, const QString& label,
                                         const QStringList&, int) {
    unanswered(caption, label);
    return std::nullopt;
}

std::optional<QString> CliPrompt::chooseOpenFile(const QString& caption, const QString& path,
                                                 const QString&) {
    unanswered(caption, path);
    return std::nullopt;
}

std::optional<QString> CliPrompt::chooseSaveFile(const QString& caption, const QString& path,
                                                 const QString&, const QString&) {
    unanswered(caption, path);
    return std::nullopt;
}

std::optional<QString> CliPrompt::chooseFolder(const QString& caption, const QString& path) {
    unanswered(caption, path);
    return std::nullopt;
}

} // namespace lomira::cli
