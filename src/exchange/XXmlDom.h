#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace lomira {

class TXmlReader;

enum TXmlDNodeType {
    XMLDNODE_ELEMENT,
    XMLDNODE_ATTRIBUTE,
    XMLDNODE_TEXT,
    XMLDNODE_CDATA_SECTION,
    XMLDNODE_ENTITY_REFERENCE,
    XMLDNODE_ENTITY,
    XMLDNODE_PROCESSING_INSTRUCTION,
    XMLDNODE_COMMENT,
    XMLDNODE_DOCUMENT,
    XMLDNODE_DOCUMENT_TYPE,
    XMLDNODE_DOCUMENT_FRAGMENT,
    XMLDNODE_NOTATION,
};

class TXmlDElement;

// A node of a document read from an XML file. Names, texts and values are the file's
// bytes (entities already turned into characters); a node owns its children.
class TXmlDNode {
public:
    TXmlDNode(TXmlDNodeType type, QByteArray name, QByteArray value = {});
    virtual ~TXmlDNode() = default;
    TXmlDNode(const TXmlDNode&) = delete;
    TXmlDNode& operator=(const TXmlDNode&) = delete;

    TXmlDNodeType nodeType() const { return FNodeType; }
    // "#text", "#comment", "#cdata-section", "#document", or the name of the node.
    const QByteArray& nodeName() const { return FNodeName; }
    const QByteArray& nodeValue() const { return FValue; }
    const std::vector<std::unique_ptr<TXmlDNode>>& childNodes() const { return FChildNodes; }

    TXmlDNode& AppendChild(std::unique_ptr<TXmlDNode> child);
    // The first direct child element of exactly that name (case counts); null when none.
    const TXmlDElement* SelectSingleNode(const QByteArray& name) const;
    // Every direct child element of that name, in document order.
    std::vector<const TXmlDElement*> SelectNodes(const QByteArray& name) const;
    // Texts and CDATA of all descendants in document order; comments and instructions
    // do not count.
    QByteArray GetText() const;
    void RemoveAllChildren() { FChildNodes.clear(); }

protected:
    std::vector<std::unique_ptr<TXmlDNode>> takeChildren() { return std::move(FChildNodes); }

private:
    void appendText(QByteArray& out) const;

    TXmlDNodeType FNodeType;
    QByteArray FNodeName;
    QByteArray FValue;
    std::vector<std::unique_ptr<TXmlDNode>> FChildNodes;
};

class TXmlDElement : public TXmlDNode {
public:
    explicit TXmlDElement(QByteArray tagName)
        : TXmlDNode(XMLDNODE_ELEMENT, std::move(tagName)) {}

    // The value of the attribute of exactly that name, or the default.
    QByteArray GetAttr(const QByteArray& name, const QByteArray& fallback = {}) const;
    // The value, or the message that the attribute is missing.
    Result<QByteArray> NeedAttr(const QByteArray& name) const;
    // Adds the attribute, or replaces the value of the one of that name.
    void SetAttributeValue(const QByteArray& name, QByteArray value);
    const std::vector<std::pair<QByteArray, QByteArray>>& attributes() const { return FAttributes; }

private:
    const QByteArray* find(const QByteArray& name) const;

    std::vector<std::pair<QByteArray, QByteArray>> FAttributes;
};

// A whole XML file as a tree. A file that is not well-formed is refused with the
// reader's message and leaves the document empty.
class TXmlDDocument : public TXmlDNode {
public:
    // Files larger than this are refused before reading: an exchange file is a few
    // hundred kilobytes, and the tree of a huge one would not fit in memory.
    static constexpr qsizetype kMaxFileSize = 64 * 1024 * 1024;

    TXmlDDocument()
        : TXmlDNode(XMLDNODE_DOCUMENT, QByteArrayLiteral("#document")) {}

    Status Load(const QString& fileName);
    Status LoadXML(const QByteArray& text);

    // The first top-level element; null when there is none.
    const TXmlDElement* GetDocumentElement() const;

    bool FPreserveWhiteSpace = false;

private:
    void readContent(TXmlReader& reader, TXmlDElement& element);
};

// The five predefined entities turned into their characters, "&amp;" last.
QByteArray DecodePredefinedEntities(QByteArray text);

} // namespace lomira
