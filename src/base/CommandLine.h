#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace lomira {

// The command line as every program of the project reads it first: "--help"
// (or "-h") asks for the usage, and a word that looks like an option is never
// taken for a file name or a value.
bool IsHelpRequest(const QString& word);
bool AsksForHelp(const QStringList& words);
// A word beginning with "-" that is neither "-" alone (the standard input)
// nor a number.
bool LooksLikeOption(const QString& word);

inline constexpr int kExitUsageShown = 0;
inline constexpr int kExitUnknownOption = 2;

// For a program whose words are all positional: prints the usage to `out`
// when asked for it, or names the first option-like word on `err`, and
// returns the exit code the program ends with; nullopt when it goes on.
std::optional<int> AnswerHelpOrUnknownOption(const QStringList& words, const QString& usage,
                                             QTextStream& out, QTextStream& err);

} // namespace lomira
