/*
 * Screens the command line before a program uses its words. Help is looked for among all the words
 * first, so "--foo --help" prints the usage and ends with 0, not with the unknown-option code.
 */
#include "base/CommandLine.h"

#include <algorithm>

namespace lomira {

bool IsHelpRequest(const QString& word) {
    return word == QLatin1String("--help") || word == QLatin1String("-h");
}

bool AsksForHelp(const QStringList& words) {
    return std::any_of(words.begin(), words.end(), IsHelpRequest);
}

bool LooksLikeOption(const QString& word) {
    if (!word.startsWith(QLatin1Char('-')) || word.size() == 1)
        return false;
    QString number = word;
    // A decimal comma counts as a point, so "-1,5" is read as -1.5 and stays a value, while "-x"
    // fails to convert and is an option.
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool isNumber = false;
    number.toDouble(&isNumber);
    return !isNumber;
}

std::optional<int> AnswerHelpOrUnknownOption(const QStringList& words, const QString& usage,
                                             QTextStream& out, QTextStream& err) {
    if (AsksForHelp(words)) {
        out << usage;
        out.flush();
        return kExitUsageShown;
    }
    const auto option = std::find_if(words.begin(), words.end(), LooksLikeOption);
    if (option == words.end())
        return std::nullopt;
    err << QStringLiteral("Nieznana opcja: %1\n\n").arg(*option) << usage;
    err.flush();
    return kExitUnknownOption;
}

} // namespace lomira
