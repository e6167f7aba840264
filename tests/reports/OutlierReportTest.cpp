/*
 * Checks how outlier tests by Dixon and Grubbs are prepared, refused and reported for the
 * different kinds of study. The fixture fills one study with points, and SetsToTest splits it into
 * sets of values, each with its heading. The report functions take the same study and a context
 * that leads to the fixture's script, viewer and list of Dixon lines, so a test runs the report
 * first and then reads what was left there. Points and Readings may be called again within a test
 * to replace the study's data.
 */
#include "../model/StudyTestSupport.h"
#include "CountingViewer.h"
#include "ScriptLines.h"
#include "ScriptedPrompt.h"
#include "model/TLomiraV.h"
#include "reports/outliers/OutlierReport.h"
#include "reports/outliers/OutlierSets.h"
#include "reports/script/ReportScript.h"

#include <gtest/gtest.h>

namespace lomira {
namespace {

using test::CountingViewer;
using test::Lines;
using test::MapNameLookup;
using test::ScriptedPrompt;

// Holds the study together with what a report needs around it. The members are initialised in the
// order of their declaration, so env must stay above study, which is constructed from it.
class OutlierReportTest : public ::testing::Test {
protected:
    OutlierReportTest() {
        // The unit is stored with spaces on both sides, yet the headings expected below have one
        // space before it and the colon directly after it, so the padding must not reach the
        // report.
        names.substances[1] = {QStringLiteral("Azotany"), {}, {}, QStringLiteral(" mg/l ")};
        names.persons[1] = QStringLiteral("Anna Nowak");
        env.nazwy = &names;
        study.id_substan = 1;
        study.id_osoby = 1;
        study.symbol = QStringLiteral("K7");
    }

    // Points with the X and Y given, one reading each.
    void Points(Ttyp_danych typ, const std::vector<std::pair<double, double>>& xy) {
        study.typ_danych = typ;
        study.Setile_powt(1);
        study.Setile(static_cast<int>(xy.size()));
        for (int i = 1; i <= study.ile(); ++i) {
            study.Punkt(i).wart_x = xy[static_cast<std::size_t>(i - 1)].first;
            study.Punkt(i).wart_y = xy[static_cast<std::size_t>(i - 1)].second;
            // Readings are counted from 1, like the points; a study of single readings has the Y
            // value itself as reading 1.
            study.Punkt(i).odczyty.at(1) = study.Punkt(i).wart_y;
        }
    }

    // Points X = 1.. with the readings given.
    void Readings(Ttyp_danych typ, const std::vector<std::vector<double>>& readings) {
        study.typ_danych = typ;
        // The first row sets the number of repeats for the whole study, so the list must not be
        // empty and the rows should be equally long.
        study.Setile_powt(static_cast<int>(readings.front().size()));
        study.Setile(static_cast<int>(readings.size()));
        for (int i = 1; i <= study.ile(); ++i) {
            const auto& r = readings[static_cast<std::size_t>(i - 1)];
            study.Punkt(i).wart_x = i;
            // Y differs from X so that a heading shows which of the two it uses: for point 2 a
            // calibration would print 2 and a recovery card 4.
            study.Punkt(i).wart_y = 2 * i;
            std::copy(r.begin(), r.end(), study.Punkt(i).odczyty.begin() + 1);
        }
    }

    OutlierReportContext context() {
        // The context carries pointers to the fixture's viewer and dixonLines, so a test can see
        // after the report whether the viewer was opened and what was collected. The level is 95
        // %, which the printed critical values depend on.
        return OutlierReportContext{script, &viewer, prompt, {}, Tprawd_testu::p95, {}, &dixonLines};
    }

    static std::vector<int> Numbers(const TTablicaDG& values) {
        std::vector<int> nrs;
        for (const T1PozDG& v : values)
            nrs.push_back(v.nr);
        return nrs;
    }

    QStringList Trimmed() const {
        QStringList lines;
        // Runs of spaces are reduced to one and the ends trimmed, so the expectations do not
        // depend on the padding that aligns the report. Empty lines stay in the list and keep
        // their positions.
        for (const QString& line : Lines(script))
            lines << line.simplified();
        return lines;
    }

