/*
 * Tests the two layers that turn XML text into data: TXmlReader, which hands out one token at a
 * time, and TXmlDDocument, which builds a tree from the text. The token tests drive the reader
 * directly; the others load a whole text and look at the tree or at the message of refusal.
 * Besides ordinary documents they cover loose forms the reader accepts, the exact wording for
 * malformed texts, the limit on nesting and random bytes.
 */
#include "exchange/XXml.h"
#include "exchange/XXmlDom.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// Uses EXPECT because a fatal ASSERT can only stand in a function returning void; after a failure
// the test goes on with whatever the document holds. The caller must keep the returned document
// while it uses nodes taken from it.
std::unique_ptr<TXmlDDocument> loaded(const QByteArray& text) {
    auto document = std::make_unique<TXmlDDocument>();
    const Status status = document->LoadXML(text);
    EXPECT_TRUE(status.ok()) << status.error().toStdString();
    return document;
}

// Returns the message for comparison, so that a text accepted by mistake fails twice: here and in
// the caller.
QString refusal(const QByteArray& text) {
    TXmlDDocument document;
    const Status status = document.LoadXML(text);
    EXPECT_FALSE(status.ok()) << text.toStdString();
    return status.error();
}

} // namespace

TEST(XmlReader, TokensOfOneDocumentInOrder) {
    TXmlReader reader;
    // The CDATA section ends with a blank between the brackets and the closing sign, and that is
    // accepted.
    reader.OpenXml("<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY e \"x\">]><!-- c --><d a='1'>"
                   "t<![CDATA[<raw>]] ><e/></d>");
    // Names and values stand in two parallel lists with one entry for each token. An attribute is
    // a token of its own after its element's beginning, and the empty element e gives a beginning
    // and an end, just like an open and close pair.
    const std::vector<std::pair<TXmlReaderTokenType, QByteArray>> expected = {
        {xrtProcessingInstruction, "xml"},
        {xrtDocumentType, "d"},
        {xrtComment, ""},
        {xrtElementBegin, "d"},
        {xrtElementAttribute, "a"},
        {xrtText, ""},
        {xrtCData, ""},
        {xrtElementBegin, "e"},
        {xrtElementEnd, "e"},
        {xrtElementEnd, "d"},
        {xrtEof, ""}};
    const QByteArrayList values = {
        "version=\"1.0\"", "[<!ENTITY e \"x\">]", " c ", "", "1", "t", "<raw>", "", "", "", ""};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reader.ReadNextToken(), expected[i].first) << i;
        EXPECT_EQ(reader.name(), expected[i].second) << i;
        EXPECT_EQ(reader.value(), values[static_cast<qsizetype>(i)]) << i;
    }
    EXPECT_TRUE(reader.endOfXml());
}

TEST(XmlReader, ElementPathFollowsTheOpenElements) {
    TXmlReader reader;
    // Three reads stop right after c is opened. Reading on would reach the end of the text with
    // elements still open, which is an error.
    reader.OpenXml("<a><b><c>");
    for (int i = 0; i < 3; ++i)
        reader.ReadNextToken();
    EXPECT_EQ(reader.GetElementLevel(), 3);
    EXPECT_EQ(reader.GetElementPath(), QByteArray("a\\b\\c"));
}

TEST(XmlDocument, EmptyElementWithBothValueFormsEqualsOpenAndClose) {
    // Both a bare value and one in single quotes are accepted.
    const auto a = loaded("<r><e x=1 y='dwa'/></r>");
    const TXmlDElement* e = a->GetDocumentElement()->SelectSingleNode("e");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetAttr("x"), QByteArray("1"));
    EXPECT_EQ(e->GetAttr("y"), QByteArray("dwa"));
    EXPECT_TRUE(e->childNodes().empty());
    const auto b = loaded("<r><e></e></r>");
    const TXmlDElement* f = b->GetDocumentElement()->SelectSingleNode("e");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->attributes().empty());
    EXPECT_TRUE(f->childNodes().empty());
}

