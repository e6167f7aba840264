/*
 * Checks the combined report of a control card: which sections come out, in what order, and what
 * happens when one cannot be printed. The fixture fills an open card and an additional card to
 * compare it with; each test passes six section flags to print(), which writes into the shared
 * script. The tests then read the script back as lines through at() and report(). A print replaces
 * what the script held, so one test can print several times and look at the latest result.
 */
#include "reports/cards/CombinedCardReport.h"

#include "../cards/CardTestSupport.h"
#include "ScriptLines.h"
#include "ScriptedPrompt.h"
#include "cards/CardComparison.h"
#include "model/TLomiraVD.h"
#include "reports/script/ReportScript.h"

#include <gtest/gtest.h>

namespace lomira {
namespace {

using test::FillCard;
using test::Lines;

// Sixteen results with mean 10.05, spread from 9.65 to 10.45, against fourteen with a mean near
// 10.00 that stay within 9.9 to 10.1. Both sets vary, so neither comparison test meets a zero
// spread.
const std::vector<double> kAktualna{10.35, 9.75, 10.25, 9.85, 10.45, 9.65, 10.15, 9.95,
                                    10.3,  9.8,  10.4,  9.7,  10.2,  9.9,  10.1,  10.0};
const std::vector<double> kPoprzednia{10.0, 10.1,  9.9,  10.05, 9.95,  10.0, 10.1,
                                      9.9,  10.02, 9.98, 10.0,  10.08, 9.92, 10.03};

// The first line of each section as it stands in the report.
const QString kKarta = QStringLiteral("Karta Shewharta dla ");
const QString kDixon = QStringLiteral("Test Dixona");
const QString kGrubbs = QStringLiteral("Test Grubbsa");
const QString kTestT = QStringLiteral("Test T dla dwóch kart kontrolnych średniej");
const QString kTestF = QStringLiteral("Test F dla dwóch kart kontrolnych średniej");
const QString kSygnaly = QStringLiteral("Testy konfiguracji świadczących o przyczynach "
                                        "wyznaczalnych zmienności wg. PN-ISO 8258+AC1");

class CombinedCardReport : public ::testing::Test {
protected:
    // Additional card 1 is the one comparedCard names below. The line put into the script
    // beforehand stands for an earlier report, so a print that merely appended would be caught.
    CombinedCardReport() {
        FillCard(open, cShewhart, kAktualna);
        FillCard(open.Dodatkowe(1), cShewhart, kPoprzednia);
        open.ile_porown_kart = 1;
        open.Dodatkowe(1).id = 41;
        script.ReportLine(QStringLiteral("z poprzedniego raportu"));
    }

    // An empty result means the report was printed, hence ASSERT_FALSE around successful calls; a
    // value carries the caption and text of the failure.
    std::optional<CombinedReportFailure> print(const SekcjeRaportuLaczonego& sekcje) {
        return PrintCombinedCardReport(script, open, sekcje, context);
    }

    // Where each section begins in the report, -1 when it is absent.
    int at(const QString& section) const {
        // Both sides are trimmed, so indentation in the report and the trailing space of kKarta do
        // not matter. The first matching line wins, and as indices grow down the report, comparing
        // two of them compares the order of their sections.
        const QStringList lines = Lines(script);
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).trimmed().startsWith(section.trimmed()))
                return i;
        return -1;
    }

    QString report() const { return Lines(script).join(QLatin1Char('\n')); }

    StudyEnvironment env;
    TLomiraVD open{env};
    ReportScript script;
    test::ScriptedPrompt prompt;
    int askedForCard = 0;
    // The callback reads this member when it is called, not when context is built, so a test can
    // still reset it to play a user who picks no card.
    std::optional<int> comparedCard = 1;
    CombinedReportContext context{CardReportSettings{}, TestProbabilities{}, prompt, [this] {
                                      ++askedForCard;
                                      return comparedCard;
                                  }};
};

TEST_F(CombinedCardReport, SectionsFollowInTheirOrderWhateverIsTicked) {
    ASSERT_FALSE(print(SekcjeRaportuLaczonego{}));
    const std::vector<int> starts{at(kKarta), at(kDixon), at(kGrubbs),
                                  at(kTestT), at(kTestF), at(kSygnaly)};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        ASSERT_GE(starts[i], 0) << i << "\n" << report().toStdString();
        if (i > 0) {
            EXPECT_LT(starts[i - 1], starts[i]) << i;
        }
    }
    EXPECT_EQ(at(QStringLiteral("z poprzedniego raportu")), -1);
    // The appended signals leave out the line naming the card.
    EXPECT_EQ(at(QStringLiteral("dla: ")), -1);
    // The T and F tests are both on, yet one question serves them. The count is checked before the
    // loop, whose prints may raise it.
    EXPECT_EQ(askedForCard, 1);

    struct Case {
        const char* name;
        SekcjeRaportuLaczonego sekcje;
        std::vector<QString> present;
        std::vector<QString> absent;
    };
    // The flags stand in report order: chart, Dixon, Grubbs, T, F, signals. So {true, false, true,
    // false, true, false} asks for the chart, Grubbs and the F test.
    const Case cases[] = {
        {"only the signals",
         {false, false, false, false, false, true},
         {kSygnaly},
         {kKarta, kDixon, kGrubbs, kTestT, kTestF}},
        {"the F test without the T test",
         {true, false, true, false, true, false},
         {kKarta, kGrubbs, kTestF},
         {kDixon, kTestT, kSygnaly}},
        {"the T test and Dixon",
         {false, true, false, true, false, false},
         {kDixon, kTestT},
         {kKarta, kGrubbs, kTestF, kSygnaly}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(print(c.sekcje));
        for (const QString& section : c.present)
            EXPECT_GE(at(section), 0) << section.toStdString() << "\n" << report().toStdString();
        for (const QString& section : c.absent)
            EXPECT_EQ(at(section), -1) << section.toStdString();
    }
}

