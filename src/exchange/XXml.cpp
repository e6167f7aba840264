/*
 * Cuts a byte buffer of XML into tokens, one for each call of ReadNextToken, moving m_pos forward.
 * State picks the reader: inside a start tag it yields attributes, elsewhere it goes by the next
 * markup. FElements holds the names of the open elements; a start tag pushes one and an end tag or
 * "/>" pops it, so level and path describe the current place. OpenXml has to come first, and
 * faults in the text are thrown as EXmlReader.
 */
#include "exchange/XXml.h"

#include <cstring>

namespace lomira {

namespace {

// The cast matters where char is signed: bytes from 128 up would be negative there, and Polish
// letters would count as blanks. Control bytes, NUL included, do count.
bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

[[noreturn]] void fail(const char* message) {
    throw EXmlReader(QString::fromUtf8(message));
}

const char* const kCutStartTag =
    "Błąd w dokumencie XML, oczekiwano znaku \"<\" będącego początkowym taguem elementu";
const char* const kCutAttribute = "Błąd w dokumencie XML: oczekiwany atrybut elementu";
const char* const kEndTagWithoutClose =
    "Błąd w dokumencie XML: oczekiwano > dla zamknięcuia tagu elemtu";

} // namespace

// Resets position, open elements and state together, so a reader stopped by a fault can be used
// again.
void TXmlReader::OpenXml(QByteArray text) {
    m_text = std::move(text);
    m_pos = 0;
    FElements.clear();
    State = xrsScan;
    FEndOfXml = m_text.isEmpty();
}

void TXmlReader::Close() {
    OpenXml({});
}

bool TXmlReader::startsHere(const char* literal) const {
    const auto length = static_cast<qsizetype>(std::strlen(literal));
    return m_text.size() - m_pos >= length &&
           std::memcmp(m_text.constData() + m_pos, literal, static_cast<std::size_t>(length)) == 0;
}

void TXmlReader::skipBlanks() {
    while (!atEnd() && isBlank(peek()))
        ++m_pos;
}

QByteArray TXmlReader::readUntilAny(const char* stops) {
    const qsizetype start = m_pos;
    while (!atEnd()) {
        const char c = peek();
        // strchr also matches the terminating NUL of stops, so a NUL byte is excluded here; it
        // still ends the run as a blank when stops holds a space.
        if ((std::strchr(stops, c) != nullptr && c != '\0') ||
            (std::strchr(stops, ' ') != nullptr && isBlank(c)))
            break;
        ++m_pos;
    }
    return m_text.mid(start, m_pos - start);
}

bool TXmlReader::readUntil(const char* literal, QByteArray& out) {
    const qsizetype found = m_text.indexOf(literal, m_pos);
    if (found < 0)
        return false;
    out = m_text.mid(m_pos, found - m_pos);
    m_pos = found + static_cast<qsizetype>(std::strlen(literal));
    return true;
}

TXmlReaderTokenType TXmlReader::ReadNextToken() {
    FName.clear();
    FValue.clear();
    FTokenType = State == xrsReadElement ? readAttribute() : scan();
    return FTokenType;
}

TXmlReaderTokenType TXmlReader::scan() {
    // Blanks between top-level constructs mean nothing, but inside an element they are text and
    // are passed on.
    if (FElements.isEmpty())
        skipBlanks();
    // Input that ends inside an open element gives xrtEof too; the caller has to notice it, as
    // TXmlDDocument::readContent does.
    if (atEnd()) {
        FEndOfXml = true;
        return xrtEof;
    }
    if (peek() != '<') {
        if (FElements.isEmpty())
            fail("Błąd w dokumencie XML: nieznana instrukcja");
        return readText();
    }
    ++m_pos;
    if (atEnd())
        fail("Koniec pliku przed zamknięciem XML");
    switch (peek()) {
    case '!':
        ++m_pos;
        if (startsHere("--")) {
            m_pos += 2;
            return readComment();
        }
        if (startsHere("[CDATA[")) {
            m_pos += 7;
            return readCData();
        }
        if (startsHere("DOCTYPE")) {
            m_pos += 7;
            return readDocumentType();
        }
        fail("Błąd w dokumencie XML: nieoczekiwane zakończenie tekstu");
    case '/':
        ++m_pos;
        return readEndTag();
    case '?':
        ++m_pos;
        return readProcessingInstruction();
    default:
        return readStartTag();
    }
}

TXmlReaderTokenType TXmlReader::readProcessingInstruction() {
    skipBlanks();
    FName = readUntilAny(" >?");
    if (FName.isEmpty())
        fail("Błąd podczas odczytu pliku XML - pusta nazwa");
    skipBlanks();
    if (!readUntil("?>", FValue))
        fail("Błąd podczas odczytu pliku XML - brak zamknięcia˙ \"?>\"");
    return xrtProcessingInstruction;
}

TXmlReaderTokenType TXmlReader::readDocumentType() {
    skipBlanks();
    FName = readUntilAny(" >");
    if (FName.isEmpty())
        fail("Brak nazwy tagu");
    skipBlanks();
    const qsizetype start = m_pos;
    // Counts nested angle brackets so that inner declarations do not end this one: an inner "<"
    // raises open to 1, its ">" brings it back to 0, and the next ">" at 0 closes the token.
    int open = 0;
    for (; !atEnd(); ++m_pos) {
        if (peek() == '<') {
            ++open;
        } else if (peek() == '>') {
            if (open == 0) {
                FValue = m_text.mid(start, m_pos - start);
                ++m_pos;
                return xrtDocumentType;
            }
            --open;
        }
    }
    fail("˙Brak \">\" ");
}

TXmlReaderTokenType TXmlReader::readComment() {
    if (!readUntil("-->", FValue))
        fail("Błąd podczas odczytu komentarza z XML");
    return xrtComment;
}

TXmlReaderTokenType TXmlReader::readCData() {
    if (!readUntil("]]", FValue))
        fail("Tio nie sa dane XML \"]]\"");
    skipBlanks();
    if (atEnd() || peek() != '>')
        fail("Błędne zakończenie wpisu w XML (brak znaku >");
    ++m_pos;
    return xrtCData;
}

TXmlReaderTokenType TXmlReader::readStartTag() {
    skipBlanks();
    FName = readUntilAny(" />");
    if (atEnd())
        fail(kCutStartTag);
    if (FName.isEmpty())
        fail("Błąd w dokumencie XML, nie podano nazwy początkowego tagu elementu");
    // Checked before the push: 256 elements may be open, and the 257th is refused.
    if (FElements.size() >= kMaxDepth)
        fail("Błąd w dokumencie XML: elementy zagnieżdżone zbyt głęboko");
    FElements.append(FName);
    skipBlanks();
    if (atEnd())
        fail(kCutStartTag);
    if (peek() == '>') {
        ++m_pos;
        State = xrsScan;
    } else {
        // An attribute or "/>" is left to readAttribute, so an empty element gives xrtElementBegin
        // and later its own xrtElementEnd.
        State = xrsReadElement;
    }
    return xrtElementBegin;
}

TXmlReaderTokenType TXmlReader::readAttribute() {
    skipBlanks();
    if (atEnd())
        fail(kCutAttribute);
    if (peek() == '/') {
        ++m_pos;
        if (atEnd() || peek() != '>')
            fail("Błąd w dokumencie XML: oczekiwano \"\\>\"");
        ++m_pos;
        // The text holds no closing name here, so it comes off the stack and the token looks like
        // that of a full end tag.
        FName = FElements.takeLast();
        State = xrsScan;
        return xrtElementEnd;
    }
    FName = readUntilAny(" =>");
    if (atEnd())
        fail(kCutAttribute);
    if (FName.isEmpty())
        fail("Błąd w dokumencie XML: nie podano nazwy aytrybutu elementu");
    skipBlanks();
    if (atEnd())
        fail(kCutAttribute);
    if (peek() != '=')
        fail("Błąd w dokumencie XML: oczekiwano znaku \"=\" dla atrybutu elementu");
    ++m_pos;
    skipBlanks();
    if (atEnd())
        fail("Błąd w dokumencie XML: nie podano znaczenia trybuty elementu");
    const char quote = peek();
    if (quote == '"' || quote == '\'') {
        ++m_pos;
        const qsizetype close = m_text.indexOf(quote, m_pos);
        if (close < 0)
            fail(kCutAttribute);
        FValue = m_text.mid(m_pos, close - m_pos);
        m_pos = close + 1;
    } else {
        FValue = readUntilAny(" />");
        if (atEnd())
            fail(kCutAttribute);
    }
    // A ">" is consumed together with the last attribute, which sends the next call back to scan.
    // Otherwise State stays, and the next call meets another attribute, "/>" or the end of the
    // input, which it reports as a fault.
    skipBlanks();
    if (!atEnd() && peek() == '>') {
        ++m_pos;
        State = xrsScan;
    }
    return xrtElementAttribute;
}

TXmlReaderTokenType TXmlReader::readEndTag() {
    skipBlanks();
    FName = readUntilAny(" >");
    if (FName.isEmpty())
        fail("Błąd w dokumencie XML: nie podano nazwy tagu zamykającego element");
    skipBlanks();
    if (atEnd() || peek() != '>')
        fail(kEndTagWithoutClose);
    ++m_pos;
    // The name is compared byte for byte with the innermost open element, so crossed tags and a
    // stray end tag are both refused.
    if (FElements.isEmpty() || FElements.last() != FName)
        fail("Błąd w dokumencie XML, nazwaa tagu zamykającego nie odpowiada nazwie tagu "
             "otwierającego element");
    FElements.removeLast();
    return xrtElementEnd;
}

// scan calls this on a byte other than "<", so the text is never empty. Entities stay undecoded,
// and without a further "<" the rest of the input is taken.
TXmlReaderTokenType TXmlReader::readText() {
    const qsizetype next = m_text.indexOf('<', m_pos);
    const qsizetype end = next < 0 ? m_text.size() : next;
    FValue = m_text.mid(m_pos, end - m_pos);
    m_pos = end;
    return xrtText;
}

} // namespace lomira
