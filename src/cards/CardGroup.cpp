/*
 * Pools a series of cards, one after another, into a common SD and a common mean, beginning from
 * start values held as element 0. Each card meets the group as the cards before it left it: an F
 * test decides on the SD and a separate t test on the mean, so a card may join one and not the
 * other. The pass records its decisions and the state before each card in the card itself, and the
 * text table and the summary queries read them from there. The start values therefore go in first,
 * then the cards, then Oblicz.
 */
#include "cards/CardGroup.h"

#include "base/FileErrorText.h"
#include "stats/FisherF.h"
#include "stats/StudentT.h"

#include <QSaveFile>
#include <algorithm>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>

namespace lomira {

namespace {

constexpr int kTableDegrees = 255;

// The two-sided Student value; past the table's degrees of freedom the distribution's own
// quantile, since a group pools far more results than one card.
double tKryt(Tprawd_testu level, int nu) {
    if (nu <= kTableDegrees)
        return TKrytT(level, nu);
    // Any level other than p99 counts as 5%. Half of alpha goes to each tail, so 0.05 asks for the
    // point with 0.025 above it.
    const double alpha = level == Tprawd_testu::p99 ? 0.01 : 0.05;
    const boost::math::students_t_distribution<double> t(nu);
    return boost::math::quantile(boost::math::complement(t, alpha / 2));
}

// Pads on the left but never cuts, so a number longer than width pushes the rest of its row to the
// right.
QString fixed(double v, int decimals, int width) {
    return QString::number(v, 'f', decimals).rightJustified(width);
}

} // namespace

int Toblicz_grupe::Znajdz_karte(int id) const {
    for (int nr = 1; nr < Count(); ++nr)
        if (karta(nr).id == id)
            return nr;
    return 0;
}

// The counts restart at 1 because the start values count as the first contribution; typ, the
// captions and the test level are kept.
void Toblicz_grupe::Clear() {
    m_karty.clear();
    wspolne_odchyl = wspolna_srednia = 0;
    n_odchyl = n_srednia = 1;
}

void Toblicz_grupe::Dodaj_pocz(Ttyp_danych atyp, double asrednia, double aodchyl, int n) {
    Clear();
    typ = atyp;
    TLomiraP start;
    start.srednia = asrednia;
    start.odchyl = aodchyl;
    start.n = n;
    m_karty.push_back(start);
}

// A card added to an empty group gets a start element with n = 0 in front of it, which keeps
// members numbered from 1. Sprawdz then refuses the group until real start values are given.
void Toblicz_grupe::Dodaj_karte(const TLomiraP& akarta) {
    if (m_karty.empty())
        Dodaj_pocz(typ, 0, 0, 0);
    m_karty.push_back(akarta);
}

std::optional<Toblicz_grupe::Odmowa> Toblicz_grupe::Sprawdz() const {
    if (Count() < 2)
        return Odmowa{QStringLiteral("Nie wybrano kart do porównania"),
                      QStringLiteral("Porównanie nie jest możliwe")};
    if (karta(0).n <= 1)
        return Odmowa{
            QStringLiteral("Liczba prób dla wartości początkowych musi być większa od 1 "),
            QStringLiteral("n<=1")};
    // Written as a negated comparison so that a NaN is refused along with 0 and negative values.
    if (!(karta(0).odchyl > 0))
        return Odmowa{
            QStringLiteral("Odchylenie standardowe wartości początkowych musi być większe od 0"),
            QStringLiteral("s<=0")};
    return std::nullopt;
}

Status Toblicz_grupe::Oblicz() {
    if (const std::optional<Odmowa> odmowa = Sprawdz())
        return Status::failure(odmowa->tytul);
    const TLomiraP& start = m_karty.front();
    long double S = start.odchyl;
    long double M = start.srednia;
    int D = start.f();
    int N = start.n;
    // Q is the pooled sum of squares and W the sum of all values; keeping these running totals
    // lets each admitted card be added without going back over the earlier ones.
    long double Q = D * S * S;
    long double W = N * M;
    n_odchyl = n_srednia = 1;
    for (std::size_t i = 1; i < m_karty.size(); ++i) {
        TLomiraP& k = m_karty[i];
        // The F step below may change S, yet the t test needs the spread the card was met with.
        const long double sPoprz = S;
        k.fsum = D;
        k.n_przed = N;
        k.srednia_przed = static_cast<double>(M);
        k.odchyl_przed = static_cast<double>(S);
        k.przyjete_odchyl = k.przyjeta_sr = false;
        k.fNieobliczalne = false;
        k.FNarast = k.Fkryt = k.TNarast = k.TKryt = 0;

        const long double vKarty = static_cast<long double>(k.odchyl) * k.odchyl;
        const long double vGrupy = S * S;
        // The larger variance goes on top, so F is at least 1, and the degrees of freedom follow
        // it. A card with SD 2 and n = 5 against a group with SD 1 and D = 9 gives F = 4 with nu1
        // = 4 and nu2 = 9.
        const bool kartaWieksza = vKarty > vGrupy;
        const long double mniejsza = kartaWieksza ? vGrupy : vKarty;
        k.nu1 = kartaWieksza ? k.f() : D;
        k.nu2 = kartaWieksza ? D : k.f();
        // A zero variance or a single-value card skips only the F test; the t test below still
        // runs.
        if (mniejsza <= 0 || k.f() < 1) {
            k.fNieobliczalne = true;
        } else {
            k.FNarast = static_cast<double>((kartaWieksza ? vKarty : vGrupy) / mniejsza);
            const Result<double> fKryt = FKrytAnyDegrees(P, k.nu1, k.nu2);
            if (!fKryt)
                return Status::failure(fKryt.error());
            k.Fkryt = *fKryt;
            // With D = 9 and S = 1, Q is 9; admitting a card of n = 5 and SD 1.5 makes Q = 18 and
            // D = 13, so S becomes about 1.18.
            if (k.FNarast < k.Fkryt) {
                Q += k.f() * vKarty;
                D += k.f();
                S = std::sqrt(Q / D);
                k.przyjete_odchyl = true;
                ++n_odchyl;
            }
        }

        k.tsum = N + k.n - 2;
        const long double rozrzut = std::sqrt((k.n - 1) * vKarty + (N - 1) * sPoprz * sPoprz);
        // Without any spread, t stays 0 and the card is left out of the mean, even if the means
        // agree.
        if (rozrzut > 0 && k.tsum > 0) {
            // For N = 10, n = 5, both SDs 1 and means 10 and 11, this gives about 1.83. The cast
            // makes the whole product long double, so large counts cannot overflow an int.
            k.TNarast = static_cast<double>(
                std::fabs(k.srednia - M) / rozrzut *
                std::sqrt(static_cast<long double>(N) * k.n * k.tsum / (N + k.n)));
            k.TKryt = tKryt(P, k.tsum);
            if (k.TNarast < k.TKryt) {
                W += static_cast<long double>(k.n) * k.srednia;
                N += k.n;
                M = W / N;
                k.przyjeta_sr = true;
                ++n_srednia;
            }
        }
    }
    // Reached only when the whole pass succeeds; a failed F lookup returns earlier and leaves both
    // common values as they were.
    wspolne_odchyl = static_cast<double>(S);
    wspolna_srednia = static_cast<double>(M);
    return success();
}

// The min keeps the start iterator within an empty vector. A group without members gives true, as
// there is no card to contradict it.
bool Toblicz_grupe::wszystkie_odchyl() const {
    return std::all_of(m_karty.begin() + std::min<std::ptrdiff_t>(1, Count()), m_karty.end(),
                       [](const TLomiraP& k) { return k.przyjete_odchyl; });
}

bool Toblicz_grupe::wszystkie_srednie() const {
    return std::all_of(m_karty.begin() + std::min<std::ptrdiff_t>(1, Count()), m_karty.end(),
                       [](const TLomiraP& k) { return k.przyjeta_sr; });
}

QString Toblicz_grupe::TabelaPosrednia() const {
    QStringList lines{QStringLiteral("Wyniki pośrednie obliczeń wartości normatywnych"),
                      QString(),
                      opis + QLatin1Char(' ') + data_proj.toString(QStringLiteral("yyyy-MM-dd")),
                      QStringLiteral("Substancja/wskaźnik: ") + wskaznik +
                          QStringLiteral(", metoda: ") + metoda,
                      QString(),
                      QStringLiteral("Nr porown.|  n1  |  n2  |   Xśr 1  |   Xśr 2  |   s1    |   "
                                     " s2   |  F / FKryt     |   T / TKryt  "),
                      QString(90, QLatin1Char('-'))};
    for (int i = 1; i < Count(); ++i) {
        const TLomiraP& k = karta(i);
        // Each arg call fills the lowest-numbered marker still left, so the calls must stay in
        // column order.
        lines << QStringLiteral("%1|%2|%3|%4 |%5 |%6 |%7 |%8 / %9 |%10 / %11  ")
                     .arg(QString::number(i).rightJustified(10))
                     .arg(QString::number(k.n_przed).rightJustified(6))
                     .arg(QString::number(k.n).rightJustified(6))
                     .arg(fixed(k.srednia_przed, 5, 10))
                     .arg(fixed(k.srednia, 5, 10))
                     .arg(fixed(k.odchyl_przed, 5, 9))
                     .arg(fixed(k.odchyl, 5, 9))
                     .arg(fixed(k.FNarast, 2, 6))
                     .arg(fixed(k.Fkryt, 2, 6))
                     .arg(fixed(k.TNarast, 2, 6))
                     .arg(fixed(k.TKryt, 2, 6));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// QSaveFile replaces the target only on commit, so a failed open or write leaves an existing file
// untouched.
Status Toblicz_grupe::ZapiszTabelePosrednia(const QString& sciezka) const {
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Text) ||
        plik.write(TabelaPosrednia().toUtf8()) < 0 || !plik.commit())
        return Status::failure(QStringLiteral("Nie można zapisać pliku %1: %2")
                                   .arg(sciezka, FileErrorText(plik, FileUse::Writing)));
    return success();
}

} // namespace lomira