TEST_F(CombinedCardReport, NothingTickedGivesAnEmptyReport) {
    ASSERT_FALSE(print({false, false, false, false, false, false}));
    // The constructor had put a line into the script, so empty tokens show that it is cleared even
    // when there is no section to print.
    EXPECT_TRUE(script.tokens().empty()) << report().toStdString();
    EXPECT_EQ(askedForCard, 0);
}

TEST_F(CombinedCardReport, WithoutAComparedCardBothTestsAreLeftOut) {
    comparedCard.reset();
    // Picking no card is not a failure: the print succeeds without the comparisons and still goes
    // on to the signals.
    ASSERT_FALSE(print(SekcjeRaportuLaczonego{}));
    EXPECT_EQ(askedForCard, 1);
    EXPECT_EQ(at(kTestT), -1);
    EXPECT_EQ(at(kTestF), -1);
    EXPECT_GT(at(kSygnaly), at(kGrubbs));
}

TEST_F(CombinedCardReport, AnAnalyticalRangeCardPrintsTheLowerRangeFirst) {
    FillCard(open, cKartaZakresu, {9, 9.1, 8.9, 9.05, 9.2}, {1, 1.1, 0.9, 1.05, 0.95});
    FillCard(open.Dodatkowe(1), cKartaZakresu, {9, 9.2, 8.8, 9.1}, {1, 1.2, 0.8, 1.1});
    open.nazwy_zakr = {QStringLiteral("15"), QStringLiteral("85")};
    // The upper range is the chosen one, so finding the lower range first shows that the order
    // does not depend on the choice.
    env.biezacyZakres = zGorny;
    ASSERT_FALSE(print({true, false, false, true, false, false}));
    const int lower = at(QStringLiteral("15 % ZAKRESU ANALITYCZNEGO"));
    const int upper = at(QStringLiteral("85 % ZAKRESU ANALITYCZNEGO"));
    ASSERT_GE(lower, 0) << report().toStdString();
    EXPECT_LT(lower, upper);
    EXPECT_LT(upper, at(QStringLiteral("Test T dla dwóch kart kontrolnych zakresu analitycznego")));
    // The test compares the range the user had chosen, not the last one reported.
    EXPECT_EQ(env.biezacyZakres, zGorny);
    // The same from the other end: the upper range is reported last, yet the choice must come back
    // as the lower one, here without a comparison test.
    env.biezacyZakres = zDolny;
    ASSERT_FALSE(print({true, false, false, false, false, false}));
    EXPECT_EQ(env.biezacyZakres, zDolny);
}

TEST_F(CombinedCardReport, ASectionThatCannotBePrintedStopsTheReport) {
    // Three equal results have zero variance, which makes the F test divide by zero.
    FillCard(open.Dodatkowe(1), cShewhart, {10, 10, 10});
    const std::optional<CombinedReportFailure> failure =
        print({true, false, false, false, true, true});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->caption, TytulBleduPorownania());
    EXPECT_TRUE(failure->text.contains(QStringLiteral("dzielenie przez zero")))
        << failure->text.toStdString();
    // The chart was printed before the failure and stays in the script; the signals come after it
    // and are not reached.
    EXPECT_GE(at(kKarta), 0);
    EXPECT_EQ(at(kSygnaly), -1);
}

} // namespace
} // namespace lomira

namespace lomira {
namespace {

TEST_F(CombinedCardReport, ACardOfTwoResultsScreensWithoutAFault) {
    FillCard(open, cShewhart, {10.1, 9.9});
    // Even two results must get through both outlier tests with their headings printed, no failure
    // returned and no message shown.
    ASSERT_FALSE(print({false, true, true, false, false, false}));
    EXPECT_GE(at(kDixon), 0);
    EXPECT_GE(at(kGrubbs), 0);
    EXPECT_TRUE(prompt.shown().empty()) << prompt.messages().join(u'|').toStdString();
}

} // namespace
} // namespace lomira
