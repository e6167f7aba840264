/*
 * Splits strings with "&" codes into runs of plain, raised, lowered and symbol text. One parser,
 * parse, serves the dialects; what differs between them is held in a Rules value, and ParseMarkup
 * adds the steps a dialect needs beforehand. MarkupPlainText and HasMarkupCodes work on the runs
 * of ParseMarkup and so agree with it, while StripMarkup calls parse with rules of its own.
 * SymbolFontToUnicode stands apart: it suits the text of a symbol run, not a string that still
 * holds codes.
 */
#include "reports/text/Markup.h"

#include <array>
#include <optional>

namespace lomira {

namespace {

// What becomes of an "&" whose next character is not a code of the dialect.
enum class UnknownCode {
    DropAmpersand, // the "&" goes, the character stays
    OmitRun,       // it opens a run that is not rendered
    Keep,          // both stay as they are
};

// What parse needs to know of a dialect. The values are given by position in rulesOf and
// StripMarkup, so the order of the members matters.
struct Rules {
    bool gIsCode;
    bool atIsCode;
    // "&&" stands for one "&", inside an open run too.
    bool doubledIsLiteral;
    UnknownCode unknown;
    // Whether an "&" that ends the text outside a run stays.
    bool keepLoneAmpersand;
};

Rules rulesOf(MarkupDialect dialect) {
    switch (dialect) {
    case MarkupDialect::Chart:
        return {true, true, false, UnknownCode::DropAmpersand, false};
    case MarkupDialect::GridCell:
        return {true, false, false, UnknownCode::DropAmpersand, false};
    case MarkupDialect::Report:
        return {true, true, true, UnknownCode::OmitRun, false};
    }
    // Reached only by a value outside the enumerators, which is then read like Chart.
    return {true, true, false, UnknownCode::DropAmpersand, false};
}

// No value means that the character is not a code under these rules; what becomes of its "&" is
// then up to Rules::unknown.
std::optional<MarkupRunKind> codeKind(QChar code, const Rules& rules) {
    switch (code.unicode()) {
    case u'^':
        return MarkupRunKind::Superscript;
    case u'*':
        return MarkupRunKind::Subscript;
    case u'g':
        if (rules.gIsCode)
            return MarkupRunKind::Symbol;
        return std::nullopt;
    case u'@':
        if (rules.atIsCode)
            return MarkupRunKind::Symbol;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void appendRun(std::vector<MarkupRun>& runs, MarkupRunKind kind, const QString& text) {
    if (!text.isEmpty())
        runs.push_back({kind, text});
}

// An open run; no kind means a run of an unknown code that is not rendered.
struct OpenRun {
    std::optional<MarkupRunKind> kind;
    QString text;
};

// Walks the text once, gathering characters either in `plain` or in the open run. For "x&^2&y" the
// "&^" opens a run, "2" goes into it, the next "&" emits plain "x" and superscript "2", and "y" is
// emitted at the end.
std::vector<MarkupRun> parse(const QString& text, const Rules& rules) {
    std::vector<MarkupRun> runs;
    QString plain;
    std::optional<OpenRun> open;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        // Chosen anew for each character, because an "&" may have opened or closed a run since the
        // last one.
        QString& current = open ? open->text : plain;
        if (c != u'&') {
            current.append(c);
            continue;
        }
        const bool hasNext = i + 1 < size;
        // Has to come before the closing test below, or the first "&" of a pair would end the run:
        // with this rule "&^a&&b&" is one superscript "a&b".
        if (rules.doubledIsLiteral && hasNext && text.at(i + 1) == u'&') {
            current.append(u'&');
            ++i;
            continue;
        }
        if (open) {
            // The plain text before a run is emitted only once the run closes,
            // so that an unclosed code leaves one plain run behind.
            appendRun(runs, MarkupRunKind::Plain, plain);
            plain.clear();
            if (open->kind)
                appendRun(runs, *open->kind, open->text);
            open.reset();
            continue;
        }
        if (!hasNext) {
            if (rules.keepLoneAmpersand)
                plain.append(c);
            continue;
        }
        const auto kind = codeKind(text.at(i + 1), rules);
        // With DropAmpersand neither branch applies, so the "&" vanishes and the next character
        // gets a pass of its own: in "&&^2&" the second "&" still opens a superscript.
        if (kind || rules.unknown == UnknownCode::OmitRun) {
            // An unknown code opens a run without a kind, whose text is thrown away at the closing
            // "&"; if none follows, that text comes back as plain.
            open = OpenRun{kind, {}};
            ++i;
        } else if (rules.unknown == UnknownCode::Keep) {
            plain.append(c);
        }
    }
    // A run never closed counts as plain text.
    if (open)
        plain += open->text;
    appendRun(runs, MarkupRunKind::Plain, plain);
    return runs;
}

// Only the first "&" decides. "R&D m&^2&" stays as it is, because its first "&" is followed by
// "D"; the valid code after it is not looked at.
bool reportTextIsConverted(const QString& text) {
    const qsizetype first = text.indexOf(u'&');
    if (first < 0 || first + 1 >= text.size())
        return false;
    return codeKind(text.at(first + 1), rulesOf(MarkupDialect::Report)).has_value();
}

// Applied before parsing, so a hidden character between an "&" and its code character does not
// break the code.
QString withoutHiddenCharacters(QString text) {
    text.remove(QChar(0x02D9)); // "˙"
    text.remove(QChar(0x2022)); // "•"
    return text;
}

// Symbol-font letters A..Z and a..z as the Greek letters the font draws there.
constexpr std::array<char16_t, 26> kUpperSymbols = {
    u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
    u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
// Both tables are indexed by the distance from "A" or "a", so their 26 entries must keep the order
// of the Latin letters: "m" is 12 places after "a" and gives "μ".
constexpr std::array<char16_t, 26> kLowerSymbols = {
    u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
    u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};

// `code` is the character as it stands in the text, `shown` the one that replaces it.
struct SymbolSign {
    char16_t code;
    char16_t shown;
};
// The signs of the upper half that laboratory texts use.
constexpr std::array<SymbolSign, 14> kSigns = {{{0xA3, u'≤'},
                                                {0xA5, u'∞'},
                                                {0xB0, u'°'},
                                                {0xB1, u'±'},
                                                {0xB3, u'≥'},
                                                {0xB4, u'×'},
                                                {0xB5, u'∝'},
                                                {0xB6, u'∂'},
                                                {0xB7, u'•'},
                                                {0xB8, u'÷'},
                                                {0xB9, u'≠'},
                                                {0xBB, u'≈'},
                                                {0xD6, u'√'},
                                                {0xE5, u'∑'}}};

} // namespace

std::vector<MarkupRun> ParseMarkup(const QString& text, MarkupDialect dialect) {
    switch (dialect) {
    case MarkupDialect::Report:
        // The text becomes one plain run with its "&" signs untouched; an empty text gives no run
        // at all.
        if (!reportTextIsConverted(text)) {
            std::vector<MarkupRun> runs;
            appendRun(runs, MarkupRunKind::Plain, text);
            return runs;
        }
        return parse(text, rulesOf(dialect));
    case MarkupDialect::GridCell:
        return parse(withoutHiddenCharacters(text), rulesOf(dialect));
    case MarkupDialect::Chart:
        break;
    }
    return parse(text, rulesOf(dialect));
}

QString MarkupPlainText(const QString& text, MarkupDialect dialect) {
    QString plain;
    for (const MarkupRun& run : ParseMarkup(text, dialect))
        plain += run.text;
    return plain;
}

// A code around nothing does not count: "&^&" yields no run, so the answer is false.
bool HasMarkupCodes(const QString& text, MarkupDialect dialect) {
    for (const MarkupRun& run : ParseMarkup(text, dialect)) {
        if (run.kind != MarkupRunKind::Plain)
            return true;
    }
    return false;
}

QString StripMarkup(const QString& text) {
    // "&g" is not a code here, so its letters and both of its "&" stay.
    QString plain;
    // "m&^2&" gives "m2". In "&ga&" the Keep rule holds the first "&" and keepLoneAmpersand the
    // last.
    for (const MarkupRun& run : parse(text, Rules{false, true, false, UnknownCode::Keep, true}))
        plain += run.text;
    return plain;
}

// Ordinary words must not pass through here: each letter from A to Z and a to z is replaced, and
// the micro sign 0xB5 turns into "∝".
QString SymbolFontToUnicode(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z') {
            shown.append(QChar(kUpperSymbols[u - u'A']));
        } else if (u >= u'a' && u <= u'z') {
            shown.append(QChar(kLowerSymbols[u - u'a']));
        } else {
            QChar out = c;
            for (const SymbolSign& sign : kSigns) {
                if (sign.code == u)
                    out = QChar(sign.shown);
            }
            shown.append(out);
        }
    }
    return shown;
}

} // namespace lomira
