/*
 * Converts text to and from code page 1250 with one table for the upper 128 bytes; bytes below
 * 0x80 are the same in both. Encoding searches the table for the character and fails as a whole on
 * the first one missing, while decoding indexes it directly and cannot fail. Text of unknown
 * encoding is tried as strict UTF-8 first.
 */
#include "base/Cp1250.h"

#include <QStringDecoder>
#include <array>

namespace lomira {

namespace {

// Unicode of the bytes 0x80..0xFF of Windows code page 1250; 0 marks a byte the
// code page leaves undefined.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

} // namespace

// A character found at index i becomes byte 0x80 + i: "ł" (U+0142) is at index 51, giving 0xB3.
// Characters beyond U+FFFF arrive as two surrogates, which the table does not hold, so they give
// nullopt.
std::optional<QByteArray> toCp1250(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit < 0x80) {
            bytes.append(static_cast<char>(unit));
            continue;
        }
        bool found = false;
        for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
            if (kUpperHalf[i] == unit && unit != 0) {
                bytes.append(static_cast<char>(0x80 + i));
                found = true;
                break;
            }
        }
        if (!found)
            return std::nullopt;
    }
    return bytes;
}

// An undefined byte such as 0x81 becomes U+FFFD, which toCp1250 refuses, so such bytes do not
// survive a round trip.
QString fromCp1250(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and
        // index outside the table.
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80)
            text.append(QChar(code));
        else if (const char16_t unit = kUpperHalf[code - 0x80]; unit != 0)
            text.append(QChar(unit));
        else
            text.append(QChar::ReplacementCharacter);
    }
    return text;
}

bool fitsCp1250(const QString& text) {
    return toCp1250(text).has_value();
}

std::optional<QString> fromUtf8Strictly(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end count as an error instead of being kept for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion to QString runs the decoder, so hasError means something only after this
    // line.
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

// The order matters: fromCp1250 accepts any bytes, so trying it first would never leave UTF-8 a
// chance. A lone 0xB3 is not valid UTF-8 and is therefore read as "ł".
QString fromUtf8OrCp1250(const QByteArray& bytes) {
    if (std::optional<QString> text = fromUtf8Strictly(bytes))
        return *text;
    return fromCp1250(bytes);
}

} // namespace lomira