TEST(XmlDocument, EntitiesAreDecodedOnceWithAmpersandLast) {
    // If the ampersand were decoded first, &amp;lt; would turn into &lt; and then into a less-than
    // sign; decoded last, it stops at &lt;. Numeric references such as &#38; and unknown names
    // stay as they are in the tree.
    const auto d = loaded("<r a=\"&quot;&apos;&amp;gt;\">&amp;lt; &#38; &lt;&gt;&unknown;</r>");
    EXPECT_EQ(d->GetDocumentElement()->GetText(), QByteArray("&lt; &#38; <>&unknown;"));
    EXPECT_EQ(d->GetDocumentElement()->GetAttr("a"), QByteArray("\"'&gt;"));
}

TEST(XmlDocument, BlankTextWithLineBreakIsDroppedOtherBlankTextStays) {
    // The blanks before a and after b contain a line break and are dropped. The two spaces between
    // them do not, so they stay as a text node: a, text, b make three children.
    const auto d = loaded("<r>\r\n  <a/>  <b/>\n</r>");
    const auto& children = d->GetDocumentElement()->childNodes();
    ASSERT_EQ(children.size(), 3U);
    EXPECT_EQ(children[1]->nodeType(), XMLDNODE_TEXT);
    EXPECT_EQ(children[1]->nodeValue(), QByteArray("  "));

    TXmlDDocument preserving;
    // The flag must be set before loading, since the blanks are dropped while the tree is built.
    // Here the line break survives as a text node before a.
    preserving.FPreserveWhiteSpace = true;
    ASSERT_TRUE(preserving.LoadXML("<r>\r\n  <a/></r>").ok());
    EXPECT_EQ(preserving.GetDocumentElement()->childNodes().size(), 2U);
}

TEST(XmlDocument, LookupsAreCaseSensitiveAndInDocumentOrder) {
    const auto d = loaded("<r><SUBSTANCJA/><p>1</p><x/><p>2</p></r>");
    const TXmlDElement* root = d->GetDocumentElement();
    EXPECT_EQ(root->SelectSingleNode("substancja"), nullptr);
    EXPECT_NE(root->SelectSingleNode("SUBSTANCJA"), nullptr);
    const auto ps = root->SelectNodes("p");
    ASSERT_EQ(ps.size(), 2U);
    EXPECT_EQ(ps[0]->GetText(), QByteArray("1"));
    EXPECT_EQ(ps[1]->GetText(), QByteArray("2"));
    // GetText joins the text of all descendants without a separator, hence 12 from 1 and 2.
    EXPECT_EQ(root->GetText(), QByteArray("12"));
}

TEST(XmlDocument, TextSkipsCommentsAndTakesCData) {
    // The entity inside CDATA stays undecoded, and the text of the nested s is included.
    const auto d = loaded("<r>a<!--x--><?p q?><![CDATA[&lt;]]><s>b</s></r>");
    EXPECT_EQ(d->GetDocumentElement()->GetText(), QByteArray("a&lt;b"));
}

TEST(XmlDocument, RepeatedAttributeKeepsTheLastValue) {
    // Standard XML forbids a repeated attribute, but here the later value replaces the earlier
    // one. A missing attribute gives the caller's default from GetAttr and an error from NeedAttr.
    const auto d = loaded("<r a=\"1\" a=\"2\"/>");
    EXPECT_EQ(d->GetDocumentElement()->GetAttr("a"), QByteArray("2"));
    EXPECT_EQ(d->GetDocumentElement()->GetAttr("b", "brak"), QByteArray("brak"));
    EXPECT_EQ(d->GetDocumentElement()->NeedAttr("b").error(),
              QStringLiteral("Atrybut \"b\" nie zostal ustawiony dla elementu \"r\"."));
}

TEST(XmlDocument, DeclarationAloneHasNoDocumentElement) {
    // Loading succeeds without any element, so callers must be ready for a null root. The single
    // child is the declaration; the line break after it is dropped.
    const auto d = loaded("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");
    EXPECT_EQ(d->GetDocumentElement(), nullptr);
    EXPECT_EQ(d->childNodes().size(), 1U);
}

