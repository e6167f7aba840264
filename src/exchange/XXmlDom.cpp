/*
 * Builds a tree of nodes from the bytes of an XML file and answers lookups by name on it. Loading
 * pulls tokens from one TXmlReader in document order: LoadXML handles the top level, and
 * readContent, calling itself for nested elements, fills an element with its attributes and
 * children. A fault in the text travels up as an EXmlReader exception and becomes a failed Status
 * in LoadXML. Lookups hand out bare pointers into nodes owned by their parents, so a pointer must
 * not be used after a successful reload or RemoveAllChildren.
 */
#include "exchange/XXmlDom.h"

#include "base/FileErrorText.h"
#include "exchange/XXml.h"

#include <QFile>

namespace lomira {

namespace {

// A text such as "\n    " is layout between tags and counts as blank. Spaces without a line break
// may be a real value, so they do not count, and neither does an empty text.
bool isBlankWithLineBreak(const QByteArray& text) {
    return (text.contains('\r') || text.contains('\n')) && text.trimmed().isEmpty();
}

} // namespace

// The order matters: "&amp;lt;" stands for the text "&lt;", and replacing "&amp;" first would turn
// it into "<". Numeric references such as "&#10;" pass through unchanged.
QByteArray DecodePredefinedEntities(QByteArray text) {
    if (!text.contains('&'))
        return text;
    return text.replace("&apos;", "'")
        .replace("&quot;", "\"")
        .replace("&gt;", ">")
        .replace("&lt;", "<")
        .replace("&amp;", "&");
}

TXmlDNode::TXmlDNode(TXmlDNodeType type, QByteArray name, QByteArray value)
    : FNodeType(type)
    , FNodeName(std::move(name))
    , FValue(std::move(value)) {}

// The returned reference stays valid when more children are appended, because a growing vector
// moves the owning pointers and not the nodes.
TXmlDNode& TXmlDNode::AppendChild(std::unique_ptr<TXmlDNode> child) {
    FChildNodes.push_back(std::move(child));
    return *FChildNodes.back();
}

const TXmlDElement* TXmlDNode::SelectSingleNode(const QByteArray& name) const {
    for (const auto& child : FChildNodes) {
        // The cast relies on every node of type XMLDNODE_ELEMENT being a TXmlDElement, so a plain
        // TXmlDNode must not be created with that type.
        if (child->nodeType() == XMLDNODE_ELEMENT && child->nodeName() == name)
            return static_cast<const TXmlDElement*>(child.get());
    }
    return nullptr;
}

std::vector<const TXmlDElement*> TXmlDNode::SelectNodes(const QByteArray& name) const {
    std::vector<const TXmlDElement*> found;
    for (const auto& child : FChildNodes) {
        if (child->nodeType() == XMLDNODE_ELEMENT && child->nodeName() == name)
            found.push_back(static_cast<const TXmlDElement*>(child.get()));
    }
    return found;
}

QByteArray TXmlDNode::GetText() const {
    QByteArray text;
    appendText(text);
    return text;
}

// Goes depth first, so an element holding "x", a child element with "y", and then "z" gives "xyz".
// Appending to one shared buffer avoids building a string per level.
void TXmlDNode::appendText(QByteArray& out) const {
    for (const auto& child : FChildNodes) {
        switch (child->nodeType()) {
        case XMLDNODE_TEXT:
        case XMLDNODE_CDATA_SECTION:
            out += child->nodeValue();
            break;
        case XMLDNODE_ELEMENT:
            child->appendText(out);
            break;
        default:
            break;
        }
    }
}

// Names are compared byte for byte. The pointer leads into FAttributes and may dangle once
// SetAttributeValue adds another attribute.
const QByteArray* TXmlDElement::find(const QByteArray& name) const {
    for (const auto& [attrName, value] : FAttributes) {
        if (attrName == name)
            return &value;
    }
    return nullptr;
}

// The fallback is for a missing attribute only; one that is present with an empty value gives the
// empty value.
QByteArray TXmlDElement::GetAttr(const QByteArray& name, const QByteArray& fallback) const {
    const QByteArray* value = find(name);
    return value ? *value : fallback;
}

Result<QByteArray> TXmlDElement::NeedAttr(const QByteArray& name) const {
    if (const QByteArray* value = find(name))
        return *value;
    return Result<QByteArray>::failure(
        QStringLiteral("Atrybut \"%1\" nie zostal ustawiony dla elementu \"%2\".")
            .arg(QString::fromLatin1(name), QString::fromLatin1(nodeName())));
}

// Setting a name again overwrites the value in its old place, so names stay unique and keep the
// order in which they first came.
void TXmlDElement::SetAttributeValue(const QByteArray& name, QByteArray value) {
    for (auto& [attrName, current] : FAttributes) {
        if (attrName == name) {
            current = std::move(value);
            return;
        }
    }
    FAttributes.emplace_back(name, std::move(value));
}

// A declaration, document type or comment before the root is stored as its sibling, hence the
// search by type instead of taking the first child.
const TXmlDElement* TXmlDDocument::GetDocumentElement() const {
    for (const auto& child : childNodes()) {
        if (child->nodeType() == XMLDNODE_ELEMENT)
            return static_cast<const TXmlDElement*>(child.get());
    }
    return nullptr;
}

Status TXmlDDocument::Load(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Status::failure(QStringLiteral("Nie można otworzyć pliku %1: %2")
                                   .arg(fileName, FileErrorText(file, FileUse::Reading)));
    // The size is checked before readAll, so an oversized file is never brought into memory. A
    // file of exactly kMaxFileSize bytes still passes.
    if (file.size() > kMaxFileSize)
        return Status::failure(
            QStringLiteral("Plik %1 jest zbyt duży, by był plikiem wymiany danych").arg(fileName));
    return LoadXML(file.readAll());
}

Status TXmlDDocument::LoadXML(const QByteArray& text) {
    // The new tree grows in a separate document and is moved over only at the end of the input, so
    // a failed load leaves the children this document had before.
    TXmlDDocument loaded;
    // readContent runs on `loaded` and consults that object's flag, so the caller's choice has to
    // be copied first.
    loaded.FPreserveWhiteSpace = FPreserveWhiteSpace;
    TXmlReader reader;
    reader.OpenXml(text);
    try {
        for (;;) {
            switch (reader.ReadNextToken()) {
            case xrtEof:
                RemoveAllChildren();
                for (auto& child : loaded.takeChildren())
                    AppendChild(std::move(child));
                return success();
            case xrtProcessingInstruction:
                loaded.AppendChild(std::make_unique<TXmlDNode>(XMLDNODE_PROCESSING_INSTRUCTION,
                                                               reader.name(), reader.value()));
                break;
            case xrtDocumentType:
                loaded.AppendChild(std::make_unique<TXmlDNode>(XMLDNODE_DOCUMENT_TYPE,
                                                               reader.name(), reader.value()));
                break;
            case xrtComment:
                loaded.AppendChild(std::make_unique<TXmlDNode>(
                    XMLDNODE_COMMENT, QByteArrayLiteral("#comment"), reader.value()));
                break;
            case xrtElementBegin: {
                auto element = std::make_unique<TXmlDElement>(reader.name());
                loaded.readContent(reader, *element);
                loaded.AppendChild(std::move(element));
                break;
            }
            // Text, CDATA, an attribute or an end tag arriving outside an element ends the load
            // with a failure.
            default:
                return Status::failure(
                    QStringLiteral("XML: niepoprawna konstrukcja w dokumencie xml"));
            }
        }
    } catch (const EXmlReader& fault) {
        return Status::failure(fault.message());
    }
}

// Expects the reader just past the element's begin token and returns once its end token is
// consumed, so the caller goes on with the next sibling. The recursion is as deep as the elements
// nest, which TXmlReader::kMaxDepth is there to bound.
void TXmlDDocument::readContent(TXmlReader& reader, TXmlDElement& element) {
    for (;;) {
        switch (reader.ReadNextToken()) {
        case xrtElementAttribute:
            element.SetAttributeValue(reader.name(), DecodePredefinedEntities(reader.value()));
            break;
        case xrtText:
            if (FPreserveWhiteSpace || !isBlankWithLineBreak(reader.value()))
                element.AppendChild(
                    std::make_unique<TXmlDNode>(XMLDNODE_TEXT, QByteArrayLiteral("#text"),
                                                DecodePredefinedEntities(reader.value())));
            break;
        // CDATA is literal by definition, so its entities are not decoded as those of texts and
        // attributes are.
        case xrtCData:
            element.AppendChild(std::make_unique<TXmlDNode>(
                XMLDNODE_CDATA_SECTION, QByteArrayLiteral("#cdata-section"), reader.value()));
            break;
        case xrtComment:
            element.AppendChild(std::make_unique<TXmlDNode>(
                XMLDNODE_COMMENT, QByteArrayLiteral("#comment"), reader.value()));
            break;
        case xrtProcessingInstruction:
        case xrtDocumentType:
            element.AppendChild(std::make_unique<TXmlDNode>(reader.tokenType() == xrtDocumentType
                                                                ? XMLDNODE_DOCUMENT_TYPE
                                                                : XMLDNODE_PROCESSING_INSTRUCTION,
                                                            reader.name(), reader.value()));
            break;
        case xrtElementBegin: {
            auto child = std::make_unique<TXmlDElement>(reader.name());
            // The child must be read to its end before the loop continues, because both levels
            // draw from the same token stream.
            readContent(reader, *child);
            element.AppendChild(std::move(child));
            break;
        }
        case xrtElementEnd:
            // The names must match exactly, including case. Throwing unwinds all open levels at
            // once, and the unique pointers free the unfinished elements.
            if (reader.name() != element.nodeName())
                throw EXmlReader(
                    QStringLiteral("XML: Nazwy znacznikow poczatkowych i koncowych nie sa zgodne"));
            return;
        case xrtEof:
            throw EXmlReader(QStringLiteral("Koniec pliku przed zamknięciem XML"));
        }
    }
}

} // namespace lomira
