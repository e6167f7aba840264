/*
 * Writes an entry grid to an xlsx file in a temporary directory, reads the sheet back as JSON and
 * compares it with the grid. Each test builds a study, takes its columns and then its rows, fills
 * a few cells and exports them. Grid column 0 holds the row number, and sheet row 1 holds the
 * headers, so grid cell rows[r][c] lands in sheet row r + 2. The tests cover cell types, sizes,
 * where the rows stop, and an export that is refused.
 */
#include "app/entry/EntryXlsx.h"

#include "XlsxSheet.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::DescribeXlsxSheet;

namespace {

// A file that can't be opened gives the same empty array as an empty file, so a caller comparing
// contents must first check that it got some bytes.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes a zero-based column, 0 for A and 3 for D; it holds only up to 25, as there are no
// two-letter names.
QString columnLetter(std::size_t col) {
    return QString(QChar(u'A' + static_cast<char16_t>(col)));
}

// Mixes a zero-based column with a one-based sheet row: ref(3, 2) is "D2".
QString ref(std::size_t col, int sheetRow) {
    return columnLetter(col) + QString::number(sheetRow);
}

// The grid's header row at 105 % scale, as on a tall screen.
constexpr int kHeaderHeight = 73;

class EntryXlsxTest : public ::testing::Test {
protected:
    // Returns the sheet read back, or an empty object after recording a failure. That failure does
    // not stop the calling test, so callers check for an empty result before looking at cells.
    QJsonObject save(Ttyp_danych typ, const std::vector<EntryColumn>& columns,
                     const EntryRows& rows) {
        const QString path = dir.filePath(QStringLiteral("dane.xlsx"));
        const Status saved =
            SaveEntryXlsx(path, typ, columns, rows, kHeaderHeight, QLatin1Char(','));
        if (!saved) {
            ADD_FAILURE() << saved.error().toStdString();
            return {};
        }
        return DescribeXlsxSheet(path);
    }

    StudyEnvironment env;
    QTemporaryDir dir;
};

// The text is what goes into the grid and, for a text cell, also what the sheet must hold; value
// counts only when number is true.
struct XlsxCell {
    const char* text;
    bool number;
    double value;
};

XlsxCell number(const char* text, double value) {
    return {text, true, value};
}

XlsxCell text(const char* cellText) {
    return {cellText, false, 0};
}

// The row leaves out column 0, so it must have one entry fewer than the grid has columns for this
// type, repeats and sampleNumbers.
struct XlsxCase {
    const char* name;
    Ttyp_danych typ;
    int repeats;
    bool sampleNumbers;
    // Columns 1.. of the first grid row and how the sheet must hold them.
    std::vector<XlsxCell> row;
};

// GoogleTest finds this by argument type and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const XlsxCase& c, std::ostream* os) {
    *os << c.name;
}

// The type of a cell follows its column, not its content: "1,7" in the third repeat stays text
// though it reads as a number, while " 1234,5678 " becomes 1234.5678 despite its spaces.
const XlsxCase kXlsxCases[] = {
    {"curve_all_numbers",
     cLomira,
     2,
     false,
     {number("0,5", 0.5), number("0,101", 0.101), number(" 1234,5678 ", 1234.5678)}},
    {"mean_card_date_text_value_number",
     cShewhart,
     1,
     true,
     {text("01.02.2024"), number("2,75", 2.75), text("P-7")}},
    {"repeated_card_third_repeat_text",
     cKartaProbPowtorz,
     3,
     false,
     {text("05.03.2024"), number("1,5", 1.5), number("1,6", 1.6), text("1,7")}},
    {"recovery_numbers_from_column_two",
     cKartaOdzysku,
     2,
     true,
     {text("06.03.2024"), number("2", 2), number("1,5", 1.5), number("3,4", 3.4),
      number("3,6", 3.6), text("R12")}},
};

class EntryXlsxCases : public EntryXlsxTest, public ::testing::WithParamInterface<XlsxCase> {};

// The header row and the first grid row, cell by cell at the grid's rows and
// columns, with the grid's column widths and header height.
TEST_P(EntryXlsxCases, SheetHoldsTheGridCellByCell) {
    const XlsxCase& t = GetParam();
    TLomiraV study(env);
    study.typ_danych = t.typ;
    const std::vector<EntryColumn> columns = EntryColumns(study, t.repeats, t.sampleNumbers);
    // Stops here on a mismatch, since the loops below index the columns and the row by these
    // sizes.
    ASSERT_EQ(columns.size(), t.row.size() + 1);
    EntryRows rows = EntryRowsOf(study, columns, {});
    for (std::size_t c = 0; c < t.row.size(); ++c)
        rows[0][static_cast<qsizetype>(c + 1)] = QString::fromUtf8(t.row[c].text);
    const QJsonObject sheet = save(t.typ, columns, rows);
    ASSERT_FALSE(sheet.isEmpty());
    const QJsonObject cells = sheet[QStringLiteral("cells")].toObject();
    const QJsonObject widths = sheet[QStringLiteral("widths")].toObject();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const QJsonObject header = cells[ref(c, 1)].toObject();
        EXPECT_EQ(header[QStringLiteral("type")].toString(), QStringLiteral("s")) << c;
        EXPECT_EQ(header[QStringLiteral("value")].toString(), columns[c].header) << c;
        EXPECT_TRUE(header[QStringLiteral("wrap")].toBool()) << c;
        // Excel's default font has digits 7 pixels wide.
        EXPECT_EQ(std::lround(widths[columnLetter(c)].toDouble() * 7), columns[c].width) << c;
    }
    const double headerPoints =
        sheet[QStringLiteral("heights")].toObject()[QStringLiteral("1")].toDouble();
    // Row heights are in points, 72 to the inch, against 96 pixels: 73 pixels are 54.75 points,
    // and 54.75 * 96 / 72 gives 73 again.
    EXPECT_EQ(std::lround(headerPoints * 96 / 72), kHeaderHeight);

    // The row number is stored as text, even in the curve case where the other columns are
    // numbers.
    const QJsonObject rowNumber = cells[QStringLiteral("A2")].toObject();
    EXPECT_EQ(rowNumber[QStringLiteral("type")].toString(), QStringLiteral("s"));
    EXPECT_EQ(rowNumber[QStringLiteral("value")].toString(), QStringLiteral("1"));
    for (std::size_t c = 0; c < t.row.size(); ++c) {
        const QJsonObject cell = cells[ref(c + 1, 2)].toObject();
        const XlsxCell& expected = t.row[c];
        if (expected.number) {
            EXPECT_EQ(cell[QStringLiteral("type")].toString(), QStringLiteral("n"))
                << expected.text;
            EXPECT_DOUBLE_EQ(cell[QStringLiteral("value")].toDouble(), expected.value)
                << expected.text;
        } else {
            EXPECT_EQ(cell[QStringLiteral("type")].toString(), QStringLiteral("s"))
                << expected.text;
            EXPECT_EQ(cell[QStringLiteral("value")].toString(), QString::fromUtf8(expected.text));
        }
    }
    // The mean card has 4 columns, so exactly 8 cells; a row written only for its row number would
    // raise the count.
    EXPECT_EQ(cells.size(), static_cast<qsizetype>(2 * columns.size()))
        << "the header and the one filled row, nothing more";
}

