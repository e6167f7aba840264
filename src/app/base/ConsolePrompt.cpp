/*
 * Answers prompts without a user: messages and yes/no questions are printed to the error stream,
 * and the questions are answered with no. Requests for a text, an item, a file or a folder print
 * nothing and return an empty optional, which callers have to take as no answer.
 */
#include "app/base/ConsolePrompt.h"

#include <QTextStream>

namespace lomira {

void ConsolePrompt::showMessage(MessageIcon, const QString& caption, const QString& text) {
    QTextStream(stderr) << caption << ": " << text << '\n';
}

bool ConsolePrompt::askYesNo(const QString& caption, const QString& text) {
    // The Polish word for no is added to the printed text, so the output shows the answer that is
    // returned.
    showMessage(MessageIcon::Question, caption, text + QStringLiteral(" — Nie"));
    return false;
}

std::optional<QString> ConsolePrompt::askText(const QString&, const QString&, const QString&) {
    return std::nullopt;
}

std::optional<int> ConsolePrompt::chooseItem(const QString&, const QString&, const QStringList&,
                                             int) {
    return std::nullopt;
}

std::optional<QString> ConsolePrompt::chooseOpenFile(const QString&, const QString&,
                                                     const QString&) {
    return std::nullopt;
}

std::optional<QString> ConsolePrompt::chooseSaveFile(const QString&, const QString&, const QString&,
                                                     const QString&) {
    return std::nullopt;
}

std::optional<QString> ConsolePrompt::chooseFolder(const QString&, const QString&) {
    return std::nullopt;
}

} // namespace lomira
