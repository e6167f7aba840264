/*
 * Checks how cell text with markup is cut into lines and how it is painted. Wrapping is tested
 * with a made-up measure of ten pixels per shown character, so the expected cuts do not depend on
 * a font. Painting is tested by comparing whole images of the same cell drawn with different texts
 * and alignments, so no reference picture is needed.
 */
#include "reports/script/MarkupCellPainter.h"

#include "reports/text/Markup.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace lomira {
namespace {

// Ten pixels for every character that is shown.
int tenPerCharacter(const QString& text) {
    // Measuring the plain text leaves the codes out: "mg/dm&^3& x" shows 8 characters and counts
    // as 80.
    return 10 * static_cast<int>(MarkupPlainText(text, MarkupDialect::GridCell).size());
}

struct WrapCase {
    const char* name;
    QString text;
    int width;
    QStringList lines;
};

class CellWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(CellWrap, CutsAtBlanksThenAtSigns) {
    EXPECT_EQ(WrapCellText(GetParam().text, GetParam().width, tenPerCharacter), GetParam().lines);
}

// A line may fill the width exactly, and a blank stays at the end of the line it closes. In
// "Blanks" the piece "abc def " would take 80 of 75, so the cut falls after "abc ", and "def ghi"
// fits with 70. A piece wider than the cell is left whole on its own line.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellWrap,
    testing::Values(WrapCase{"Blanks",
                             QStringLiteral("abc def ghi"),
                             75,
                             {QStringLiteral("abc "), QStringLiteral("def ghi")}},
                    WrapCase{"CodesAreNotMeasured",
                             QStringLiteral("mg/dm&^3& x"),
                             80,
                             {QStringLiteral("mg/dm&^3& x")}},
                    WrapCase{"SignsInOrder",
                             QStringLiteral("ab-cd.ef"),
                             30,
                             {QStringLiteral("ab-"), QStringLiteral("cd."), QStringLiteral("ef")}},
                    WrapCase{"TooLongPieceStandsAlone",
                             QStringLiteral("a abcdefgh"),
                             40,
                             {QStringLiteral("a "), QStringLiteral("abcdefgh")}},
                    WrapCase{"LineEnds",
                             QStringLiteral("ab\rcd"),
                             100,
                             {QStringLiteral("ab"), QStringLiteral("cd")}},
                    WrapCase{"LineEndBeginningALineAddsNoEmptyLine",
                             QStringLiteral("abcd \rx"),
                             50,
                             {QStringLiteral("abcd "), QStringLiteral("x")}}),
    [](const testing::TestParamInfo<WrapCase>& row) { return std::string(row.param.name); });

QImage paint(const QString& text, TAlignment align) {
    QImage image(160, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    // A size in pixels keeps the text the same size whatever the resolution of the image.
    font.setPixelSize(13);
    painter.setFont(font);
    PaintMarkupCell(painter, image.rect(), text, align, false);
    return image;
}

TEST(MarkupCellPainter, CentreMarkCentresTheText) {
    const QImage marked =
        paint(QString(QChar(kCentreCellMark)) + QStringLiteral("abc"), taLeftJustify);
    // Equality also proves that the mark itself leaves no trace in the picture. The comparison
    // after it guards against a case where both alignments would look alike.
    EXPECT_EQ(marked, paint(QStringLiteral("abc"), taCenter));
    EXPECT_NE(marked, paint(QStringLiteral("abc"), taLeftJustify));
}

TEST(MarkupCellPainter, TextWithCodesIsPaintedFromTheLeftEvenWhenRightAligned) {
    const QImage right = paint(QStringLiteral("mg/dm&^3&"), taRightJustify);
    EXPECT_EQ(right, paint(QStringLiteral("mg/dm&^3&"), taLeftJustify));
    EXPECT_NE(right, paint(QStringLiteral("mg/dm3"), taLeftJustify)) << "the exponent is raised";
}

} // namespace
} // namespace lomira
