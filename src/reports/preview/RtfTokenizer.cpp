/*
 * Walks the bytes once from front to back: next() hands out one token per call and leaves m_pos
 * just past it. A backslash passes control to controlWord(), which also takes in the parameter,
 * the delimiting space and raw binary data. Running out of input yields the default token, whose
 * kind is End.
 */
#include "reports/preview/RtfTokenizer.h"

#include <limits>

namespace lomira {

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

RtfToken RtfTokenizer::next() {
    while (m_pos < m_data.size()) {
        const char c = m_data.at(m_pos);
        if (c == '{') {
            ++m_pos;
            return {RtfToken::GroupStart, {}, false, 0};
        }
        if (c == '}') {
            ++m_pos;
            return {RtfToken::GroupEnd, {}, false, 0};
        }
        if (c == '\\')
            return controlWord();
        // These bytes also end a text run below, so text broken over two lines arrives as two Text
        // tokens.
        if (c == '\r' || c == '\n' || c == '\0') {
            ++m_pos;
            continue;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_data.size()) {
            const char t = m_data.at(m_pos);
            if (t == '{' || t == '}' || t == '\\' || t == '\r' || t == '\n' || t == '\0')
                break;
            ++m_pos;
        }
        return {RtfToken::Text, m_data.mid(start, m_pos - start), false, 0};
    }
    return {};
}

RtfToken RtfTokenizer::controlWord() {
    ++m_pos; // the backslash
    if (m_pos >= m_data.size())
        return {};
    const char first = m_data.at(m_pos);
    if (!isLetter(first)) {
        ++m_pos;
        if (first == '\'' && m_pos + 1 < m_data.size()) {
            const int high = hexValue(m_data.at(m_pos));
            const int low = hexValue(m_data.at(m_pos + 1));
            // For \'e9 this gives 14 * 16 + 9 = 233. Without two hex digits the apostrophe is
            // returned as a symbol and what follows it is read afresh.
            if (high >= 0 && low >= 0) {
                m_pos += 2;
                return {RtfToken::HexByte, {}, true, high * 16 + low};
            }
        }
        // "\<line end>" is a paragraph end in old writers.
        if (first == '\r' || first == '\n')
            return {RtfToken::ControlWord, "par", false, 0};
        return {RtfToken::ControlSymbol, QByteArray(1, first), false, 0};
    }
    const qsizetype start = m_pos;
    while (m_pos < m_data.size() && isLetter(m_data.at(m_pos)))
        ++m_pos;
    RtfToken token{RtfToken::ControlWord, m_data.mid(start, m_pos - start), false, 0};
    const qsizetype numberStart = m_pos;
    if (m_pos < m_data.size() && m_data.at(m_pos) == '-')
        ++m_pos;
    long long value = 0;
    bool digits = false;
    while (m_pos < m_data.size() && isDigit(m_data.at(m_pos))) {
        // Digits past the limit are still consumed but no longer added, so a long number cannot
        // overflow value; the result is then clamped to 2147483647.
        if (value < std::numeric_limits<int>::max())
            value = value * 10 + (m_data.at(m_pos) - '0');
        digits = true;
        ++m_pos;
    }
    if (digits) {
        token.hasParameter = true;
        const bool negative = m_data.at(numberStart) == '-';
        value = std::min<long long>(value, std::numeric_limits<int>::max());
        token.parameter = static_cast<int>(negative ? -value : value);
    } else {
        // A minus without digits is no parameter and goes back to the stream as text.
        m_pos = numberStart;
    }
    if (m_pos < m_data.size() && m_data.at(m_pos) == ' ')
        ++m_pos; // the delimiter belongs to the word
    // The bytes are taken whole, so braces and backslashes in them are not parsed. A length beyond
    // the end of the data is cut to what is left; \bin0 stays a plain control word.
    if (token.word == "bin" && token.hasParameter && token.parameter > 0) {
        const qsizetype length = std::min<qsizetype>(token.parameter, m_data.size() - m_pos);
        token.kind = RtfToken::Binary;
        token.word = m_data.mid(m_pos, length);
        m_pos += length;
    }
    return token;
}

} // namespace lomira