    MapNameLookup names;
    StudyEnvironment env;
    TLomiraV study{env};
    ReportScript script;
    CountingViewer viewer;
    ScriptedPrompt prompt;
    QStringList dixonLines;
};

TEST(OutlierCountWord, FollowsTheCount) {
    // Only the count 1 takes the singular. Counts ending in 2 to 4 take "odczyty", as 22 and 104
    // do, but 12 and 112 do not; 21 and 101 take "odczytów" although they end in 1.
    const std::vector<std::pair<int, const char*>> cases = {
        {1, "odczyt"},    {2, "odczyty"},   {4, "odczyty"},   {5, "odczytów"},
        {11, "odczytów"}, {12, "odczytów"}, {21, "odczytów"}, {22, "odczyty"},
        {100, "odczytów"}, {101, "odczytów"}, {104, "odczyty"}, {112, "odczytów"}};
    for (const auto& [count, word] : cases)
        EXPECT_EQ(SlowoOdczyt(count), QString::fromUtf8(word)) << count;
}

TEST_F(OutlierReportTest, ACurveOfSingleReadingsTestsOnlyXValuesOccurringThreeTimes) {
    Points(cLomira, {{5, 0.50}, {2, 0.20}, {5, 0.52}, {1, 0.1}, {2, 0.21}, {5, 0.51}});
    const std::vector<T1powt> groups = GrupujPowtorzenia(study);
    // X = 5 occurs three times, X = 2 twice and X = 1 once. Grouping keeps all three values; the
    // choice of sets then drops the two groups with fewer than three members.
    ASSERT_EQ(groups.size(), 3u);
    const OutlierSets sets = SetsToTest(study, OutlierTest::Dixon, {});
    ASSERT_EQ(sets.sets.size(), 1u);
    EXPECT_EQ(sets.sets[0].heading, QStringList{QStringLiteral("3 odczyty dla stężenia 5 mg/l:")});
    EXPECT_TRUE(sets.sets[0].emptyLineBefore);
    std::vector<double> values;
    for (const T1PozDG& v : sets.sets[0].values)
        values.push_back(v.v);
    // Sorted before comparing, so the test does not fix the order of the values within a set.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<double>{0.50, 0.51, 0.52}));
}

TEST_F(OutlierReportTest, AGroupTakesAtMostTwentyMembers) {
    std::vector<std::pair<double, double>> xy;
    for (int i = 0; i < 21; ++i)
        xy.emplace_back(3, 1.0 + i);
    Points(cLomira, xy);
    const OutlierSets sets = SetsToTest(study, OutlierTest::Grubbs, {});
    ASSERT_EQ(sets.sets.size(), 1u);
    EXPECT_EQ(sets.sets[0].values.size(), 20u);
    // The heading gives the number of values taken, 20, not the 21 points that share the
    // concentration.
    EXPECT_EQ(sets.sets[0].heading.first(), QStringLiteral("20 odczytów dla stężenia 3 mg/l:"));
}

TEST_F(OutlierReportTest, WithoutRepeatedConcentrationsTheReportSaysSo) {
    Points(cLomira, {{1, 0.1}, {2, 0.2}, {2, 0.21}});
    auto c = context();
    // The largest group has two members, so no set is left to test; the report returns 0 rejected
    // values and prints the reason instead.
    EXPECT_EQ(RaportGrubbsa(study, false, c), 0);
    EXPECT_TRUE(Trimmed().contains(
        QStringLiteral("Brak powtórzeń stężeń - nie można przeprowadzić testu Grubbsa")));
}

TEST_F(OutlierReportTest, EveryKindOfStudyTestsItsOwnSets) {
    Points(cShewhart, {{0, 5.1}, {0, 5.0}, {0, 5.2}, {0, 5.1}});
    OutlierSets sets = SetsToTest(study, OutlierTest::Dixon, {});
    ASSERT_EQ(sets.sets.size(), 1u);
    EXPECT_EQ(Numbers(sets.sets[0].values), (std::vector<int>{1, 2, 3, 4}));

    study.typ_danych = cKartaProbSlepych;
    EXPECT_EQ(SetsToTest(study, OutlierTest::Dixon, {}).sets.size(), 1u);
    // The same four points are kept and only the kind changes, so the empty result comes from the
    // kind of study alone.
    study.typ_danych = cCusum;
    EXPECT_TRUE(SetsToTest(study, OutlierTest::Dixon, {}).sets.empty());

    // A range card yields two sets from the same points: the X values form the first and the Y
    // values the second, each under the name of its range. The second name has 23 characters, of
    // which the heading shows the first 19.
    Points(cKartaZakresu, {{1.0, 9.0}, {1.1, 9.1}, {1.2, 9.2}});
    study.nazwy_zakr = {QStringLiteral("10"), QStringLiteral("górny zakres pomiarowy!")};
    sets = SetsToTest(study, OutlierTest::Dixon, {});
    ASSERT_EQ(sets.sets.size(), 2u);
    EXPECT_EQ(sets.sets[0].heading.first(), QStringLiteral("Test dla 10 % zakresu:"));
    EXPECT_EQ(sets.sets[1].heading.first(), QStringLiteral("Test dla górny zakres pomiar % zakresu:"));
    EXPECT_DOUBLE_EQ(sets.sets[0].values[2].v, 1.2);
    EXPECT_DOUBLE_EQ(sets.sets[1].values[2].v, 9.2);
    EXPECT_EQ(sets.sets[1].zakres, 2);

    Readings(cKartaProbPowtorz, {{10, 11}, {12, 13}, {14, 15}});
    for (const OutlierTest t : {OutlierTest::Dixon, OutlierTest::Grubbs}) {
        sets = SetsToTest(study, t, {});
        ASSERT_EQ(sets.sets.size(), 2u);
        EXPECT_EQ(Numbers(sets.sets[0].values), (std::vector<int>{1, 2, 3, 4, 5, 6}));
        // The readings are taken column by column: 10, 12, 14 and then 11, 13, 15. Index 3 is
        // therefore 11; taken point by point it would be 13. The numbers run on from 1 to 6 over
        // both columns.
        EXPECT_DOUBLE_EQ(sets.sets[0].values[3].v, 11);
        EXPECT_EQ(sets.sets[0].heading.last(), QStringLiteral("Wyniki 6 analiz: "));
        EXPECT_TRUE(sets.sets[1].ranges);
        EXPECT_EQ(sets.sets[1].heading.first(), QStringLiteral("Test dla rozstępu:"));
    }
    EXPECT_EQ(SetsToTest(study, OutlierTest::Dixon, {}).sets[0].heading.first(),
              QStringLiteral("Test dla odczytów X&*1&...X&*n&:"));
    EXPECT_EQ(SetsToTest(study, OutlierTest::Grubbs, {}).sets[1].heading.last(),
              QStringLiteral("Wyniki 3 rozstępów: "));
    EXPECT_EQ(SetsToTest(study, OutlierTest::Dixon, {}).sets[1].heading.last(),
              QStringLiteral("Wartości 3 rozstępów: "));

    Readings(cKartaOdzysku, {{1, 2, 3}, {4, 5, 6}});
    sets = SetsToTest(study, OutlierTest::Dixon, {});
    ASSERT_EQ(sets.sets.size(), 2u);
    EXPECT_EQ(sets.sets[1].heading.first(), QStringLiteral("3 odczyty dla dodatku wzorca 4 mg/l : "));
    // A recovery card gets one set per point, so punkt tells which point a value belongs to, while
    // the numbers in the set start again from 1.
    EXPECT_EQ(sets.sets[1].punkt, 2);
    EXPECT_EQ(Numbers(sets.sets[1].values), (std::vector<int>{1, 2, 3}));

    Readings(cLomira, {{1, 2, 3, 4, 5}, {4, 5, 6, 7, 8}});
    sets = SetsToTest(study, OutlierTest::Dixon, {});
    ASSERT_EQ(sets.sets.size(), 2u);
    EXPECT_EQ(sets.sets[0].heading.first(), QStringLiteral("5 odczytów dla stężenia 1 mg/l:"));
    EXPECT_TRUE(sets.sets[0].emptyLineAfter);
}

// Two different shortages are refused with different texts: too few samples on a card, and too few
// repeats on a calibration curve. The refusal comes back as a caption and a text, and an empty
// result means that the test may run.
TEST_F(OutlierReportTest, RefusalsBeforeAnyReport) {
    Points(cShewhart, {{0, 1}, {0, 2}});
    auto refusal = RefuseOutlierTest(study, OutlierTest::Grubbs, false);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->caption, QStringLiteral("Nie można przeprowadzić testu Grubbsa"));
    EXPECT_EQ(refusal->text, QStringLiteral("potrzebne są co najmniej 3 próby"));

