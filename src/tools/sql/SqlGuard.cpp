/*
 * Searches each line, upper-cased, for the blocked words as plain substrings, so case and word
 * boundaries make no difference.
 */
#include "tools/sql/SqlGuard.h"

#include <QStringList>

namespace lomira {

namespace {

const QStringList kBlockedWords = {QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                                   QStringLiteral("DELETE"), QStringLiteral("DROP"),
                                   QStringLiteral("CREATE"), QStringLiteral("ALTER")};

} // namespace

std::optional<QString> BlockedWord(const QString& text) {
    std::optional<QString> found;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString upper = line.toUpper();
        for (const QString& word : kBlockedWords) {
            if (upper.contains(word)) {
                // Leaves only the word loop, so a later line can still replace the result: "drop
                // x\nselect updated" names UPDATE.
                found = word;
                break;
            }
        }
    }
    return found;
}

} // namespace lomira
