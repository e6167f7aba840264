/*
 * Decides from its text alone whether a query may run in the console. QueryRefusal asks
 * BlockedWord first, a plain substring search line by line, and then LastingEffect, which matches
 * regular expressions over the whole text, so that a construct split over lines or by comments is
 * still found. The first hit becomes the user's message; nothing from either lets the query run.
 */
#include "tools/sql/SqlGuard.h"

#include <QRegularExpression>
#include <QStringList>

namespace lomira {

namespace {

const QStringList kBlockedWords = {QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                                   QStringLiteral("DELETE"), QStringLiteral("DROP"),
                                   QStringLiteral("CREATE"), QStringLiteral("ALTER")};

struct LastingConstruct {
    QString name;
    QRegularExpression pattern;
};

// What may stand between two words of a statement: white space and comments.
// Comment marks inside a text literal count too, which only ever refuses more.
const QString kGap = QStringLiteral("(?:\\s|/\\*.*?\\*/|--[^\\n]*(?:\\n|$))*");

// `words` joined by gaps, as whole words, letters compared without regard to case.
QRegularExpression statementPattern(const QStringList& words) {
    // Only the front gets a word boundary here. Callers whose last word needs one add \b
    // themselves, since the pattern for GEN_ID ends in a bracket. The dot must match line breaks
    // so that a gap can cross a block comment of several lines.
    return QRegularExpression(QStringLiteral("\\b") + words.join(kGap),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

const QList<LastingConstruct>& lastingConstructs() {
    static const QList<LastingConstruct> constructs = {
        {QStringLiteral("AUTONOMOUS TRANSACTION"),
         statementPattern({QStringLiteral("AUTONOMOUS\\b")})},
        {QStringLiteral("EXECUTE STATEMENT"),
         statementPattern({QStringLiteral("EXECUTE"), QStringLiteral("STATEMENT\\b")})},
        {QStringLiteral("NEXT VALUE FOR"),
         statementPattern({QStringLiteral("NEXT"), QStringLiteral("VALUE\\b")})},
        {QStringLiteral("SET GENERATOR"),
         statementPattern({QStringLiteral("SET"), QStringLiteral("GENERATOR\\b")})},
        {QStringLiteral("COMMIT"), statementPattern({QStringLiteral("COMMIT\\b")})},
    };
    return constructs;
}

// GEN_ID(name, 0) only reads a generator; any other step moves it for good.
bool movesAGenerator(const QString& text) {
    static const QRegularExpression any =
        statementPattern({QStringLiteral("GEN_ID"), QStringLiteral("\\(")});
    static const QRegularExpression reading = statementPattern(
        {QStringLiteral("GEN_ID"), QStringLiteral("\\("), QStringLiteral("[A-Z0-9_$]+"),
         QStringLiteral(","), QStringLiteral("0+"), QStringLiteral("\\)")});
    // A call with a zero step matches both patterns, any other call only the first, so unequal
    // counts mean a moving step: GEN_ID(A, 0) + GEN_ID(B, 1) gives 2 against 1. A step such as 0+1
    // or a quoted generator name misses the second pattern and counts as moving.
    return text.count(any) != text.count(reading);
}

} // namespace

std::optional<QString> BlockedWord(const QString& text) {
    std::optional<QString> found;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString upper = line.toUpper();
        for (const QString& word : kBlockedWords) {
            if (upper.contains(word)) {
                found = word;
                break;
            }
        }
    }
    return found;
}

std::optional<QString> LastingEffect(const QString& text) {
    if (movesAGenerator(text))
        return QStringLiteral("GEN_ID");
    for (const LastingConstruct& construct : lastingConstructs()) {
        if (text.contains(construct.pattern))
            return construct.name;
    }
    return std::nullopt;
}

std::optional<QString> QueryRefusal(const QString& text) {
    if (const std::optional<QString> word = BlockedWord(text))
        return QStringLiteral("skrypt zawiera słowo modyfikujące bazę danych :") + *word;
    if (const std::optional<QString> construct = LastingEffect(text))
        return QStringLiteral("skrypt zawiera polecenie, którego skutków nie cofa wycofanie "
                              "transakcji konsoli :") +
               *construct;
    return std::nullopt;
}

} // namespace lomira
