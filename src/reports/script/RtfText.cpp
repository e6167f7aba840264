/*
 * Encodes text for RTF as pure ASCII, with every other character written as an escape. GetRTFText
 * splits the markup into runs and puts index and exponent runs into RTF groups, while
 * RtfEscapedText escapes the characters of each run and also serves alone for text without markup.
 */
#include "reports/script/RtfText.h"

#include "base/Cp1250.h"
#include "reports/text/Markup.h"

namespace lomira {

namespace {

void appendEscaped(QByteArray& out, QChar ch) {
    const char16_t unit = ch.unicode();
    if (unit < 0x80) {
        if (unit == u'\\' || unit == u'{' || unit == u'}')
            out.append('\\');
        out.append(static_cast<char>(unit));
        return;
    }
    if (const auto byte = toCp1250(QString(ch))) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        // The unsigned type keeps the shift below from producing a negative index for bytes from
        // 0x80 up. The letter "ą" is 0xB9 in this code page and comes out as "\'B9".
        const auto code = static_cast<unsigned char>(byte->at(0));
        out.append("\\'");
        out.append(kHex[code >> 4]);
        out.append(kHex[code & 0xF]);
        return;
    }
    // RTF takes the code unit as a signed 16-bit number; "?" stands for readers
    // that do not know \u.
    out.append("\\u");
    // Alpha, U+03B1, is written as 945, while U+FFFD turns into -3. A character beyond U+FFFF
    // takes two code units and so two escapes.
    out.append(QByteArray::number(static_cast<qint16>(unit)));
    out.append('?');
}

} // namespace

QByteArray RtfEscapedText(const QString& text) {
    QByteArray out;
    out.reserve(text.size() + 8);
    for (const QChar ch : text)
        appendEscaped(out, ch);
    return out;
}

QByteArray GetRTFText(const QString& text) {
    // A text without "&" is taken to hold no codes and skips the parser.
    if (!text.contains(u'&'))
        return RtfEscapedText(text);
    QByteArray out;
    for (const MarkupRun& run : ParseMarkup(text, MarkupDialect::Report)) {
        switch (run.kind) {
        case MarkupRunKind::Plain:
            out.append(RtfEscapedText(run.text));
            break;
        case MarkupRunKind::Superscript:
            // The blank ends the control word and is not shown; the braces confine the raised
            // position to this run.
            out.append("{\\super ").append(RtfEscapedText(run.text)).append('}');
            break;
        case MarkupRunKind::Subscript:
            out.append("{\\sub ").append(RtfEscapedText(run.text)).append('}');
            break;
        case MarkupRunKind::Symbol:
            out.append(RtfEscapedText(SymbolFontToUnicode(run.text)));
            break;
        }
    }
    return out;
}

} // namespace lomira
