/*
 * Tests the writer that puts marked-up text straight into a QTextDocument, without a report
 * script. A new document is started first, then a font is set and lines or table cells are
 * written, and the resulting blocks and formats are read back.
 */
#include "reports/script/RichTextWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace lomira {
namespace {

TEST(RichTextWriter, WritesRunsAndParagraphs) {
    QTextDocument document;
    RichTextWriter writer(document);
    writer.NewRichDocument();
    writer.RichSetFont({QStringLiteral("Times New Roman"), 12, fsItalic, clBlack});
    // The dot accent and the bullet are dropped, which leaves the two blanks around them.
    writer.RichWriteCentredLine(QStringLiteral("Karta r˙ • &gs&"));
    // The unknown code &@ leaves its text as it is, and the index at the end works without a
    // closing &.
    writer.RichWrite(QStringLiteral("x&^2& &@a& y&*i"));
    EXPECT_EQ(document.metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Raport"));
    const QTextBlock first = document.firstBlock();
    EXPECT_EQ(first.text(), QStringLiteral("Karta r  σ"));
    EXPECT_EQ(first.blockFormat().alignment(), Qt::AlignHCenter);
    const QTextBlock second = first.next();
    EXPECT_EQ(second.text(), QStringLiteral("x2 @a yi"));
    EXPECT_EQ(second.blockFormat().alignment(), Qt::AlignLeft);
    QTextCursor cursor(second);
    // A cursor reports the format of the character before it, here the raised 2.
    cursor.setPosition(second.position() + 2); // after "x2"
    EXPECT_EQ(cursor.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(cursor.charFormat().fontPointSize(), 12);
    EXPECT_TRUE(cursor.charFormat().fontItalic());
}

TEST(RichTextWriter, FillsTableCellsAndSkipsMissingOnes) {
    QTextDocument document;
    RichTextWriter writer(document);
    writer.NewRichDocument();
    QTextTable* table = writer.RichAddTable(2, 2, taCenter, 4.0, 18.0);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->format().leftMargin(), 264); // half of 14 cm, 529 pixels
    writer.RichSetColumnWidths(*table, {1.0, 3.0});
    writer.RichWriteCell(*table, 2, 1, QStringLiteral("C&*śr&"), taRightJustify);
    // The table has two columns, so this cell does not exist and its text is dropped without an
    // error.
    writer.RichWriteCell(*table, 3, 1, QStringLiteral("lost"), taLeftJustify);
    // The column comes first and counts from 1, so this is cellAt(1, 0). The lone & is taken as
    // markup and vanishes, leaving two blanks.
    writer.RichWriteCell(*table, 1, 2, QStringLiteral("plain & text"), taLeftJustify);
    const QTextBlock cell = table->cellAt(0, 1).firstCursorPosition().block();
    EXPECT_EQ(cell.text(), QStringLiteral("Cśr"));
    EXPECT_EQ(cell.blockFormat().alignment(), Qt::AlignRight);
    EXPECT_EQ(table->cellAt(1, 0).firstCursorPosition().block().text(),
              QStringLiteral("plain  text"));
    EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("lost")));
    // At 96 pixels to the inch, 3 cm is 3 / 2.54 * 96 = 113.4, kept as 113.
    EXPECT_EQ(table->format().columnWidthConstraints().at(1).rawValue(), 113);
}

} // namespace
} // namespace lomira