    Readings(cLomira, {{1, 2}, {3, 4}, {5, 6}});
    refusal = RefuseOutlierTest(study, OutlierTest::Dixon, false);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->caption, QStringLiteral("Nie można przeprowadzić testu Dixona"));
    EXPECT_EQ(refusal->text, QStringLiteral("potrzebne są co najmniej 3 powtórzenia prób"));

    // Three points share one concentration but have a single reading each. On this data the third
    // argument changes the answer for Grubbs, while Dixon is accepted even with true.
    Points(cLomira, {{1, 0.1}, {1, 0.2}, {1, 0.15}});
    EXPECT_FALSE(RefuseOutlierTest(study, OutlierTest::Dixon, true));
    EXPECT_FALSE(RefuseOutlierTest(study, OutlierTest::Grubbs, false));
    refusal = RefuseOutlierTest(study, OutlierTest::Grubbs, true);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, QStringLiteral("potrzebne są co najmniej 3 powtórzenia prób"));
}

TEST_F(OutlierReportTest, DixonWithoutOutliersGivesTheMeanOfAll) {
    Points(cShewhart, {{0, 1}, {0, 2}, {0, 3}, {0, 2}});
    auto c = context();
    EXPECT_EQ(RaportDixona(study, true, c), 0);
    EXPECT_EQ(viewer.shown, 1);
    const QStringList lines = Trimmed();
    EXPECT_EQ(lines.at(0), QStringLiteral("Test Dixona"));
    // Only the start and the end of this line are checked; what stands between the substance and
    // the person is left open.
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("Oznaczenie: Azotany ")));
    EXPECT_TRUE(lines.at(2).endsWith(QStringLiteral(" Anna Nowak K7")));
    // The values are listed in the order of the points, and their mean is 8 / 4 = 2.
    EXPECT_EQ(lines.at(3), QStringLiteral("1; 2; 3; 2;"));
    EXPECT_EQ(lines.at(4), QStringLiteral("Żaden wynik nie odbiega."));
    EXPECT_EQ(lines.at(5), QStringLiteral("Średnia z 4 wyników pewnych = 2"));
    EXPECT_FALSE(dixonLines.isEmpty());
}

