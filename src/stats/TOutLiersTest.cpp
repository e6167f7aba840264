/*
 * Searches a set of numbers for outliers and moves those it finds, with their identifiers, from
 * the active list to the rejected list. Both tests sort the active list first, because the ratio
 * and rejection helpers take its front and back as the extremes. The Dixon test repeats in rounds
 * and writes its steps as text, while the Grubbs test makes one pass and leaves its statistics in
 * the object for the caller to read. Those statistics describe the set as it was before the
 * rejection.
 */
#include "stats/TOutLiersTest.h"

#include "base/NumberFormat.h"
#include "stats/DixonTable.h"
#include "stats/GrubbsTable.h"

#include <algorithm>
#include <cmath>

namespace lomira {

namespace {

constexpr int kDixonRounds = 3;
constexpr int kDixonLargestSet = 255;
constexpr int kValuesPerLine = 10;

// Sum of squared deviations from their own mean of values[first, last).
long double squaredDeviations(const TTablicaDG& values, std::size_t first, std::size_t last) {
    long double sum = 0;
    for (std::size_t i = first; i < last; ++i)
        sum += values[i].v;
    // The range must not be empty, or this divides by zero; the callers here pass at least two
    // values.
    const long double mean = sum / static_cast<long double>(last - first);
    long double squares = 0;
    for (std::size_t i = first; i < last; ++i)
        squares += (values[i].v - mean) * (values[i].v - mean);
    return squares;
}

// The two Dixon ratios of a sorted set; the denominators tell a zero range.
struct DixonRatios {
    long double minNumerator, minDenominator, maxNumerator, maxDenominator;
};

// Each ratio is the gap beside an end value divided by a range. For 1.0, 1.1, 1.2, 2.0 the low
// ratio is 0.1/1.0 = 0.1 and the high one 0.8/1.0 = 0.8. The set must be sorted and hold at least
// 3 values.
DixonRatios dixonRatios(const TTablicaDG& x) {
    // Positions count from 1 here, so at(1) is the smallest value and at(n) the largest.
    const auto at = [&x](std::size_t k) { return static_cast<long double>(x[k - 1].v); };
    const std::size_t n = x.size();
    if (n <= 7)
        return {at(2) - at(1), at(n) - at(1), at(n) - at(n - 1), at(n) - at(1)};
    // From 8 values on, the range leaves out the opposite extreme, so an outlier at the other end
    // cannot stretch it and hide this one.
    if (n <= 12)
        return {at(2) - at(1), at(n - 1) - at(1), at(n) - at(n - 1), at(n) - at(2)};
    // From 13 values on, the gap also skips the nearest neighbour, so two close outliers on one
    // side do not mask each other.
    return {at(3) - at(1), at(n - 2) - at(1), at(n) - at(n - 2), at(n) - at(3)};
}

} // namespace

void TOutLiersTest::setCount(int count) {
    // A negative count is treated as 0; cast directly to an unsigned size it would become
    // enormous.
    m_x.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void TOutLiersTest::Add(double av, int anr) {
    m_x.push_back({av, anr});
}

void TOutLiersTest::DodajOdrzuc(double av, int anr) {
    m_odrzuc.push_back({av, anr});
}

double TOutLiersTest::SredniaPrzyj() const {
    if (m_x.empty())
        return 0;
    long double sum = 0;
    for (const T1PozDG& item : m_x)
        sum += item.v;
    return static_cast<double>(sum / static_cast<long double>(m_x.size()));
}

void TOutLiersTest::Clear() {
    m_x.clear();
    m_odrzuc.clear();
}

void TOutLiersTest::sortAscending() {
    // A stable sort keeps equal values in their previous order, so which identifier is rejected
    // among ties is predictable.
    std::stable_sort(m_x.begin(), m_x.end(),
                     [](const T1PozDG& a, const T1PozDG& b) { return a.v < b.v; });
}

void TOutLiersTest::rejectFirst() {
    // The value is copied to the rejected list before it is erased. The set must be sorted and not
    // empty.
    DodajOdrzuc(m_x.front().v, m_x.front().nr);
    m_x.erase(m_x.begin());
}

void TOutLiersTest::rejectLast() {
    DodajOdrzuc(m_x.back().v, m_x.back().nr);
    m_x.pop_back();
}

bool TOutLiersTest::ObliczDixona(QStringList& reportLines, QChar decimalSeparator) {
    if (count() <= 2)
        return true;
    sortAscending();

    reportLines << QStringLiteral("Wyniki analiz:");
    QString line;
    for (std::size_t i = 0; i < m_x.size(); ++i) {
        line += FormatFixedPadded(3, 3, m_x[i].v, decimalSeparator);
        // A line ends after every tenth value and after the last one, so 23 values print as 10, 10
        // and 3.
        if ((i + 1) % kValuesPerLine == 0 || i + 1 == m_x.size()) {
            reportLines << line;
            line.clear();
        }
    }

    const auto finalCount = [this] {
        return QStringLiteral("Po przeprowadzeniu testu Dixona   n = ") + QString::number(count());
    };
    const auto q = [decimalSeparator](double value) {
        return FormatRounded(3, 3, value, decimalSeparator);
    };
    for (int round = 1; round <= kDixonRounds; ++round) {
        const int n = count();
        // The size is read again each round, because a rejection can bring the set down to 2
        // values; the remaining rounds then do nothing and the closing line is still written.
        if (n <= 2 || n > kDixonLargestSet)
            continue;
        const QString header = QStringLiteral("n = %1  %2 iteracja").arg(n).arg(round);
        const DixonRatios r = dixonRatios(m_x);
        // A zero range would be a division by zero. It can occur even when not all values are
        // equal: with 1 followed by seven 5s, the high range at(8) - at(2) is 0. Values rejected
        // in earlier rounds stay rejected.
        if (r.minDenominator == 0 || r.maxDenominator == 0) {
            reportLines << header
                        << QStringLiteral("Nie można przeprowadzić testu - zerowa różnica")
                        << finalCount() << QString();
            return true;
        }
        const double qMin = static_cast<double>(r.minNumerator / r.minDenominator);
        const double qMax = static_cast<double>(r.maxNumerator / r.maxDenominator);
        const double qKryt = DixonQKryt(n);
        const QString ratios = header + QStringLiteral("   Qmin = ") + q(qMin) +
                               QStringLiteral(" Qmax = ") + q(qMax) + QStringLiteral(" Qkryt = ") +
                               q(qKryt);
        if (qKryt > qMin && qKryt > qMax) {
            reportLines << ratios + QStringLiteral("  OK");
            break;
        }
        reportLines << ratios;
        const bool minOut = qMin > qKryt;
        const bool maxOut = qMax > qKryt;
        // When both ends exceed the limit, only the one with the larger ratio goes, and a tie goes
        // to the first value. With a limit of 0.5, Qmin = 0.7 and Qmax = 0.6 reject the first
        // value.
        const bool rejectsLast = maxOut && (!minOut || qMax > qMin);
        if (rejectsLast) {
            // The report line reads the value before the rejection removes it.
            reportLines << QStringLiteral("Qmax > Qkryt odrzucono ostatnią próbę ") +
                               FormatFixedPadded(5, 5, m_x.back().v, decimalSeparator);
            rejectLast();
        } else if (minOut) {
            reportLines << QStringLiteral("Qmin > Qkryt  odrzucono pierwszą próbę ") +
                               FormatFixedPadded(5, 5, m_x.front().v, decimalSeparator);
            rejectFirst();
        }
    }
    reportLines << finalCount() << QString();
    return true;
}

void TOutLiersTest::resetGrubbs() {
    m_gobl.fill(0);
    m_gkryt.fill(0);
    m_sn2g = m_sn2d = m_odchyl = m_srednia = 0;
    m_najgorszy = gorny;
}

Status TOutLiersTest::ObliczGrubbsa(Tprawd_testu level) {
    // Clearing first means that every early return below leaves zeros rather than the results of a
    // previous run.
    resetGrubbs();
    const int n = count();
    if (n <= 2)
        return success();
    // This must come before sorting: a NaN breaks the ordering that std::stable_sort requires of
    // its comparison.
    const bool allFinite = std::all_of(m_x.begin(), m_x.end(),
                                       [](const T1PozDG& item) { return std::isfinite(item.v); });
    if (!allFinite)
        return Status::failure(QStringLiteral("W zbiorze są wartości, które nie są liczbami."));
    sortAscending();

    const std::size_t size = m_x.size();
    long double sum = 0;
    for (const T1PozDG& item : m_x)
        sum += item.v;
    const long double mean = sum / n;
    const long double s = std::sqrt(squaredDeviations(m_x, 0, size) / (n - 1));
    m_srednia = static_cast<double>(mean);
    m_odchyl = static_cast<double>(s);
    // With no spread the statistics would divide by zero; the mean and deviation are already
    // stored at this point.
    if (s == 0)
        return success();

    const long double smallest = m_x.front().v;
    const long double largest = m_x.back().v;
    const auto set = [this](TWynGrubbsa c, long double statistic, double critical) {
        m_gobl[static_cast<std::size_t>(c)] = static_cast<double>(statistic);
        m_gkryt[static_cast<std::size_t>(c)] = critical;
    };
    set(gorny, (largest - mean) / s, GrubbsKryt(level, n, 1));
    set(dolny, (mean - smallest) / s, GrubbsKryt(level, n, 1));
    // Dropping two of three values leaves one, whose variance would divide by n - 3 = 0, so for n
    // = 3 only the two single-value cases are computed.
    if (n > 3) {
        const long double variance = s * s;
        // Turns the ratio of two variances into the ratio of their sums of squares. For 1, 2, 3,
        // 10 the sums are 50 for all values and 0.5 without the two largest, so that statistic is
        // 1 - 0.5/50 = 0.99.
        const long double shrink = static_cast<long double>(n - 3) / (n - 1);
        const long double withoutSmallest = squaredDeviations(m_x, 2, size) / (n - 3);
        const long double withoutLargest = squaredDeviations(m_x, 0, size - 2) / (n - 3);
        m_sn2d = static_cast<double>(withoutSmallest);
        m_sn2g = static_cast<double>(withoutLargest);
        set(obustronny, (largest - smallest) / s, GrubbsKryt(level, n, 2));
        set(podwojny_dolny, 1 - shrink * withoutSmallest / variance, GrubbsKryt(level, n, 3));
        set(podwojny_gorny, 1 - shrink * withoutLargest / variance, GrubbsKryt(level, n, 3));
    }

    double worstRatio = Gobl(gorny) / Gkryt(gorny);
    for (const TWynGrubbsa c : {dolny, obustronny, podwojny_gorny, podwojny_dolny}) {
        // Cases that were not computed have a critical value of 0 and are skipped. Only a strictly
        // larger ratio takes over, so a tie keeps the case tried earlier, starting with gorny.
        if (Gkryt(c) > 0 && Gobl(c) / Gkryt(c) > worstRatio) {
            worstRatio = Gobl(c) / Gkryt(c);
            m_najgorszy = c;
        }
    }
    if (worstRatio < 1)
        return success();
    // The values of the worst case go, whichever case it is: a single extreme
    // value that is the clearest outlier is rejected even when a pair
    // statistic also exceeds its critical value.
    switch (m_najgorszy) {
    case gorny:
        rejectLast();
        break;
    case dolny:
        rejectFirst();
        break;
    case obustronny:
        rejectFirst();
        rejectLast();
        break;
    case podwojny_gorny:
        // The second call removes the value that became last after the first; the pair cases need
        // n > 3, so at least two values remain.
        rejectLast();
        rejectLast();
        break;
    case podwojny_dolny:
        rejectFirst();
        rejectFirst();
        break;
    }
    return success();
}

} // namespace lomira
