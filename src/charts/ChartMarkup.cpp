#include "charts/ChartMarkup.h"

#include <array>
#include <optional>

namespace lomira {

namespace {

std::optional<MarkupRunKind> codeKind(QChar code) {
    switch (code.unicode()) {
    case u'^':
        return MarkupRunKind::Superscript;
    case u'*':
        return MarkupRunKind::Subscript;
    case u'g':
    case u'@':
        return MarkupRunKind::Symbol;
    default:
        return std::nullopt;
    }
}

void appendRun(std::vector<MarkupRun>& runs, MarkupRunKind kind, QString& text) {
    if (!text.isEmpty())
        runs.push_back({kind, text});
    text.clear();
}

// Symbol-font letters A..Z and a..z as the Greek letters the font draws there.
constexpr std::array<char16_t, 26> kUpperSymbols = {
    u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
    u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
constexpr std::array<char16_t, 26> kLowerSymbols = {
    u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
    u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};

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

std::vector<MarkupRun> ParseChartMarkup(const QString& text) {
    std::vector<MarkupRun> runs;
    QString plain;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != u'&') {
            plain.append(c);
            ++i;
            continue;
        }
        const auto kind = i + 1 < text.size() ? codeKind(text.at(i + 1)) : std::nullopt;
        if (!kind) {
            ++i; // a lone "&" is not drawn
            continue;
        }
        const qsizetype close = text.indexOf(u'&', i + 2);
        if (close < 0) {
            i += 2; // unclosed code: dropped, the rest stays plain
            continue;
        }
        appendRun(runs, MarkupRunKind::Plain, plain);
        QString inner = text.mid(i + 2, close - i - 2);
        appendRun(runs, *kind, inner);
        i = close + 1;
    }
    appendRun(runs, MarkupRunKind::Plain, plain);
    return runs;
}

QString ChartMarkupPlainText(const QString& text) {
    QString plain;
    for (const MarkupRun& run : ParseChartMarkup(text))
        plain += run.text;
    return plain;
}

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
