/*
 * Checks how a typed substance name is scored against a listed one and how those scores pick and
 * rank candidates from a list. Equal names score 100 whatever their case and blanks; otherwise the
 * score adds up points for single words. The edit distance between two texts is tested on its own.
 */
#include "db/substances/SimilarityScore.h"

#include "db/substances/TListaWskaznikow.h"

#include <gtest/gtest.h>

using namespace lomira;

TEST(SimilarityScore, ScoresOfNamedCases) {
    struct Case {
        const char* name;
        const char* listed;
        const char* typed;
        int expected;
    };
    // An equal word at the same place gives 2 and at another place 1, so two swapped words give 1
    // + 1 = 2.
    const Case cases[] = {
        {"the same name in another case", "Azot amonowy", "azot AMONOWY", 100},
        {"the same single word", "Chlorki", "chlorki", 100},
        {"one letter wrong in a single word", "Chlorki", "Chlorky", 2},
        {"one letter missing in two words", "Azot amonowy", "Azot amonwy", 2 + 1 + 1},
        {"one shared word at the same place", "Azot amonowy", "Azot ogólny", 2},
        {"one shared word at another place", "Fosfor ogólny", "ogólny azot", 1},
        {"words in another order", "Azot ogólny", "ogólny Azot", 2},
        {"nothing in common", "Siarczany", "Żelazo", 0},
        {"two letters differ", "Chlorki", "Chlorxy", 0},
        {"extra blanks between words", "Azot  amonowy ", "AZOT AMONOWY", 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SimilarityScore(QString::fromUtf8(c.listed), QString::fromUtf8(c.typed)),
                  c.expected)
            << c.name;
    }
}

TEST(SimilarityScore, EditDistance) {
    EXPECT_EQ(EditDistance(QStringLiteral("KITTEN"), QStringLiteral("SITTING")), 3);
    EXPECT_EQ(EditDistance(QString(), QStringLiteral("ABC")), 3);
    // Ż, Ó and Ł are replaced and W stays, which makes 3. The distance counts characters; over
    // UTF-8 bytes it would be 6.
    EXPECT_EQ(EditDistance(QStringLiteral("ŻÓŁW"), QStringLiteral("ZOLW")), 3);
}

TEST(SimilarSubstances, BestFirstAndNothingForShortNames) {
    TListaWskaznikow list;
    std::vector<TSubstan> substances(4);
    const char* names[] = {"Siarczany", "Azot ogólny", " Azot amonowy ", "Azot azotynowy"};
    for (int i = 0; i < 4; ++i) {
        substances[static_cast<std::size_t>(i)].id = i + 1;
        substances[static_cast<std::size_t>(i)].nazwa = QString::fromUtf8(names[i]);
    }
    list.setSubstances(substances);

    EXPECT_TRUE(SimilarSubstances(list, QStringLiteral("az")).empty());
    // The length counts after trimming, so blanks cannot lift a two-letter name over the limit.
    EXPECT_TRUE(SimilarSubstances(list, QStringLiteral("  az  ")).empty());

    const std::vector<SimilarSubstance> similar =
        SimilarSubstances(list, QStringLiteral("azot amonowy"));
    // Siarczany shares no word and drops out. The other two share just the leading Azot and score
    // 2 each, so their order is left open.
    ASSERT_EQ(similar.size(), 3u);
    EXPECT_EQ(similar[0].id, 3);
    EXPECT_EQ(similar[0].nazwa, QStringLiteral("Azot amonowy"));
    EXPECT_EQ(similar[0].score, 100);
    EXPECT_EQ(similar[1].score, 2);
    EXPECT_EQ(similar[2].score, 2);
}
