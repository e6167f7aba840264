#pragma once

#include "base/Result.h"
#include "stats/TestProbabilities.h"

#include <QChar>
#include <QStringList>
#include <array>
#include <vector>

namespace lomira {

// One value of a tested set and the caller's identifier of it (its row, say).
struct T1PozDG {
    double v = 0;
    int nr = 0;
};
using TTablicaDG = std::vector<T1PozDG>;

// The Grubbs cases: the largest value, the smallest, both extremes, the two
// largest, the two smallest.
enum TWynGrubbsa { gorny, dolny, obustronny, podwojny_gorny, podwojny_dolny };
constexpr int kGrubbsCases = 5;

// The Dixon and Grubbs outlier tests on one set of numbers. The values still
// in the set and the rejected ones keep the caller's identifiers; both lists
// are 0-based.
class TOutLiersTest {
public:
    int count() const { return static_cast<int>(m_x.size()); }
    // Keeps the first values, adding zeros when the set grows.
    void setCount(int count);
    void Add(double av, int anr);
    void DodajOdrzuc(double av, int anr);
    int Ile_odrzuc() const { return static_cast<int>(m_odrzuc.size()); }
    // Mean of the values still in the set; 0 for an empty set.
    double SredniaPrzyj() const;
    void Clear();

    // Up to three rounds of Dixon's Q test, each rejecting at most one end
    // value; the steps are written to reportLines (the caller clears and
    // prints them). Sorts the set. Nothing happens below 3 values.
    bool ObliczDixona(QStringList& reportLines, QChar decimalSeparator);

    // One pass of the Grubbs tests at the given level: computes the five
    // statistics with their critical values and rejects the values of the
    // case with the largest statistic-to-critical ratio when that ratio is at
    // least 1. Sorts the set. Nothing happens below 3 values or when all
    // values are equal. Values that are not finite numbers are refused; the
    // caller shows why under "Wystapił błąd w czasie testu Grubbsa".
    Status ObliczGrubbsa(Tprawd_testu level);

    const TTablicaDG& X() const { return m_x; }
    const TTablicaDG& odrzuc() const { return m_odrzuc; }
    double Gobl(TWynGrubbsa c) const { return m_gobl[static_cast<std::size_t>(c)]; }
    double Gkryt(TWynGrubbsa c) const { return m_gkryt[static_cast<std::size_t>(c)]; }
    double sn_2g() const { return m_sn2g; }
    double sn_2d() const { return m_sn2d; }
    double odchyl() const { return m_odchyl; }
    double srednia() const { return m_srednia; }
    TWynGrubbsa NajgorszyGrubbs() const { return m_najgorszy; }

private:
    void sortAscending();
    void rejectFirst();
    void rejectLast();
    void resetGrubbs();

    TTablicaDG m_x;
    TTablicaDG m_odrzuc;
    std::array<double, kGrubbsCases> m_gobl{};
    std::array<double, kGrubbsCases> m_gkryt{};
    double m_sn2g = 0;
    double m_sn2d = 0;
    double m_odchyl = 0;
    double m_srednia = 0;
    TWynGrubbsa m_najgorszy = gorny;
};

} // namespace lomira
