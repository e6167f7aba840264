#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <stdexcept>

namespace lomira {

// A fault in the text of an XML file; the message is the Polish text the user reads.
class EXmlReader : public std::runtime_error {
public:
    explicit EXmlReader(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

enum TXmlReaderTokenType {
    xrtProcessingInstruction,
    xrtDocumentType,
    xrtComment,
    xrtCData,
    xrtElementBegin,
    xrtElementEnd,
    xrtElementAttribute,
    xrtText,
    xrtEof,
};

enum TXmlReaderState { xrsScan, xrsReadElement };

// A small non-validating reader of XML as bytes: each byte is one character of the
// file's ANSI code page, so names and values come out as the file's own bytes.
// It decodes nothing; entities and code pages are the business of whoever reads the
// values. Elements nest at most kMaxDepth deep, so a hostile file cannot exhaust the stack
// of a reader that recurses over them.
class TXmlReader {
public:
    static constexpr int kMaxDepth = 256;

    void OpenXml(QByteArray text);
    void Close();

    // Throws EXmlReader on a fault of the text.
    TXmlReaderTokenType ReadNextToken();

    TXmlReaderTokenType tokenType() const { return FTokenType; }
    const QByteArray& name() const { return FName; }
    const QByteArray& value() const { return FValue; }
    bool endOfXml() const { return FEndOfXml; }
    int GetElementLevel() const { return static_cast<int>(FElements.size()); }
    QByteArray GetElementPath() const { return FElements.join('\\'); }

private:
    TXmlReaderTokenType scan();
    TXmlReaderTokenType readProcessingInstruction();
    TXmlReaderTokenType readDocumentType();
    TXmlReaderTokenType readComment();
    TXmlReaderTokenType readCData();
    TXmlReaderTokenType readStartTag();
    TXmlReaderTokenType readAttribute();
    TXmlReaderTokenType readEndTag();
    TXmlReaderTokenType readText();

    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return m_text.at(m_pos); }
    bool startsHere(const char* literal) const;
    void skipBlanks();
    // Bytes up to (not including) the first of `stops`, or to the end of the input; a blank
    // in `stops` stands for every byte up to 32.
    QByteArray readUntilAny(const char* stops);
    // Bytes up to the literal, which is consumed; false when the input ends first.
    bool readUntil(const char* literal, QByteArray& out);

    QByteArray m_text;
    qsizetype m_pos = 0;
    TXmlReaderTokenType FTokenType = xrtEof;
    QByteArray FName;
    QByteArray FValue;
    bool FEndOfXml = true;
    QByteArrayList FElements;
    TXmlReaderState State = xrsScan;
};

} // namespace lomira
