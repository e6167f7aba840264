#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace lomira {

class TListaWskaznikow;

// The score that marks a listed name s as similar to the typed name t (both
// compared upper-cased, words split at blanks): 100 when the words are the
// same in the same order; otherwise up to 3 for a near match of the whole
// text (3 − edit distance, when the distance is below 2), plus one for every
// typed word that is a word of s, plus one for every word standing at the same
// position in both.
int SimilarityScore(const QString& listed, const QString& typed);

// Insertions, deletions and substitutions of one character each cost 1.
int EditDistance(const QString& a, const QString& b);

struct SimilarSubstance {
    int id = 0;
    QString nazwa; // trimmed
    int score = 0;
};

// The substances of the list that score above 0 against the typed name, best
// first; nothing while the trimmed name has 2 characters or fewer.
std::vector<SimilarSubstance> SimilarSubstances(const TListaWskaznikow& list, const QString& typed);

} // namespace lomira
