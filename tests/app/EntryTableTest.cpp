/*
 * Exercises the data entry grid as rows of text: columns are laid out from a study, rows are read
 * from it, and edited cells are written back into its points. The column list decides what a cell
 * index means, so the study's type and input options are set before EntryColumns() and the same
 * list goes to the calls that read and write the rows. Cells use a decimal comma, grid rows count
 * from 0 and study points from 1. Further tests move points with inserted and deleted rows, check
 * a study before it is stored and copy the grid as text.
 */
#include "app/entry/EntryTable.h"

#include "EntryTypeCases.h"
#include "app/entry/EntryChecks.h"
#include "app/entry/EntryPoints.h"

#include <gtest/gtest.h>

using namespace lomira;

namespace {

class EntryRoundTrip : public ::testing::TestWithParam<EntryTypeCase> {
protected:
    StudyEnvironment env;
    // Two analysts are listed, yet the test below takes choices 0 to 2, so AnalystChoices() must
    // offer at least three entries.
    EntryFormat format{QLatin1Char(','),
                       QStringLiteral("dd.MM.yyyy"),
                       {{1, QStringLiteral("Anna Nowak")}, {2, QStringLiteral("Jan Kowal")}}};
};

// Every cell of the grid gets a distinct number (dates a distinct day); what the
// grid writes into a study, the grid shows again from it.
TEST_P(EntryRoundTrip, GridWrittenAndShownAgainIsUnchanged) {
    const EntryTypeCase& t = GetParam();
    TLomiraV study(env);
    study.typ_danych = t.typ;
    study.jak_Odzysk = t.way;
    study.WpisAnalitykow = true;
    const std::vector<EntryColumn> columns = EntryColumns(study, t.repeats, true);
    // The analyst column comes last, and only control cards have it even though WpisAnalitykow is
    // set for every case.
    EXPECT_EQ(columns.back().field == EntryField::Analyst, IsControlCard(t.typ));
    EntryRows rows = EntryRowsOf(study, columns, format);
    // Column 0 holds the row number and is left as EntryRowsOf() filled it.
    for (int r = 0; r < 4; ++r)
        for (std::size_t c = 1; c < columns.size(); ++c) {
            QString& cell = rows[static_cast<std::size_t>(r)][static_cast<qsizetype>(c)];
            if (columns[c].field == EntryField::Date)
                cell = QDate(2024, 3, r + 1).toString(format.dateFormat);
            else if (columns[c].field == EntryField::SampleNumber)
                cell = QStringLiteral("P") + QString::number(r);
            else if (columns[c].field == EntryField::Analyst)
                cell = AnalystChoices(format).at(r % 3);
            else
                cell = QString::number(r + 1) + QStringLiteral(",") + QString::number(c);
        }
    ASSERT_TRUE(WriteEntryRows(study, columns, rows, CountMeasurements(rows), t.repeats, format));
    EXPECT_EQ(study.ile(), 4);
    // Read from the study, not from the typed rows, so a value lost on writing cannot go
    // unnoticed.
    const EntryRows shown = EntryRowsOf(study, columns, format);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(shown[static_cast<std::size_t>(r)], rows[static_cast<std::size_t>(r)]) << r;
}

INSTANTIATE_TEST_SUITE_P(Types, EntryRoundTrip, ::testing::ValuesIn(kEntryTypeCases),
                         EntryTypeCaseName);

TEST(EntryTable, CurveReadingsGiveTheirMeanAsY) {
    StudyEnvironment env;
    TLomiraV study(env);
    const auto columns = EntryColumns(study, 2, false);
    EntryRows rows = EntryRowsOf(study, columns, {});
    // Row number, X and two readings: (0.2 + 0.4) / 2 gives the Y of 0.3.
    rows[0] = QStringList{"1", "1", "0,2", "0,4"};
    ASSERT_TRUE(WriteEntryRows(study, columns, rows, 1, 2, {}));
    EXPECT_DOUBLE_EQ(study.Punkt(1).wart_y, 0.3);
    EXPECT_EQ(study.ilepowt(), 2);
}

TEST(EntryTable, GapsAndUnreadableNumbersAreRefusedByRowAndColumn) {
    StudyEnvironment env;
    TLomiraV study(env);
    study.typ_danych = cShewhart;
    const auto columns = EntryColumns(study, 1, false);
    EntryRows rows = EntryRowsOf(study, columns, {});
    // Row index 0 is good, 1 unreadable, 2 and 3 empty, 4 good; messages count from 1, so the
    // faults are in rows 2, 3 and 4.
    rows[0][2] = QStringLiteral("1,5");
    rows[1][2] = QStringLiteral("1,5x");
    rows[4][2] = QStringLiteral("2");
    // The count runs to the last filled row, gaps included: index 4 makes 5.
    EXPECT_EQ(CountMeasurements(rows), 5);
    const Status written = WriteEntryRows(study, columns, rows, 5, 1, {});
    // One error text gathers all the faulty rows instead of stopping at the first.
    ASSERT_FALSE(written);
    EXPECT_TRUE(written.error().contains(
        QStringLiteral("wiersz 2, kolumna \"Wynik analizy\": to nie jest liczba")))
        << written.error().toStdString();
    EXPECT_TRUE(written.error().contains(
        QStringLiteral("wiersz 3, kolumna \"Wynik analizy\": brak liczby")));
    EXPECT_TRUE(written.error().contains(QStringLiteral("wiersz 4,")));
    EXPECT_EQ(study.ile(), 0) << "a refused grid leaves the study as it was";
}

TEST(EntryTable, AnAnalystNotInTheListIsRefused) {
    StudyEnvironment env;
    TLomiraV study(env);
    study.typ_danych = cShewhart;
    study.WpisAnalitykow = true;
    const EntryFormat format{
        QLatin1Char(','), QStringLiteral("dd.MM.yyyy"), {{1, QStringLiteral("Anna Nowak")}}};
    const auto columns = EntryColumns(study, 1, false);
    EntryRows rows = EntryRowsOf(study, columns, format);
    rows[0][2] = QStringLiteral("1,5");
    rows[0][3] = QStringLiteral("Ktoś Obcy");
    const Status written = WriteEntryRows(study, columns, rows, 1, 1, format);
    ASSERT_FALSE(written);
    EXPECT_TRUE(written.error().contains(QStringLiteral("nieznany analityk")));
}

TEST(EntryTable, BlankCardFromAbsorbancesConverts) {
    StudyEnvironment env;
    TLomiraV study(env);
    study.typ_danych = cKartaProbSlepych;
    study.jak_KPS = jStezzAbsorb;
    // The typed absorbance is turned back through y = a + b * x: (0.5 - 0.1) / 2 = 0.2.
    study.a_do_KPS = 0.1;
    study.b_do_KPS = 2;
    const auto columns = EntryColumns(study, 1, false);
    EXPECT_TRUE(columns[2].header.startsWith(QStringLiteral("Wynik Yi ")));
    EntryRows rows = EntryRowsOf(study, columns, {});
    rows[0][2] = QStringLiteral("0,5");
    ASSERT_TRUE(WriteEntryRows(study, columns, rows, 1, 1, {}));
    EXPECT_DOUBLE_EQ(study.Punkt(1).wart_x, 0.2);
}

// A study whose two points hold their readings, shown in the grid and then laid
// out with one reading more.
class EntryMoreReadings : public ::testing::TestWithParam<ReadingsCase> {};

TEST_P(EntryMoreReadings, NewReadingColumnIsBlankAndTheOthersKeepTheirValues) {
    const ReadingsCase& t = GetParam();
    StudyEnvironment env;
    TLomiraV study(env);
    study.typ_danych = t.typ;
    const auto before = EntryColumns(study, t.repeats, false);
    EntryRows typed = EntryRowsOf(study, before, {});
    // Row index 1 gets "02.02.2026" in a date column and "2,3" in a numeric column 3.
    for (int r = 0; r < 2; ++r)
        for (std::size_t c = 1; c < before.size(); ++c)
            typed[static_cast<std::size_t>(r)][static_cast<qsizetype>(c)] =
                before[c].field == EntryField::Date
                    ? QStringLiteral("0%1.02.2026").arg(r + 1)
                    : QStringLiteral("%1,%2").arg(r + 1).arg(c);
    ASSERT_TRUE(WriteEntryRows(study, before, typed, 2, t.repeats, {}));
    const EntryRows shown = EntryRowsOf(study, before, {});
    ASSERT_EQ(shown[1], typed[1]);

    const auto after = EntryColumns(study, t.repeats + 1, false);
    ASSERT_EQ(after.size(), before.size() + 1);
    // Two routes to the wider layout must agree: rearranging the rows on screen, and reading the
    // study afresh with the new columns.
    for (const EntryRows& rows : {RelayoutEntryRows(study, before, shown, after, {}),
                                  EntryRowsOf(study, after, {})})
        for (std::size_t r = 0; r < 2; ++r) {
            EXPECT_EQ(rows[r].mid(0, before.size()), shown[r]) << r;
            // The added reading must be blank; a 0 would pass for a measured value.
            EXPECT_EQ(rows[r].back(), QString()) << r;
        }
}

INSTANTIATE_TEST_SUITE_P(Types, EntryMoreReadings, ::testing::ValuesIn(kReadingsCases),
                         ReadingsCaseName);

TEST(EntryTable, FewerReadingsKeepTheFirstAsACurvesValue) {
    StudyEnvironment env;
    TLomiraV study(env);
    const auto readings = EntryColumns(study, 2, false);
    EntryRows shown = EntryRowsOf(study, readings, {});
    // These cells exist only in the grid and are not written to the study, so the relayout has to
    // work from the rows it is given. It keeps the first reading, 0,2, and not the mean 0,3.
    shown[0] = QStringList{"1", "5", "0,2", "0,4"};
    const auto single = EntryColumns(study, 1, false);
    EXPECT_EQ(RelayoutEntryRows(study, readings, shown, single, {})[0],
              (QStringList{"1", "5", "0,2"}));
}

TEST(EntryPoints, PointsMoveWithInsertedAndDeletedRows) {
    StudyEnvironment env;
    TLomiraV study(env);
    study.Setile(3);
    // Each point carries its own number as X, which makes every later shift traceable.
    for (int i = 1; i <= 3; ++i)
        study.Punkt(i).wart_x = i;
    // A flag on a single reading shows whether a point moves as a whole or only its X.
    study.Punkt(3).odrzuc_odczyt[2] = true;
    // Lies far beyond the three measurements, in the last slot, to show what an insertion does at
    // the end of the array.
    study.Punkt(kMaxPunktow).wart_x = 200;

    // X values 1, 2, 3 move to points 2, 3, 4 and point 1 becomes blank; point 3 is then the
    // former point 2, without the flag.
    InsertEntryPoint(study, 1);
    EXPECT_EQ(study.ile(), 4);
    EXPECT_DOUBLE_EQ(study.Punkt(1).wart_x, 0);
    EXPECT_DOUBLE_EQ(study.Punkt(4).wart_x, 3);
    EXPECT_TRUE(study.Punkt(4).odrzuc_odczyt[2]);
    EXPECT_FALSE(study.Punkt(3).odrzuc_odczyt[2]);
    EXPECT_DOUBLE_EQ(study.Punkt(kMaxPunktow).wart_x, 0) << "the last point falls off";

    // X values 0, 1, 2, 3 become 0, 2, 3 and then 2, 3, so the flagged point ends up as number 2.
    RemoveEntryPoint(study, 2);
    RemoveEntryPoint(study, 1);
    EXPECT_EQ(study.ile(), 2);
    EXPECT_DOUBLE_EQ(study.Punkt(2).wart_x, 3);
    EXPECT_TRUE(study.Punkt(2).odrzuc_odczyt[2]);

    InsertEntryPoint(study, 5);
    EXPECT_EQ(study.ile(), 2) << "a row below the measurements adds none";
}

TEST(EntryChecks, AcceptedNormativeSdAndBlankSlopeBlockTheStore) {
    StudyEnvironment env;
    TLomiraV study(env);
    study.typ_danych = cShewhart;
    study.WartNorm.przyjete = true;
    study.WartNorm.odchyl1 = 0;
    EXPECT_EQ(CheckEnteredStudy(study).error(), NormativeSdWarning());
    study.WartNorm.odchyl1 = 0.1;
    EXPECT_TRUE(CheckEnteredStudy(study));
    study.typ_danych = cKartaProbSlepych;
    study.jak_KPS = jStezzAbsorb;
    // The slope divides when absorbances are converted, so 0 cannot be used. The normative SD is
    // still the accepted 0.1, which leaves the slope as the reason for the refusal.
    study.b_do_KPS = 0;
    EXPECT_FALSE(CheckEnteredStudy(study));
}

TEST(EntryTable, CopyAllTakesHeadersAndRowsUpToTheLastFilled) {
    StudyEnvironment env;
    TLomiraV study(env);
    study.typ_danych = cShewhart;
    const auto columns = EntryColumns(study, 1, false);
    EntryRows rows = EntryRowsOf(study, columns, {});
    rows[1][2] = QStringLiteral("2,5");
    // Every cell ends with a tab and every row with a carriage return. Row 1 is empty but lies
    // above the last filled row, so it is copied with its number. The header keeps its two
    // trailing spaces.
    EXPECT_EQ(EntryCopyAllText(columns, rows),
              QStringLiteral("Lp.\tData analizy\tWynik analizy  \t\r1\t\t\t\r2\t\t2,5\t\r"));
}

} // namespace
