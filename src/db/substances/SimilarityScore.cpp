/*
 * Ranks the listed substances by how closely their names resemble a typed one. SimilarSubstances
 * scores each name, keeps those above 0 and sorts them; SimilarityScore adds a bonus for a small
 * edit distance to the counts of shared and equally placed words. Nothing is kept between calls.
 */
#include "db/substances/SimilarityScore.h"

#include "db/substances/TListaWskaznikow.h"

#include <algorithm>

namespace lomira {

namespace {

constexpr int kExactMatch = 100;
constexpr int kShortestName = 3;

QStringList words(const QString& upperText) {
    return upperText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// Two rows of the distance table suffice: previous[j] is the cost of turning the characters of a
// handled so far into the first j of b.
int EditDistance(const QString& a, const QString& b) {
    std::vector<int> previous(static_cast<std::size_t>(b.size()) + 1);
    std::vector<int> current(previous.size());
    for (std::size_t j = 0; j < previous.size(); ++j)
        previous[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto uj = static_cast<std::size_t>(j);
            const int substitution = previous[uj - 1] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            current[uj] = std::min({previous[uj] + 1, current[uj - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    // The swap has put the finished row here; with an empty a the loop never runs and this is the
    // length of b.
    return previous.back();
}

int SimilarityScore(const QString& listed, const QString& typed) {
    const QString s = listed.trimmed().toUpper();
    const QString t = typed.trimmed().toUpper();
    const int distance = EditDistance(s, t);
    // Distance 0 gives 3, distance 1 gives 2, anything further 0.
    int score = distance < 2 ? 3 - distance : 0;

    const QStringList sWords = words(s);
    const QStringList tWords = words(t);
    int shared = 0;
    for (const QString& word : tWords) {
        if (sWords.contains(word))
            ++shared;
    }
    score += shared;

    int samePlace = 0;
    if (shared > 0) {
        const qsizetype common = std::min(sWords.size(), tWords.size());
        for (qsizetype i = 0; i < common; ++i) {
            if (tWords.at(i) == sWords.at(i))
                ++samePlace;
        }
    }
    // "B A" typed for "A B" shares two words, none in place, and is at distance 2, so it scores 2
    // instead of 100.
    if (sWords.size() == tWords.size() && samePlace == tWords.size())
        return kExactMatch;
    return score + samePlace;
}

std::vector<SimilarSubstance> SimilarSubstances(const TListaWskaznikow& list,
                                                const QString& typed) {
    std::vector<SimilarSubstance> similar;
    if (typed.trimmed().size() < kShortestName)
        return similar;
    for (const TSubstan& substance : list.substances()) {
        const int score = SimilarityScore(substance.nazwa, typed);
        if (score > 0)
            similar.push_back({substance.id, substance.nazwa.trimmed(), score});
    }
    // Equal scores keep the order of the list.
    std::stable_sort(
        similar.begin(), similar.end(),
        [](const SimilarSubstance& a, const SimilarSubstance& b) { return a.score > b.score; });
    return similar;
}

} // namespace lomira
