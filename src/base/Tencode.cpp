/*
 * Scrambles or restores a byte string by running up to three steps in the order the sequence
 * names. The setters only store settings, apart from the length cut for decimal output, and
 * transformed() works on a copy, so it can be called repeatedly. With decimal output on, text
 * starting with "#" is decoded before the steps and returned as raw bytes, while other text is
 * encoded after them.
 */
#include "base/Tencode.h"

#include "base/Cp1250.h"

#include <algorithm>

namespace lomira {

namespace {

constexpr int kMaxDecimalInput = 64;
constexpr int kCutDecimalInput = 63;

QByteArray cutForDecimalOut(const QByteArray& text) {
    // 64 bytes pass whole, but 65 are cut to 63. Text starting with "#" is exempt, as its decimal
    // form takes several characters a byte.
    if (text.size() > kMaxDecimalInput && !text.startsWith('#'))
        return text.left(kCutDecimalInput);
    return text;
}

// "#97#98#99" -> "abc": digits gather into a number, anything else ends it.
QByteArray fromDecimal(const QByteArray& text) {
    QByteArray bytes;
    int number = 0;
    bool gathering = false;
    for (const char ch : text) {
        if (ch >= '0' && ch <= '9') {
            // The first digit of a group starts the number afresh. Only the low 8 bits are kept
            // later, so "#300" gives byte 44.
            number = (gathering ? number * 10 : 0) + (ch - '0');
            gathering = true;
            continue;
        }
        if (gathering)
            bytes.append(static_cast<char>(number & 0xFF));
        gathering = false;
    }
    if (gathering)
        bytes.append(static_cast<char>(number & 0xFF));
    return bytes;
}

QByteArray toDecimal(const QByteArray& bytes) {
    QByteArray text;
    // The cast keeps bytes above 127 positive: 0xB9 is written as #185, not #-71.
    for (const char byte : bytes)
        text += '#' + QByteArray::number(static_cast<unsigned char>(byte));
    return text;
}

} // namespace

void Tencode::setMoveNumber(int shift) {
    m_moveNumber = std::clamp(shift, -100, 100);
}

void Tencode::setDecimalOut(bool on) {
    m_decimalOut = on;
    if (on)
        m_text = cutForDecimalOut(m_text);
}

void Tencode::setText(const QByteArray& text) {
    m_text = m_decimalOut ? cutForDecimalOut(text) : text;
}

QByteArray Tencode::transformed() const {
    if (m_text.isEmpty())
        return QByteArray();
    QByteArray text = m_text;
    const bool decimalInput = m_decimalOut && text.startsWith('#');
    if (decimalInput)
        text = fromDecimal(text);
    // Characters other than 1, 2 and 3 do nothing, and a repeated digit runs its step again.
    for (const char step : m_sequence.left(3)) {
        if (step == '1' && !m_key.isEmpty()) {
            // The key repeats along the text: with a 3-byte key, byte 4 uses key byte 1. The
            // empty-key test above also prevents a division by zero.
            for (qsizetype p = 0; p < text.size(); ++p)
                text[p] = static_cast<char>(text[p] ^ m_key[p % m_key.size()]);
        } else if (step == '2' && m_turning) {
            std::reverse(text.begin(), text.end());
        } else if (step == '3' && m_moveNumber != 0) {
            for (char& byte : text) {
                // 250 shifted by 10 is 260 and becomes 5; shifting 5 by -10 gives -5, which
                // returns to 250.
                int value = static_cast<unsigned char>(byte) + m_moveNumber;
                // The wrap is by 255, not 256: stored data depends on it.
                if (value >= 256)
                    value -= 255;
                else if (value < 0)
                    value += 255;
                byte = static_cast<char>(value);
            }
        }
    }
    return m_decimalOut && !decimalInput ? toDecimal(text) : text;
}

QString Tencode::decimalForm(const QString& text) {
    Tencode encoder;
    // No step answers to 0, so only the decimal conversion, on by default, takes effect.
    encoder.setSequence("000");
    encoder.setText(toCp1250(text).value_or(text.toLatin1()));
    return fromCp1250(encoder.transformed());
}

} // namespace lomira
