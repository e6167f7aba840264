#pragma once

#include <QByteArray>

namespace lomira {

// One piece of an RTF stream.
struct RtfToken {
    enum Kind { GroupStart, GroupEnd, ControlWord, ControlSymbol, Text, HexByte, Binary, End };
    Kind kind = End;
    QByteArray word; // control word name, control symbol, text or binary data
    bool hasParameter = false;
    int parameter = 0; // also the byte of HexByte
};

// Cuts an RTF stream into groups, control words and symbols, text runs, "\'hh"
// bytes and "\binN" data. Line ends outside data are not text in RTF.
class RtfTokenizer {
public:
    explicit RtfTokenizer(const QByteArray& data)
        : m_data(data) {}

    RtfToken next();

private:
    RtfToken controlWord();

    const QByteArray& m_data;
    qsizetype m_pos = 0;
};

} // namespace lomira