TEST(XmlDocument, MalformedTextsAreRefusedWithTheirMessages) {
    // Messages are compared as whole strings, so a change of wording in the reader has to be made
    // here too. Small differences in the text pick different messages: a lone opening sign is an
    // early end of file, while one followed by a blank is an element without a name.
    const std::vector<std::pair<QByteArray, const char*>> cases = {
        {"<", "Koniec pliku przed zamknięciem XML"},
        {"<!x>", "Błąd w dokumencie XML: nieoczekiwane zakończenie tekstu"},
        {"x", "Błąd w dokumencie XML: nieznana instrukcja"},
        {"<r/>tekst", "Błąd w dokumencie XML: nieznana instrukcja"},
        {"<? ?>", "Błąd podczas odczytu pliku XML - pusta nazwa"},
        {"<?xml a", "Błąd podczas odczytu pliku XML - brak zamknięcia˙ \"?>\""},
        {"<!DOCTYPE >", "Brak nazwy tagu"},
        {"<!DOCTYPE d [<x>", "˙Brak \">\" "},
        {"<!-- x ->", "Błąd podczas odczytu komentarza z XML"},
        {"<r><![CDATA[x", "Tio nie sa dane XML \"]]\""},
        {"<r><![CDATA[x]]x", "Błędne zakończenie wpisu w XML (brak znaku >"},
        {"<r", "Błąd w dokumencie XML, oczekiwano znaku \"<\" będącego początkowym taguem "
               "elementu"},
        {"< >", "Błąd w dokumencie XML, nie podano nazwy początkowego tagu elementu"},
        {"<r /x", "Błąd w dokumencie XML: oczekiwano \"\\>\""},
        {"<r a>", "Błąd w dokumencie XML: oczekiwano znaku \"=\" dla atrybutu elementu"},
        {"<r =1>", "Błąd w dokumencie XML: nie podano nazwy aytrybutu elementu"},
        {"<r a=", "Błąd w dokumencie XML: nie podano znaczenia trybuty elementu"},
        {"<r a=\"1", "Błąd w dokumencie XML: oczekiwany atrybut elementu"},
        {"<r></s>", "Błąd w dokumencie XML, nazwaa tagu zamykającego nie odpowiada nazwie tagu "
                    "otwierającego element"},
        {"<r></r x>", "Błąd w dokumencie XML: oczekiwano > dla zamknięcuia tagu elemtu"},
        {"<r></>", "Błąd w dokumencie XML: nie podano nazwy tagu zamykającego element"},
        {"<r>", "Koniec pliku przed zamknięciem XML"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(refusal(text), QString::fromUtf8(message)) << text.toStdString();
}

TEST(XmlDocument, RefusedTextLeavesThePreviousTreeAlone) {
    TXmlDDocument d;
    ASSERT_TRUE(d.LoadXML("<a/>").ok());
    // The error is found only after b and c have been opened, so a half-built tree exists by then
    // and must not replace the old one.
    ASSERT_FALSE(d.LoadXML("<b><c></b>").ok());
    ASSERT_NE(d.GetDocumentElement(), nullptr);
    EXPECT_EQ(d.GetDocumentElement()->nodeName(), QByteArray("a"));
}

TEST(XmlDocument, NestingIsBounded) {
    // Tests both sides of the limit: one level too many is refused, and exactly kMaxDepth levels
    // load.
    const int deep = TXmlReader::kMaxDepth + 1;
    const QByteArray text = QByteArray("<a>").repeated(deep) + QByteArray("</a>").repeated(deep);
    EXPECT_EQ(refusal(text),
              QStringLiteral("Błąd w dokumencie XML: elementy zagnieżdżone zbyt głęboko"));
    const int allowed = TXmlReader::kMaxDepth;
    loaded(QByteArray("<a>").repeated(allowed) + QByteArray("</a>").repeated(allowed));
}

TEST(XmlDocument, AnyByteSequenceIsReadOrRefusedWithoutCrashing) {
    // The fixed seed gives the same 20000 texts in each run, so a failure can be repeated.
    QRandomGenerator random(20261214);
    // The length is given because the alphabet ends with a zero byte, which would otherwise be
    // lost as the end of the string. Its characters are mostly XML marks, so random texts often
    // get past the first check.
    const QByteArray alphabet("<>/?!-[]'\"= \r\nabCDATA&;#\xC4\x85\x00", 27);
    for (int round = 0; round < 20000; ++round) {
        QByteArray text;
        const int length = static_cast<int>(random.bounded(40));
        for (int i = 0; i < length; ++i)
            text.append(alphabet.at(static_cast<qsizetype>(random.bounded(alphabet.size()))));
        TXmlDDocument d;
        const Status status = d.LoadXML(text);
        EXPECT_TRUE(status.ok() || !status.error().isEmpty());
    }
}