INSTANTIATE_TEST_SUITE_P(Types, EntryXlsxCases, ::testing::ValuesIn(kXlsxCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Empty and unreadable numbers are written as 0; the rows after the last one
// with a filled cell are left out although their row numbers stand in the grid.
TEST_F(EntryXlsxTest, UnreadableNumbersAreZeroAndRowsStopAtTheLastFilled) {
    TLomiraV study(env);
    study.typ_danych = cShewhart;
    const auto columns = EntryColumns(study, 1, false);
    EntryRows rows = EntryRowsOf(study, columns, {});
    // Three kinds of zero or blank: trailing letters make C2 zero, the empty value beside the date
    // makes C3 zero, and a lone space does not count as filled, so the third grid row is left out.
    rows[0][2] = QStringLiteral("2,5x");
    rows[1][1] = QStringLiteral("03.02.2024");
    rows[2][2] = QStringLiteral(" ");
    // Makes sure the grid really has numbered rows past the last filled one; otherwise the row
    // limit below would prove nothing.
    ASSERT_EQ(rows[3][0], QStringLiteral("4"));
    const QJsonObject sheet = save(cShewhart, columns, rows);
    ASSERT_FALSE(sheet.isEmpty());
    const QJsonObject cells = sheet[QStringLiteral("cells")].toObject();
    for (const char* zero : {"C2", "C3"}) {
        const QJsonObject cell = cells[QString::fromLatin1(zero)].toObject();
        EXPECT_EQ(cell[QStringLiteral("type")].toString(), QStringLiteral("n")) << zero;
        EXPECT_EQ(cell[QStringLiteral("value")], QJsonValue(0)) << zero;
    }
    EXPECT_EQ(cells[QStringLiteral("B3")].toObject()[QStringLiteral("value")].toString(),
              QStringLiteral("03.02.2024"));
    const QRegularExpression rowOf(QStringLiteral("[0-9]+$"));
    for (const QString& key : cells.keys())
        EXPECT_LE(rowOf.match(key).captured().toInt(), 3) << key.toStdString();
}

// A sample number as long as a cell holds is written whole; one character more gives up the
// export with a message naming the cell, rather than a sheet without it passing for the grid.
TEST_F(EntryXlsxTest, AValueTooLongForACellFailsTheExportInsteadOfVanishing) {
    TLomiraV study(env);
    study.typ_danych = cShewhart;
    const auto columns = EntryColumns(study, 1, true);
    ASSERT_EQ(columns.size(), 4U);
    EntryRows rows = EntryRowsOf(study, columns, {});
    // Grid row index 1 and column index 3 are cell D3 in the sheet.
    rows[1][3] = QString(32767, QLatin1Char('x'));
    const QJsonObject sheet = save(cShewhart, columns, rows);
    EXPECT_EQ(sheet[QStringLiteral("cells")]
                  .toObject()[QStringLiteral("D3")]
                  .toObject()[QStringLiteral("value")]
                  .toString()
                  .size(),
              32767);

    // The file of the first export is there; the refused one leaves it byte for byte.
    rows[1][3] += QLatin1Char('x');
    // Must be the path save() wrote to, so that the refused export meets an existing file.
    const QString path = dir.filePath(QStringLiteral("dane.xlsx"));
    const QByteArray before = FileBytes(path);
    ASSERT_FALSE(before.isEmpty());
    const Status refused =
        SaveEntryXlsx(path, cShewhart, columns, rows, kHeaderHeight, QLatin1Char(','));
    ASSERT_FALSE(refused);
    // The message counts grid rows, so it says row 2 for sheet cell D3; simplified() turns any
    // line breaks in the header into single spaces.
    EXPECT_EQ(refused.error(),
              QStringLiteral("Nie można zapisać pliku ") + path +
                  QStringLiteral(": wartość w wierszu 2, kolumnie „") +
                  columns[3].header.simplified() +
                  QStringLiteral("” jest dłuższa niż 32767 znaków, które mieści komórka arkusza."));
    EXPECT_EQ(FileBytes(path), before);
    // The exact list also fails if the refused export leaves a second file, such as a partly
    // written one, beside the first.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("dane.xlsx")});
}

} // namespace
