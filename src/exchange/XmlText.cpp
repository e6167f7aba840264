/*
 * Turns QString values into the bytes of an exchange file and back, and writes reals as text.
 * Koduj_XML and Dekoduj_XML share kPolishLetters, which gives Polish letters two bytes, while
 * other characters take a Windows-1250 byte, a reference or a substitute. The way back is not
 * exact: typographic quotes return as straight ones, dashes as hyphens, and dropped letters do not
 * return.
 */
#include "exchange/XmlText.h"

#include "base/Cp1250.h"

#include <array>
#include <cmath>

namespace lomira {

namespace {

// One letter with the two bytes that stand for it; a row serves both directions.
struct PolishLetter {
    char16_t letter;
    unsigned char first;
    unsigned char second;
};

constexpr std::array<PolishLetter, 18> kPolishLetters = {{
    {u'Ą', 0xC4, 0x84},
    {u'ą', 0xC4, 0x85},
    {u'Ć', 0xC4, 0x86},
    {u'ć', 0xC4, 0x87},
    {u'Ę', 0xC4, 0x98},
    {u'ę', 0xC4, 0x99},
    {u'Ł', 0xC5, 0x81},
    {u'ł', 0xC5, 0x82},
    {u'Ń', 0xC5, 0x83},
    {u'ń', 0xC5, 0x84},
    {u'Ó', 0xC3, 0x93},
    {u'ó', 0xC3, 0xB3},
    {u'Ś', 0xC5, 0x9A},
    {u'ś', 0xC5, 0x9B},
    {u'Ź', 0xC5, 0xB9},
    {u'ź', 0xC5, 0xBA},
    {u'Ż', 0xC5, 0xBB},
    {u'ż', 0xC5, 0xBC},
}};

const PolishLetter* polishLetter(char16_t c) {
    for (const PolishLetter& p : kPolishLetters) {
        if (p.letter == c)
            return &p;
    }
    return nullptr;
}

const PolishLetter* polishPair(unsigned char first, unsigned char second) {
    for (const PolishLetter& p : kPolishLetters) {
        if (p.first == first && p.second == second)
            return &p;
    }
    return nullptr;
}

// The replacement of one character, or null when it is written as it stands.
const char* replacement(char16_t c) {
    // The ampersand and the quotes take numeric forms, which DecodePredefinedEntities leaves
    // alone; Dekoduj_XML resolves them.
    switch (c) {
    case u'"':
    case u'\u201D':
    case u'\u201E':
        return "&#34;";
    case u'&':
        return "&#38;";
    case u'\'':
        return "&#39;";
    case u'<':
        return "&lt;";
    case u'>':
        return "&gt;";
    case u'\u00A0':
        return " ";
    case u'§':
        return "&#167;";
    case u'°':
        return "&#176;";
    case u'±':
        return "&#177;";
    case u'\u00B5':
        return "&#181;";
    case u'×':
        return "x";
    case u'\u2013':
    case u'\u2014':
        return "-";
    case u'\u2022':
        return "*";
    default:
        return nullptr;
    }
}

// Ranges of character codes left out of the output. Ó (0xD3), ó (0xF3) and × (0xD7) lie inside
// them, so Koduj_XML must try replacement and polishLetter first.
bool isDropped(char16_t c) {
    return (c >= 0xC0 && c <= 0xDE) || (c >= 0xF0 && c <= 0xF6) || (c >= 0xF9 && c <= 0xFF);
}

} // namespace

QByteArray Koduj_XML(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (const char* r = replacement(c)) {
            out += r;
        } else if (const PolishLetter* p = polishLetter(c)) {
            out += static_cast<char>(p->first);
            out += static_cast<char>(p->second);
        } else if (!isDropped(c)) {
            out += toCp1250(QString(ch)).value_or(QByteArrayLiteral("?"));
        }
    }
    return out;
}

QString Dekoduj_XML(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes.at(i));
        if (i + 1 < bytes.size()) {
            // The pair is tried before the single byte: 0xC4 0x85 gives one ą and the second byte
            // is skipped. A lone 0xB9 goes through Windows-1250 and gives ą as well.
            if (const PolishLetter* p =
                    polishPair(first, static_cast<unsigned char>(bytes.at(i + 1)))) {
                text += QChar(p->letter);
                ++i;
                continue;
            }
        }
        text += fromCp1250(QByteArray(1, static_cast<char>(first)));
    }
    if (!text.contains(QLatin1Char('&')))
        return text;
    // The reference for the ampersand goes last: the text "&lt;" is stored as "&#38;lt;" and must
    // come back as "&lt;", not turn into "<".
    return text.replace(QStringLiteral("&#34;"), QStringLiteral("\""))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&#181;"), QStringLiteral("µ"))
        .replace(QStringLiteral("&#176;"), QStringLiteral("°"))
        .replace(QStringLiteral("&#177;"), QStringLiteral("±"))
        .replace(QStringLiteral("&#167;"), QStringLiteral("§"))
        .replace(QStringLiteral("&#38;"), QStringLiteral("&"));
}

QByteArray FormatXmlReal(double value) {
    // Catches -0.0 as well, so zero never gets a minus sign.
    if (value == 0)
        return "0";
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    // "-d.dddddddddddddde±xx": the value rounded to 15 significant digits.
    const QByteArray e = QByteArray::number(value, 'e', 14);
    const bool negative = e.startsWith('-');
    const qsizetype mark = e.indexOf('e');
    // For -1234.5, e is "-1.23450000000000e+03": the digits shrink to "12345", the exponent is 3,
    // and the result is "-1234.5".
    QByteArray digits = e.mid(negative ? 1 : 0, mark - (negative ? 1 : 0)).replace(".", "");
    const int exponent = e.mid(mark + 1).toInt();
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    QByteArray out = negative ? "-" : "";
    // The exponent is that of the rounded value: 999999999999999.9 rounds to 1.00000000000000e+15
    // and is written "1E15".
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            // 0.00012 has digits "12" and exponent -4, so three zeros follow the point.
            out += "0." + QByteArray(-exponent - 1, '0') + digits;
        } else if (digits.size() <= exponent + 1) {
            // Puts back zeros trimmed above: 1500 has digits "15" and exponent 3, so two are
            // added.
            out += digits + QByteArray(exponent + 1 - digits.size(), '0');
        } else {
            out += digits.left(exponent + 1) + "." + digits.mid(exponent + 1);
        }
        return out;
    }
    out += digits.left(1);
    if (digits.size() > 1)
        out += "." + digits.mid(1);
    return out + "E" + QByteArray::number(exponent);
}

} // namespace lomira
