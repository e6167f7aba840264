#pragma once

#include <QByteArray>
#include <QString>

namespace lomira {

// The program's keyed text scrambler. It hides text from a casual look and
// nothing more: it is reversible by anyone who has the program, so it never
// protects a secret on its own. Texts are 8-bit in code page 1250.
class Tencode {
public:
    void setKey(const QByteArray& key) { m_key = key; }
    void setTurning(bool on) { m_turning = on; }
    // Clamped to -100..100.
    void setMoveNumber(int shift);
    // Turning the decimal output on cuts a current text longer than 64 bytes to 63.
    void setDecimalOut(bool on);
    // Up to three digits naming the steps in order: 1 key, 2 reversal, 3 shift.
    void setSequence(const QByteArray& sequence) { m_sequence = sequence; }

    void setText(const QByteArray& text);
    QByteArray transformed() const;

    // The decimal form alone, as the database credentials are kept.
    static QString decimalForm(const QString& text);

private:
    QByteArray m_text;
    QByteArray m_key;
    bool m_turning = true;
    int m_moveNumber = 0;
    bool m_decimalOut = true;
    QByteArray m_sequence = "123";
};

} // namespace lomira