TEST_F(OutlierReportTest, DixonRejectsTheOutlierAndKeepsItsPoint) {
    Points(cShewhart, {{0, 1}, {0, 100}, {0, 3}, {0, 2}});
    auto c = context();
    // The gap between 100 and its neighbour 3 is 97 of a total range of 99. The rejected value
    // keeps number 2, its place in the study, and the mean of the rest is 6 / 3 = 2.
    const OutlierScreening screening = RaportOdrzutow(OutlierTest::Dixon, study, false, c);
    EXPECT_EQ(screening.odrzucone, 1);
    ASSERT_EQ(screening.zbiory.size(), 1u);
    EXPECT_EQ(Numbers(screening.zbiory[0].odrzucone), (std::vector<int>{2}));
    const QStringList lines = Trimmed();
    EXPECT_TRUE(lines.contains(QStringLiteral("Wyniki odbiegające: 100;")));
    // The accepted values appear in ascending order, although the points hold 1, 3, 2.
    EXPECT_TRUE(lines.contains(QStringLiteral("Wyniki przyjęte : 1; 2; 3;")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Średnia z 3 wyników pewnych = 2")));
    EXPECT_EQ(viewer.shown, 0);
}

TEST_F(OutlierReportTest, GrubbsPrintsItsStatisticsAndTheRuleThatRejected) {
    // The mean is 64 / 6 = 10.67 and the sample SD about 1.63, so 14 lies about 2.04 SDs away,
    // above the critical 1.82 for six values.
    Points(cShewhart, {{0, 10}, {0, 10.1}, {0, 9.9}, {0, 10.05}, {0, 9.95}, {0, 14}});
    auto c = context();
    EXPECT_EQ(RaportGrubbsa(study, false, c), 1);
    const QStringList lines = Trimmed();
    EXPECT_TRUE(lines.contains(QStringLiteral("G&*1& > G&*1& kryt.")));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("P = 95 % średnia = "));
    }));
    EXPECT_TRUE(lines.contains(QStringLiteral("G&*1 &kryt. = 1,82")));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("G&*2& kryt. = 3,01 G&*3& kryt. = 0,944"));
    }));
    EXPECT_TRUE(lines.contains(QStringLiteral("Wyniki odbiegające: 14;")));

    // Three values: the pair statistics give way to empty lines.
    Points(cShewhart, {{0, 10}, {0, 10.1}, {0, 9.9}});
    // Without this the lines of the first report could still be found in the list read below.
    script.Clear();
    EXPECT_EQ(RaportGrubbsa(study, false, c), 0);
    const QStringList three = Trimmed();
    const int critical = static_cast<int>(three.indexOf(QStringLiteral("G&*1 &kryt. = 1,15")));
    // indexOf gives -1 when the line is missing, so this check also guards the reads of the
    // neighbouring lines.
    ASSERT_GT(critical, 0);
    EXPECT_TRUE(three.at(critical + 1).isEmpty());
    EXPECT_TRUE(three.at(critical - 1).isEmpty());
}

} // namespace
} // namespace lomira
